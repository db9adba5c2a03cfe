// The tutorial's staged ending, on a trigger zone at the end of its last level. When the ninja
// walks in he stops, the controls go, and the camera leaves him and slides 6 units ahead; then, on
// game time (about 33 s): the mistress of the bosses appears in a puff (FadeIn) and speaks (txt1,
// typed into the speech panel over 3 s), raises her hand ("Attack"), and the three region bosses
// are shown one after another - the flying boss glides down, the vampire appears in his own puff,
// the wolf jumps down beside them and the ground shakes - and withdrawn again; she vanishes, the
// ninja answers (txt2), and the tutorial is completed (MainEventsLog.CompleteTutorialBoss: saved,
// back to the lobby). The zone stays armed: each entry runs the sequence again.
//
// The same object opens the way to it: the small boss's death calls StartTutorial, which 2.5 s
// later removes Wall and sends the ninja running on by himself into the zone.
//
// Hooks: ShowBoss() (the sequence), the parade steps ShowBossFly() .. HideBossController(),
// ShowText(string), StartTutorial(), EnterTutorial().
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class Animator;
class ParticleSystem;
class Text;
class Transform;
}  // namespace ln

namespace game {

class CameraFollowTarget;
class MainEventsLog;
class NinjaMovementScript;

class TutorialBoss : public ln::Behaviour {
    LN_TYPE(TutorialBoss, ln::Behaviour)

public:
    static const char* const txt1;  // the mistress's challenge
    static const char* const txt2;  // the ninja's answer

    // The sequence's waits, game seconds, in its order (before each step).
    static constexpr float kWaits[13] = {2.0f, 2.0f, 6.0f, 1.5f, 2.0f, 1.0f, 4.0f, 1.0f, 2.0f, 2.0f, 2.0f, 5.0f, 2.0f};
    static constexpr float kTypeSeconds = 3.0f;  // a speech is typed over this long
    static constexpr float kCameraSlide = 6.0f;  // units the camera slides ahead
    static constexpr float kCameraSlideSeconds = 2.0f;
    static constexpr float kWallDelay = 2.5f;    // seconds from the small boss's death to the open way

    ln::Ref<ln::Animator> BossController;     // the mistress (trigger "Attack")
    ln::Ref<ln::ParticleSystem> FadeIn;       // her puff
    ln::Ref<ln::Transform> BossFly;           // the flying boss's parade art
    ln::Ref<ln::Animator> BossWolf;           // the wolf's parade art (triggers "JumpDown", "Jump")
    ln::Ref<ln::Transform> TargetBossWolf;    // where the wolf lands
    ln::Ref<ln::ParticleSystem> FadeInDracula;  // the vampire's puff
    ln::Ref<ln::Transform> BossDracula;       // the vampire's parade art
    ln::Ref<ln::GameObject> UITextBoss;       // the speech panel
    ln::Ref<ln::Text> text;                   // the speech text
    ln::Ref<ln::GameObject> Wall;             // the barrier the small boss's death removes
    ln::Ref<MainEventsLog> mainEvent;         // found when the scene starts ("MainEventLog")
    ln::Ref<NinjaMovementScript> PlayerScript;  // found when the scene starts ("Player")
    ln::Ref<CameraFollowTarget> cameraFollowTarget;  // the level camera

    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    ln::Routine ShowBoss();
    void ShowBossFly();
    void HideBossFly();
    void ShowBossWolf();
    void HideBossWolf();
    void ShowBossDracula();
    void HideBossDracula();
    void ShowBossController();
    void HideBossController();
    void ShowText(std::string txt);
    void StartTutorial();
    ln::Routine EnterTutorial();

    // The first `visible` characters of a rich text, its tags kept whole and those still open
    // closed, as a speech shows while it is typed.
    static std::string TypedPrefix(const std::string& rich, int visible);
    // The characters of a rich text that show (its tags not counted).
    static int VisibleLength(const std::string& rich);

private:
    ln::Routine SetActiveLater(ln::Ref<ln::GameObject> target, float seconds, bool on);
    ln::Routine WolfLeaves();
};

}  // namespace game
