// Enumerations shared across the game's subsystems.
#pragma once

#include <string>

namespace game {

// The heroes, stored as "SkinHeroUsed"; the name is also the hero's ownership key.
enum class SkinHero { LEO = 0, ALENA = 1, CORY = 2, MIAH = 3 };
constexpr int kHeroCount = 4;
const char* SkinHeroName(SkinHero hero);
// The hero for a stored value (kept as is: a value outside 0..3 matches no hero visual).
inline SkinHero SkinHeroFromInt(int value) { return static_cast<SkinHero>(value); }

// Shuriken flight direction.
enum class DirFly { Left = 0, Right = 1 };

// Tags of the challenge mode's object pools.
enum class ObjectPoolName { skeleton = 0, kingSkeleton = 1, spider = 2 };
// The pool tag of a name, spelt as the enumerator ("skeleton", "kingSkeleton", "spider").
const char* ObjectPoolNameTag(ObjectPoolName name);

}  // namespace game
