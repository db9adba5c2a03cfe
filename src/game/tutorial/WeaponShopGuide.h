// The shop's preview stage: a small yard where a preview ninja throws the shuriken the player has
// selected at a target (EnterRunFi), or vanishes in a puff of smoke to show the selected disguise
// for a few seconds (EnterTrans, after which CanPlayGuide(true) tells the disguise shop it may
// show the next one). The stage lives in the world; the shop screen shows it through a window
// (ShopStageWindow).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"

namespace ln {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace ln

namespace game {

class WeaponShopGuide : public ln::Behaviour {
    LN_TYPE(WeaponShopGuide, ln::Behaviour)

public:
    ln::Ref<ln::Animator> player;                    // the preview ninja's state machine
    ln::Ref<ln::Transform> fiPos;                    // the throw point
    std::vector<ln::Ref<ln::GameObject>> fiTieus;    // one preview shuriken per shuriken type
    std::vector<ln::Ref<ln::GameObject>> divineItems;  // one preview per disguise
    ln::Ref<ln::ParticleSystem> eff;                 // the puff of smoke
    ln::UIEvent<bool> CanPlayGuide;                  // raised when a disguise preview ends
    int indexTypeFiTieu = 0;                         // the last shuriken thrown
    float timeExitTrans = 3.0f;                      // seconds a disguise preview lasts

    // Throws shuriken type `index`: its preview starts again from the throw point.
    void EnterRunFi(int index);
    // Shows disguise `index` in place of the ninja for `timeExitTrans` seconds.
    void EnterTrans(int index);
    // Waits half a second, then throws the last shuriken again.
    ln::Routine RunFi();
    // Hidden: the listeners are dropped, the ninja stands in view and every disguise is put away.
    void OnDisable() override;

private:
    ln::Routine ExitTrans();
    void HideDivineItems();
    void Puff();

    ln::RoutineId exitTrans_ = 0;
};

}  // namespace game
