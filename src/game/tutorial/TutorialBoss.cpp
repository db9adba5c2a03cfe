/*
 * Runs a timed cutscene as routines: OnTriggerEnter2D takes the ninja out of the player's hands
 * and starts ShowBoss, which waits out kWaits step by step and calls the Show and Hide methods in
 * between. Those methods start tweens or short helper routines and return at once, so the waits
 * alone set the pace and an effect may still be running when the next step begins. StartTutorial
 * is a separate entry that leads the ninja into the zone. Object references are tested at each
 * use, so a missing one skips its own effect while the timeline goes on.
 */
#include "game/tutorial/TutorialBoss.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/CameraShake.h"
#include "game/core/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

const char* const TutorialBoss::txt1 =
    "<color=#EC3720>LiLith:</color>\nHmph, another fool seeking the power of the shadows.\nLet's see if you have what it "
    "takes to defeat my minions and earn the right to challenge me.";
const char* const TutorialBoss::txt2 =
    "<color=#EC3720>Leo:</color>\nI'm not afraid of you or your weaklings, let me show you what a real assassin made of.";

namespace {
// The parade's moves and effects.
constexpr float kFadeInShow = 0.18f;       // the mistress shows this long after her puff
constexpr float kFadeInHide = 0.2f;        // and goes this long after the next one
constexpr float kDraculaShow = 0.7f;
constexpr float kDraculaHide = 0.5f;
// Heights are local to the art's parent, because the flying boss is moved with LocalMoveY; the
// wolf's moves use world positions instead.
constexpr float kFlyShownY = 6.0f, kFlyHiddenY = 20.0f, kFlyMoveSeconds = 2.0f;
constexpr float kWolfLandSeconds = 1.0f;
constexpr float kLandShake = 0.4f, kLandShakeMagnitude = 0.8f;
constexpr float kWolfLeapDelay = 0.3f;
constexpr float kLeapShake = 0.5f, kLeapShakeMagnitude = 0.2f;
constexpr float kWolfLeapBack = 14.0f, kWolfLeapY = 19.0f, kWolfLeapPower = 1.0f, kWolfLeapSeconds = 2.0f;

void Shake(float duration, float magnitude) {
    if (CameraShake* s = CameraShake::instance.get()) s->ShakeCamera(duration, magnitude, 0.0f);
}
void Play(const ln::Ref<ln::ParticleSystem>& fx) {
    if (ln::ParticleSystem* p = fx.get()) p->Play();
}
}  // namespace

LN_DEFINE_TYPE(TutorialBoss)

void TutorialBoss::Describe(ln::TypeBuilder<TutorialBoss>& t) {
    t.Field("BossController", &TutorialBoss::BossController)
        .Field("FadeIn", &TutorialBoss::FadeIn)
        .Field("BossFly", &TutorialBoss::BossFly)
        .Field("BossWolf", &TutorialBoss::BossWolf)
        .Field("TargetBossWolf", &TutorialBoss::TargetBossWolf)
        .Field("FadeInDracula", &TutorialBoss::FadeInDracula)
        .Field("BossDracula", &TutorialBoss::BossDracula)
        .Field("UITextBoss", &TutorialBoss::UITextBoss)
        .Field("text", &TutorialBoss::text)
        .Field("Wall", &TutorialBoss::Wall)
        .Field("mainEvent", &TutorialBoss::mainEvent)
        .Field("PlayerScript", &TutorialBoss::PlayerScript)
        .Field("cameraFollowTarget", &TutorialBoss::cameraFollowTarget);
    t.Message("ShowBossFly", &TutorialBoss::ShowBossFly)
        .Message("HideBossFly", &TutorialBoss::HideBossFly)
        .Message("ShowBossWolf", &TutorialBoss::ShowBossWolf)
        .Message("HideBossWolf", &TutorialBoss::HideBossWolf)
        .Message("ShowBossDracula", &TutorialBoss::ShowBossDracula)
        .Message("HideBossDracula", &TutorialBoss::HideBossDracula)
        .Message("ShowBossController", &TutorialBoss::ShowBossController)
        .Message("HideBossController", &TutorialBoss::HideBossController)
        .Message("ShowText", &TutorialBoss::ShowText)
        .Message("StartTutorial", &TutorialBoss::StartTutorial);
    t.Routine("ShowBoss", &TutorialBoss::ShowBoss).Routine("EnterTutorial", &TutorialBoss::EnterTutorial);
}

void TutorialBoss::Start() {
    // A tagged object found here replaces whatever was set in the mainEvent or PlayerScript field,
    // while cameraFollowTarget is searched for only when it is empty.
    if (ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog")) mainEvent = run->GetComponent<MainEventsLog>();
    if (ln::GameObject* ninja = ln::GameObject::FindWithTag("Player")) {
        PlayerScript = ninja->GetComponent<NinjaMovementScript>();
        // The tagged object may be a child of the one that carries the movement script, so the
        // parents are searched next.
        if (!PlayerScript) PlayerScript = ninja->GetComponentInParent<NinjaMovementScript>();
    }
    if (!cameraFollowTarget)
        if (ln::GameObject* rig = ln::GameObject::FindWithTag("MainCamera"))
            cameraFollowTarget = rig->GetComponentInParent<CameraFollowTarget>();
}

void TutorialBoss::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    ln::Log::Line("Player enter");
    // EnterTutorial leaves the right button pressed to make the ninja run here; this release is
    // what ends that run.
    if (NinjaMovementScript* n = PlayerScript.get()) n->Button_Right_release();
    StartRoutine(ShowBoss());
    if (MainEventsLog* run = mainEvent.get()) run->RemoveControl();
    if (CameraFollowTarget* cam = cameraFollowTarget.get()) {
        // The follow target is dropped before the slide starts, so that following the ninja and
        // the tween do not both drive the camera's position.
        cam->SetNoneFollowTargetOBJ();
        ln::Transform& t = cam->transform();
        ln::Tweens::MoveX(t, t.position().x + kCameraSlide, kCameraSlideSeconds);
    }
}

// Each wait counts from the step before it, so changing one entry of kWaits shifts everything
// after it. With the present values the mistress is called at 2 s, speaks at 4 s and attacks at 10
// s; the bosses are called at 11.5, 13.5 and 14.5 s and dismissed at 18.5, 19.5 and 21.5 s; she
// leaves at 23.5 s, the answer starts at 25.5 s and the level completes at 32.5 s.
ln::Routine TutorialBoss::ShowBoss() {
    co_await ln::WaitForSeconds{kWaits[0]};
    ShowBossController();
    co_await ln::WaitForSeconds{kWaits[1]};
    ShowText(txt1);
    // This wait has to be longer than kTypeSeconds, or the panel closes in mid-speech: 6 s less 3
    // s of typing leaves 3 s to read. The answer's 5 s leaves 2 s.
    co_await ln::WaitForSeconds{kWaits[2]};
    if (ln::GameObject* panel = UITextBoss.get()) panel->SetActive(false);
    if (ln::Animator* a = BossController.get()) a->SetTrigger("Attack");
    co_await ln::WaitForSeconds{kWaits[3]};
    ShowBossFly();
    co_await ln::WaitForSeconds{kWaits[4]};
    ShowBossDracula();
    co_await ln::WaitForSeconds{kWaits[5]};
    ShowBossWolf();
    co_await ln::WaitForSeconds{kWaits[6]};
    HideBossFly();
    co_await ln::WaitForSeconds{kWaits[7]};
    HideBossDracula();
    co_await ln::WaitForSeconds{kWaits[8]};
    HideBossWolf();
    co_await ln::WaitForSeconds{kWaits[9]};
    HideBossController();
    co_await ln::WaitForSeconds{kWaits[10]};
    ShowText(txt2);
    co_await ln::WaitForSeconds{kWaits[11]};
    if (ln::GameObject* panel = UITextBoss.get()) panel->SetActive(false);
    co_await ln::WaitForSeconds{kWaits[12]};
    if (MainEventsLog* run = mainEvent.get()) run->CompleteTutorialBoss();
}

// The target is taken by value because the routine outlives the call that started it; a reference
// to the caller's temporary would dangle after the first wait. It is tested again once the wait is
// over.
ln::Routine TutorialBoss::SetActiveLater(ln::Ref<ln::GameObject> target, float seconds, bool on) {
    co_await ln::WaitForSeconds{seconds};
    if (ln::GameObject* go = target.get()) go->SetActive(on);
}

void TutorialBoss::ShowBossController() {
    Play(FadeIn);
    // The routine runs on this object, not on the mistress, who may still be inactive when it
    // starts. The puff plays first, so she appears in the middle of it.
    if (ln::Animator* a = BossController.get()) StartRoutine(SetActiveLater(&a->gameObject(), kFadeInShow, true));
}

void TutorialBoss::HideBossController() {
    Play(FadeIn);
    if (ln::Animator* a = BossController.get()) StartRoutine(SetActiveLater(&a->gameObject(), kFadeInHide, false));
}

void TutorialBoss::ShowBossFly() {
    if (ln::Transform* t = BossFly.get()) ln::Tweens::LocalMoveY(*t, kFlyShownY, kFlyMoveSeconds).SetEase(ln::Ease::InCubic);
}

void TutorialBoss::HideBossFly() {
    // The flying boss is put away by moving it up out of the scene's action; its object stays
    // active, unlike the mistress and the vampire.
    if (ln::Transform* t = BossFly.get()) ln::Tweens::LocalMoveY(*t, kFlyHiddenY, kFlyMoveSeconds).SetEase(ln::Ease::InCubic);
}

void TutorialBoss::ShowBossDracula() {
    Play(FadeInDracula);
    if (ln::Transform* t = BossDracula.get()) StartRoutine(SetActiveLater(&t->gameObject(), kDraculaShow, true));
}

void TutorialBoss::HideBossDracula() {
    Play(FadeInDracula);
    if (ln::Transform* t = BossDracula.get()) StartRoutine(SetActiveLater(&t->gameObject(), kDraculaHide, false));
}

void TutorialBoss::ShowBossWolf() {
    ln::Animator* wolf = BossWolf.get();
    if (!wolf) return;
    wolf->SetTrigger("JumpDown");
    // Without a landing point the wolf still plays its animation but does not move, and no shake
    // follows.
    const ln::Transform* to = TargetBossWolf.get();
    if (!to) return;
    // The landing point is read once, when the jump starts. The shake hangs on the tween's
    // completion, so it stays in step with the landing if kWolfLandSeconds changes.
    ln::Tweens::Move(wolf->transform(), to->position(), kWolfLandSeconds)
        .SetEase(ln::Ease::InCubic)
        .OnComplete([] { Shake(kLandShake, kLandShakeMagnitude); });
}

void TutorialBoss::HideBossWolf() {
    ln::Animator* wolf = BossWolf.get();
    if (!wolf) return;
    wolf->SetTrigger("Jump");
    // The trigger goes out first and the body moves kWolfLeapDelay later, which gives the jump
    // animation time to wind up.
    StartRoutine(WolfLeaves());
}

ln::Routine TutorialBoss::WolfLeaves() {
    co_await ln::WaitForSeconds{kWolfLeapDelay};
    Shake(kLeapShake, kLeapShakeMagnitude);
    if (ln::Animator* wolf = BossWolf.get()) {
        ln::Transform& t = wolf->transform();
        // The end point mixes a relative x with a fixed y: a wolf standing at x = 50 leaps to (36,
        // 19).
        ln::Tweens::Jump(t, {t.position().x - kWolfLeapBack, kWolfLeapY, 0}, kWolfLeapPower, 1, kWolfLeapSeconds);
    }
}

void TutorialBoss::ShowText(std::string txt) {
    ln::Text* out = text.get();
    // The old words are cleared before the panel is shown, so the previous speech does not flash
    // up.
    if (out) out->text.clear();
    if (ln::GameObject* panel = UITextBoss.get()) panel->SetActive(true);
    if (!out) return;
    // Stops a speech still being typed into this text, which SetTarget below makes findable;
    // otherwise two tweens would overwrite each other's words.
    ln::Tweens::Kill(out);
    const int length = VisibleLength(txt);
    // The tween counts visible characters, not tags, so a tag causes no pause in the typing. The
    // duration is fixed: 90 characters appear at 30 a second, and a longer speech types faster.
    // The lambda holds its own copy of txt because it runs after ShowText has returned.
    ln::Tweens::Value(0, length, kTypeSeconds, [out, txt](int n) { out->text = TypedPrefix(txt, n); })
        .SetEase(ln::Ease::Linear)
        .SetTarget(out);
}

void TutorialBoss::StartTutorial() {
    ln::Log::Line("Start tutorial");
    StartRoutine(EnterTutorial());
}

ln::Routine TutorialBoss::EnterTutorial() {
    co_await ln::WaitForSeconds{kWallDelay};
    // The wall goes before the button is pressed, so the ninja does not run against it. The press
    // is held until OnTriggerEnter2D releases it.
    if (ln::GameObject* wall = Wall.get()) wall->SetActive(false);
    if (MainEventsLog* run = mainEvent.get()) run->RemoveControl();
    if (NinjaMovementScript* n = PlayerScript.get()) n->Button_Right_press();
}

namespace {
// The tag starting at i ("<color=#EC3720>", "</color>") and its length, or 0 when the '<' there
// opens no tag.
std::size_t TagAt(const std::string& s, std::size_t i) {
    // A '<' with any '>' after it counts as a tag: "<color=#EC3720>" gives 15 and "</color>" gives
    // 8, while the '<' in "a < b" gives 0 and is shown as text.
    if (s[i] != '<') return 0;
    const std::size_t close = s.find('>', i);
    if (close == std::string::npos) return 0;
    return close - i + 1;
}
}  // namespace

// Counts with the same TagAt as TypedPrefix, so typing up to this number yields the whole text.
// "<color=#EC3720>Leo:</color>" gives 4. Line breaks count too, and counting goes by bytes, which
// equals characters for plain ASCII speeches.
int TutorialBoss::VisibleLength(const std::string& rich) {
    int n = 0;
    for (std::size_t i = 0; i < rich.size();) {
        if (const std::size_t tag = TagAt(rich, i)) {
            i += tag;
            continue;
        }
        ++n;
        ++i;
    }
    return n;
}

// For "<color=#EC3720>Leo:</color>" and 2 the result is "<color=#EC3720>Le</color>"; for 0 it is
// empty, since the opening tag waits for its first character. Closing tags take the latest name
// off the open list without comparing it, so the tags must be properly nested.
std::string TutorialBoss::TypedPrefix(const std::string& rich, int visible) {
    std::string out;
    std::vector<std::string> open;  // the names of the tags still open
    int shown = 0;
    for (std::size_t i = 0; i < rich.size();) {
        if (const std::size_t tag = TagAt(rich, i)) {
            const std::string whole = rich.substr(i, tag);
            if (whole.size() > 2 && whole[1] == '/') {
                // A tag that closes what is shown is kept.
                if (!open.empty()) open.pop_back();
            } else {
                // One that opens more text comes only with that text.
                if (shown >= visible) break;
                // The name ends at the first '=', '>' or space: "<color=#EC3720>" stores "color",
                // which is what the closing tag needs.
                open.push_back(whole.substr(1, whole.find_first_of("=> ", 1) - 1));
            }
            out += whole;
            i += tag;
            continue;
        }
        if (shown >= visible) break;
        out += rich[i];
        ++shown;
        ++i;
    }
    // Closed in reverse order so that the tags nest: with b opened before color, this adds
    // "</color></b>".
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
    return out;
}

}  // namespace game
