// How an enemy reaches the level's well-known objects (the ninja by "Player", the level run by
// "MainEventLog", the effect service by "Effect") and the small steps every kind of enemy repeats
// with them: reading what a ray met, playing one of its own clips.
#pragma once

namespace ln {
class AudioClip;
class AudioSource;
class Collider2D;
class GameObject;
struct RaycastHit2D;
}  // namespace ln

namespace game {

class EffectController;
class MainEventsLog;
class NinjaMovementScript;

namespace enemy {

// The ninja's object: the one tagged "Player", or the body that a tagged part of him (a sensor)
// belongs to. Null when the level has none.
ln::GameObject* FindNinjaObject();
NinjaMovementScript* FindNinja();
MainEventsLog* FindLevelRun();
// Looked up at each use, as the game's enemies do: the service may be made after them.
EffectController* FindEffects();

// The ray met something tagged "Player" first.
bool IsPlayer(const ln::RaycastHit2D& hit);
// The ninja controller a collider belongs to (on its object or up its hierarchy), or null.
NinjaMovementScript* NinjaOf(const ln::Collider2D& collider);

// Plays clip as the source's main clip (nothing without either, or on a source that is off).
void PlayClip(ln::AudioSource* source, const ln::AudioClip* clip);

}  // namespace enemy
}  // namespace game
