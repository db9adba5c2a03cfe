/*
 * Glides the vampire to its starting point and opens the fight there, with introFinish making sure
 * that happens once.
 */
#include "game/bosses/Boss_Dracula_Intro.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "game/bosses/BossDracula.h"

namespace game {

bool Boss_Dracula_Intro::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err).Read("startPoint", startPoint).Done();
}

void Boss_Dracula_Intro::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    if (BossDracula* d = bossDraculaScript.get(); d && !introFinish) d->GoarSound();
}

void Boss_Dracula_Intro::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossDracula* d = bossDraculaScript.get();
    if (!d) return;
    // After arrival introFinish keeps the update in this branch, so the trigger, the HP bar and
    // the laugh aren't repeated while the state lasts.
    if (!IsValidDistance(BodyPosition(), startPoint, kArrival) || introFinish) {
        MoveFacingNinja(startPoint, d->speedDracula / kSlowdown);
        return;
    }
    introFinish = true;
    animator.SetTrigger("Main");
    d->HPIntro();
    d->DaLanSound();
}

}  // namespace game
