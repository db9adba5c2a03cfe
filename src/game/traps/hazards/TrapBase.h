// The steps the traps share: finding the ninja, the effect service and the level run by their tags
// ("Player", "Effect", "MainEventLog"), telling the ninja's collider from others, and the sleep
// window: a trap that plays its sound or its burst only near the ninja acts while its x lies
// within 20 units of his (ninja x - 20 <= own x <= ninja x + 20, the edges included).
//
// Every trap class derives from this one, directly or through the base of its kind (HoldingTrap
// for the bear trap and the cage, ElectricTrap for the storm cloud and the lightning beam), and
// writes its own steps in its own order out of these.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
class Collider2D;
class GameObject;
}  // namespace ln

namespace game {

class EffectController;
class MainEventsLog;
class NinjaMovementScript;

class TrapBase : public ln::Behaviour {
    LN_TYPE(TrapBase, ln::Behaviour)

public:
    // Half the width of the sleep window, along x.
    static constexpr float kSleepRange = 20.0f;

    // True when x lies within range of ninjaX (edges included).
    static bool Within(float x, float ninjaX, float range);

protected:
    ~TrapBase() override = 0;

    // The active object tagged "Player" (null when the level has none).
    static ln::GameObject* FindNinja();
    // True for a collider on an object tagged "Player".
    static bool IsNinja(const ln::Collider2D& c);
    // The ninja controller behind a collider: on its object or up its hierarchy.
    static NinjaMovementScript* NinjaOf(const ln::Collider2D& c);
    // True when this trap lies within range of the ninja object along x (false without one).
    bool NearNinja(const ln::GameObject* ninja, float range = kSleepRange) const;
    // Near the ninja the source is played, unless it is playing already; away from him it is
    // stopped. Returns whether he is near.
    bool SoundWhenNear(ln::AudioSource* source, const ln::GameObject* ninja, bool restart);

    // Looked up by tag at each use.
    static EffectController* Effect();
    static MainEventsLog* LevelRun();
};

}  // namespace game
