/*
 * Maps enumerators to their text keys, with a fixed result after each switch for values that match
 * no case.
 */
#include "game/core/GameEnums.h"

namespace game {

const char* SkinHeroName(SkinHero hero) {
    switch (hero) {
        case SkinHero::LEO: return "LEO";
        case SkinHero::ALENA: return "ALENA";
        case SkinHero::CORY: return "CORY";
        case SkinHero::MIAH: return "MIAH";
    }
    // SkinHeroFromInt does not check its input, so a stored 7 ends here as LEO.
    return "LEO";
}

const char* ObjectPoolNameTag(ObjectPoolName name) {
    switch (name) {
        case ObjectPoolName::skeleton: return "skeleton";
        case ObjectPoolName::kingSkeleton: return "kingSkeleton";
        case ObjectPoolName::spider: return "spider";
    }
    return "";
}

}  // namespace game
