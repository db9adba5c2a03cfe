/*
 * Freezes the game for a one-time hint when the player enters a trigger zone, and thaws it on
 * dismissal. Start reads the stored key, and for a hint already dismissed it sets action and
 * imdone so that the zone does not open again. Otherwise OnTriggerEnter2D shows the hint, stops
 * game time and sets a deadline in real time. Update watches that deadline and the confirm action,
 * and Resume undoes the freeze and stores the key.
 */
#include "game/tutorial/GuideTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/LinhCauGai.h"

namespace game {

namespace {
// The hint whose end sets the spike soldiers crawling, and how fast they crawl.
constexpr const char* kCreepGuide = "G12";
constexpr float kCreepSpeed = 1.5f;

void SetAll(const std::vector<ln::Ref<ln::GameObject>>& list, bool on) {
    for (const auto& o : list)
        if (ln::GameObject* go = o.get()) go->SetActive(on);
}
}  // namespace

LN_DEFINE_TYPE(GuideTrigger)

void GuideTrigger::Describe(ln::TypeBuilder<GuideTrigger>& t) {
    t.Field("G", &GuideTrigger::G)
        .Field("ShowObj", &GuideTrigger::ShowObj)
        .Field("HideObj", &GuideTrigger::HideObj)
        .Field("ActiveObj", &GuideTrigger::ActiveObj)
        .Field("pauseButton", &GuideTrigger::pauseButton)
        .Field("mainBtn", &GuideTrigger::mainBtn)
        .Field("timeFreeze", &GuideTrigger::timeFreeze)
        .Field("action", &GuideTrigger::action)
        .Field("imdone", &GuideTrigger::imdone)
        .Field("canresume", &GuideTrigger::canresume)
        .Field("timeToResume", &GuideTrigger::timeToResume)
        .Field("targetObj", &GuideTrigger::targetObj)
        .Field("arrowUI", &GuideTrigger::arrowUI)
        .Field("grandparent", &GuideTrigger::grandparent)
        .Field("ObjCreepCauGai", &GuideTrigger::ObjCreepCauGai);
    t.Message("Resume", &GuideTrigger::Resume);
}

void GuideTrigger::Start() {
    action = imdone = canresume = false;
    if (!ln::Prefs::HasKey(G)) {
        ln::Prefs::SetInt(G, 0);
        ln::Prefs::Save();
    }
    if (ln::Prefs::GetInt(G) == 1) {
        // With action set the trigger skips the hint, and with imdone set Update has nothing to
        // wait for. The control the hint would have brought in must then be shown from here.
        action = imdone = true;
        if (ln::GameObject* b = mainBtn.get()) b->SetActive(true);
    }
}

void GuideTrigger::Update() {
    if (!action || imdone) return;
    // Real time: the hint stops game time.
    if (!canresume && ln::Time::unscaledTime() >= timeToResume) canresume = true;
    if (canresume && ln::Input::GetActionDown(ln::InputAction::Confirm)) Resume();
}

void GuideTrigger::OnTriggerEnter2D(ln::Collider2D& other) {
    // A hint dismissed in an earlier session does not get to Resume again, so for it a later entry
    // into the zone is what sets the soldiers crawling.
    if (!other.CompareTag("Player") || action) {
        ActiveLinhCauGai();
        return;
    }
    SetAll(ShowObj, true);
    SetAll(ActiveObj, false);
    ActiveArrowGuide(true);
    if (ln::GameObject* b = mainBtn.get()) b->SetActive(true);
    if (ln::GameObject* p = pauseButton.get()) p->SetActive(false);
    action = true;
    ln::Time::SetTimeScale(0.0f);
    // Uses the unscaled clock because game time now stands still: entered at 20 s with timeFreeze
    // at 1, the hint can be dismissed from 21 s on.
    timeToResume = ln::Time::unscaledTime() + timeFreeze;
}

void GuideTrigger::Resume() {
    // Turns away a tap that comes too early, and also a second one after the dismissal, since
    // canresume is cleared below.
    if (!canresume) return;
    SetAll(HideObj, false);
    // Comes after the hiding, so an object in both lists ends up shown.
    SetAll(ActiveObj, true);
    ActiveArrowGuide(false);
    if (ln::GameObject* p = pauseButton.get()) p->SetActive(true);
    imdone = true;
    canresume = false;
    ln::Time::SetTimeScale(1.0f);
    ln::Prefs::SetInt(G, 1);
    ln::Prefs::Save();
    ActiveLinhCauGai();
}

void GuideTrigger::ActiveLinhCauGai() {
    if (G != kCreepGuide) return;
    ln::Transform* parent = ObjCreepCauGai.get();
    if (!parent) return;
    // Looks at direct children only; those without a LinhCauGai are passed over.
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* creep = parent->GetChild(i)->gameObject().GetComponent<LinhCauGai>()) creep->SetSpeed(kCreepSpeed);
}

void GuideTrigger::ActiveArrowGuide(bool on) {
    ln::RectTransform* target = targetObj.get();
    ln::RectTransform* arrow = arrowUI.get();
    ln::RectTransform* space = grandparent.get();
    if (!target || !arrow || !space) return;
    if (on) {
        // The target's world position becomes a local one in grandparent, then goes up by the
        // target's height: a local y of 40 and a height of 100 put the arrow at 140.
        ln::Vec3 p = space->transform().InverseTransformPoint(target->transform().position());
        p.y += target->rect().height;
        arrow->transform().SetLocalPosition(p);
    }
    arrow->gameObject().SetActive(on);
}

}  // namespace game
