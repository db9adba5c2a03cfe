/*
 * Runs a gate as a cycle of animator triggers and delayed calls by name: contact opens it, Close
 * starts the closing, Closed waits out kRearm and TriggerOn arms it again. The open flag stays
 * true for that whole cycle, so it means "not armed" more than "visibly open".
 */
#include "game/tutorial/CongBoss.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace game {

namespace {
const ln::MessageName kClose{"Close"};
const ln::MessageName kTriggerOn{"TriggerOn"};
}  // namespace

LN_DEFINE_TYPE(CongBoss)

void CongBoss::Describe(ln::TypeBuilder<CongBoss>& t) {
    t.Field("open", &CongBoss::open)
        .Field("anim", &CongBoss::anim)
        .Field("TimeToClose", &CongBoss::TimeToClose)
        .Field("active", &CongBoss::active);
    t.Message("Close", &CongBoss::Close)
        .Message("Closed", &CongBoss::Closed)
        .Message("TriggerOn", &CongBoss::TriggerOn)
        .Message("Active", &CongBoss::Active);
}

// Overrides values set on the object: a gate starts armed and not activated.
void CongBoss::Start() { open = active = false; }

void CongBoss::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player") || open) return;
    open = true;
    if (ln::Animator* a = anim.get()) a->SetTrigger("Open");
    // A gate opened before activation has no closing queued; Active shuts it instead.
    if (active) Invoke(kClose, TimeToClose);
}

void CongBoss::Close() {
    if (ln::Animator* a = anim.get()) a->SetTrigger("Close");
}

void CongBoss::Closed() { Invoke(kTriggerOn, kRearm); }

// Arming opens nothing by itself; the ninja has to enter the trigger anew.
void CongBoss::TriggerOn() { open = false; }

// Leaves open untouched, so a gate that was opened earlier is armed again only through Closed and
// TriggerOn.
void CongBoss::Active() {
    if (ln::Animator* a = anim.get()) a->SetTrigger("Close");
    active = true;
}

}  // namespace game
