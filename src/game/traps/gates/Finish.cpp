/*
 * Ends the level on the first solid contact with a collider tagged Player. Start looks up the
 * level run, the collision handler uses it, and tg keeps later contacts from finishing again.
 */
#include "game/traps/gates/Finish.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/MainEventsLog.h"

namespace game {

namespace {
// Null both when no object carries the tag and when the tagged object lacks the component.
MainEventsLog* FindLevelRun() {
    ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog");
    return run ? run->GetComponent<MainEventsLog>() : nullptr;
}
}  // namespace

LN_DEFINE_TYPE(Finish)

void Finish::Describe(ln::TypeBuilder<Finish>& t) {
    t.Field("mainEventLogScript", &Finish::mainEventLogScript).Field("tg", &Finish::tg);
}

void Finish::Start() { mainEventLogScript = FindLevelRun(); }

void Finish::OnCollisionEnter2D(const ln::Collision2D& collision) {
    if (tg || !collision.collider || !collision.collider->CompareTag("Player")) return;
    tg = true;
    // A second lookup, for a run object that was not there yet when Start looked.
    if (!mainEventLogScript) mainEventLogScript = FindLevelRun();
    if (MainEventsLog* run = mainEventLogScript.get()) run->Finish(0);
}

}  // namespace game
