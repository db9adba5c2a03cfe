/*
 * Runs a one-time hint that starts when the player bumps into a marker. The contact stores the
 * marker's key, stops the ninja and starts the Open routine, which holds the camera, places the
 * ring over the target and brings in the button and the text in timed steps. A click leads through
 * OnClickGuide to OnExitGuide, which hides all of it, releases the camera, returns the joystick
 * and switches the marker off.
 */
#include "game/tutorial/GuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(GuideUI)

void GuideUI::Describe(ln::TypeBuilder<GuideUI>& t) {
    t.Field("UITarget", &GuideUI::UITarget)
        .Field("targetObj", &GuideUI::targetObj)
        .Field("parentUITarget", &GuideUI::parentUITarget)
        .Field("TextGuide", &GuideUI::TextGuide)
        .Field("cameraFollowTarget", &GuideUI::cameraFollowTarget)
        .Field("cam", &GuideUI::cam)
        .Field("canvas", &GuideUI::canvas)
        .Field("ninjaMovementScript", &GuideUI::ninjaMovementScript);
    t.Message("OnClickGuide", &GuideUI::OnClickGuide)
        .Message("OnExitGuide", &GuideUI::OnExitGuide)
        .Message("SetSize", &GuideUI::SetSize);
}

void GuideUI::Start() {
    // The mere presence of the key counts, not its value, so the object's name must differ from
    // that of other hints and from other stored keys.
    if (ln::Prefs::HasKey(gameObject().name)) gameObject().SetActive(false);
}

void GuideUI::OnCollisionEnter2D(const ln::Collision2D& collision) {
    ln::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Player")) return;
    const std::string& key = gameObject().name;
    // The key is written right after this check, before the routine starts, so a further contact
    // while the hint is opening does not start a second Open.
    if (ln::Prefs::HasKey(key)) return;
    ln::Prefs::SetInt(key, 1);
    ln::Log::Line("check guide: " + key);
    ninjaMovementScript = other->GetComponent<NinjaMovementScript>();
    // The collider that touched may sit on a child of the ninja, so the parents are searched as
    // well.
    if (!ninjaMovementScript) ninjaMovementScript = other->GetComponentInParent<NinjaMovementScript>();
    if (NinjaMovementScript* n = ninjaMovementScript.get()) n->StopMoving();
    StartRoutine(Open());
}

ln::Routine GuideUI::Open() {
    if (ln::Button* b = parentUITarget.get()) {
        // Cleared first so that one tap calls OnClickGuide once; listeners added elsewhere are
        // dropped too.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickGuide(); });
    }
    if (CameraFollowTarget* c = cameraFollowTarget.get()) c->isGuide = true;
    if (auto* box = GetComponent<ln::BoxCollider2D>()) box->SetEnabled(false);
    co_await ln::WaitForSeconds{kStepDelay};

    ln::RectTransform* ring = UITarget.get();
    if (ring && targetObj && cam && canvas) {
        // Goes from scene to screen pixels to canvas coordinates, since the ring lives on the
        // canvas and the target in the level.
        const ln::Vec3 screen = cam->WorldToScreenPoint(targetObj->position());
        const ln::Vec2 at = canvas->ScreenToCanvas({screen.x, screen.y});
        ring->transform().SetPosition({at.x, at.y, 0});
    }
    if (ring) ring->gameObject().SetActive(true);
    ln::Button* button = parentUITarget.get();
    if (button) {
        button->gameObject().SetActive(true);
        // The button shows now but takes taps only after the next wait, together with the text:
        // 0.5 + 0.5 = 1 s after the touch.
        button->interactable = false;
    }
    co_await ln::WaitForSeconds{kStepDelay};

    if (ln::GameObject* text = TextGuide.get()) text->SetActive(true);
    if (button) button->interactable = true;
}

void GuideUI::OnClickGuide() {
    OnExitGuide();
    ln::Log::Line("OnClickGuide");
}

void GuideUI::OnExitGuide() {
    if (ln::RectTransform* ring = UITarget.get()) ring->gameObject().SetActive(false);
    if (ln::GameObject* text = TextGuide.get()) text->SetActive(false);
    if (ln::Button* b = parentUITarget.get()) b->gameObject().SetActive(false);
    if (CameraFollowTarget* c = cameraFollowTarget.get()) c->isGuide = false;
    if (NinjaMovementScript* n = ninjaMovementScript.get()) n->ActiveJoystick(true);
    gameObject().SetActive(false);
}

void GuideUI::SetSize() {
    ln::RectTransform* ring = UITarget.get();
    ln::Canvas* c = canvas.get();
    if (!ring || !c || c->scaleFactor() <= 0.0f) return;
    // Works on the current size, so each call divides again: at a factor of 2 a width of 200
    // becomes 100, then 50. The check above keeps a zero factor out of the division.
    ring->sizeDelta = ring->sizeDelta / c->scaleFactor();
}

}  // namespace game
