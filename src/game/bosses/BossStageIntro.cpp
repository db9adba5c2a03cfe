#include "game/bosses/BossStageIntro.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraShake.h"
#include "game/core/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

namespace game::BossStageIntro {
namespace {

constexpr float kFlyLandingDelay = 1.0f;   // real seconds before the boss lands
constexpr float kFlyShakeSeconds = 1.0f;
constexpr float kFlyShakeMagnitude = 0.15f;
constexpr float kFlyLeapSeconds = 1.0f;    // real seconds the ninja leaps back
constexpr float kFlyControlsDelay = 3.5f;  // real seconds until the controls come back
constexpr float kWolfControlsDelay = 2.8f; // game seconds

}  // namespace

ln::Routine Fly(MainEventsLog& level) {
    co_await ln::WaitForSecondsRealtime(kFlyLandingDelay);
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kFlyShakeSeconds, kFlyShakeMagnitude, 0.0f);
    if (NinjaMovementScript* ninja = level.NinjaMovScript.get()) {
        FaceNinja(*ninja, false);
        ninja->Button_Left_press();
        ninja->Button_Jump_press();
    }
    co_await ln::WaitForSecondsRealtime(kFlyLeapSeconds);
    if (NinjaMovementScript* ninja = level.NinjaMovScript.get()) {
        ninja->Button_Jump_release();
        ninja->Button_Left_release();
        FaceNinja(*ninja, true);
    }
    co_await ln::WaitForSecondsRealtime(kFlyControlsDelay);
    level.GetControl();
}

ln::Routine Wolf(MainEventsLog& level) {
    co_await ln::WaitForSeconds(kWolfControlsDelay);
    level.GetControl();
}

void FaceNinja(NinjaMovementScript& ninja, bool right) {
    // The sprite root at its original scale faces right; mirrored, left.
    ninja.PlayerLooksRight = right;
    if (ln::GameObject* sprite = ninja.MySpriteOBJ.get()) {
        const ln::Vec3 s = ninja.MySpriteOriginalScale;
        sprite->transform().SetLocalScale({right ? s.x : -s.x, s.y, s.z});
    }
}

}  // namespace game::BossStageIntro
