// The level's sound board and camera: the jump shout's lock and no-repeat rule, the impale
// throttle, dash voices while dying, the camera follower with its parallax layers, and shakes
// (real time while paused, overlapping, scaled by the player's setting).
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/GameTest.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/CameraShake.h"

namespace {

using game::CameraFollowTarget;
using game::CameraShake;
using game::MainEventsLog;

class CuesTest : public lntest::GameTest {};

TEST_F(CuesTest, JumpShoutsAreLockedForTwoAndAHalfSecondsAndNeverRepeatTheLastTwo) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    // Ten jumps in one second: at most one shout.
    Seconds(0.1);
    for (int i = 0; i < 10; ++i) {
        m.playerJump();
        Seconds(0.1);
    }
    EXPECT_LE(Played("AudioSource_Jump_ManSound").size(), 1u);

    // Many shouts, each after the lock: none is one of the two before it.
    ln::Audio::ClearRecords();
    for (int i = 0; i < 200; ++i) {
        m.cueThrottles.timeToTalk = ln::Time::time() - 1.0f;
        m.playerJump();
        Frames(1);
    }
    const std::vector<std::string> shouts = Played("AudioSource_Jump_ManSound");
    EXPECT_GT(shouts.size(), 80u);  // about 60 % of the tries
    EXPECT_LT(shouts.size(), 160u);
    for (std::size_t i = 2; i < shouts.size(); ++i) {
        EXPECT_NE(shouts[i], shouts[i - 1]) << i;
        EXPECT_NE(shouts[i], shouts[i - 2]) << i;
    }
    // Every shout is one of the six.
    for (const auto& s : shouts) EXPECT_EQ(s.rfind("voice_jump_", 0), 0u) << s;
}

TEST_F(CuesTest, ACheckpointVoiceHoldsTheShoutsForFourSeconds) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.ComeBackCP();
    ASSERT_EQ(Played("AudioSource_Checkpoint").size(), 1u);
    EXPECT_EQ(Played("AudioSource_Checkpoint")[0].rfind("voice_checkpoint_", 0), 0u);
    EXPECT_NEAR(m.cueThrottles.timeToTalk, ln::Time::time() + 4.0f, 1e-4f);
    for (int i = 0; i < 30; ++i) {
        m.playerJump();
        Seconds(0.1);
    }
    EXPECT_TRUE(Played("AudioSource_Jump_ManSound").empty());
}

TEST_F(CuesTest, DashVoicesAreSilentWhileDyingAndImpalesAreThrottled) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.dieing = true;
    m.playerDashOk(3);
    EXPECT_TRUE(Played("AudioSource_DashOk").empty());
    m.dieing = false;
    m.playerDashOk(3);
    ASSERT_EQ(Played("AudioSource_DashOk").size(), 1u);
    EXPECT_EQ(Played("AudioSource_DashOk")[0].rfind("voice_dash_", 0), 0u);

    // Impale sounds: at most one every 3 s.
    for (int i = 0; i < 40; ++i) {
        m.EnemyXienKK();
        m.EnemyXienKG();
        Seconds(0.1);
    }
    EXPECT_GE(Played("AudioSource_EnemyXien").size(), 1u);
    EXPECT_LE(Played("AudioSource_EnemyXien").size(), 2u);
    // Slashes are not throttled.
    for (int i = 0; i < 5; ++i) m.EnemyChem();
    EXPECT_EQ(Played("AudioSource_EnemyChem").size(), 5u);
}

TEST_F(CuesTest, TheCameraFollowsHorizontallyAndMovesTheParallaxLayers) {
    LoadFrame("Truc3", {}, 20.0f);
    ln::GameObject* cam = ln::GameObject::FindWithTag("Cam");
    ASSERT_NE(cam, nullptr);
    auto* follow = cam->GetComponent<CameraFollowTarget>();
    ASSERT_TRUE(follow->FollowTargetOBJ);  // the ninja, found by its tag
    const ln::Vec3 camStart = cam->transform().position();
    ln::Transform& far = follow->BackgroundROOTS[6]->transform();
    ln::Transform& near = follow->BackgroundROOTS[7]->transform();
    ln::Transform& mid = follow->BackgroundROOTS[8]->transform();
    const float far0 = far.position().x, near0 = near.position().x, mid0 = mid.position().x;
    Seconds(3.0);
    const ln::Vec3 camNow = cam->transform().position();
    EXPECT_NEAR(camNow.x, 20.0f, 0.2f);
    EXPECT_FLOAT_EQ(camNow.y, camStart.y);
    const float d = camNow.x - camStart.x;
    EXPECT_NEAR(far.position().x - far0, d * 0.95f, 1e-3f);
    EXPECT_NEAR(near.position().x - near0, d * 0.6f, 1e-3f);
    EXPECT_NEAR(mid.position().x - mid0, d * 0.8f, 1e-3f);

    // Without a target the camera and its layers stand.
    follow->SetNoneFollowTargetOBJ();
    Find("Ninja")->transform().SetPosition({40, 2, 0});
    Seconds(1.0);
    EXPECT_FLOAT_EQ(cam->transform().position().x, camNow.x);
    EXPECT_NEAR(far.position().x - far0, d * 0.95f, 1e-3f);
    // While a guide holds the camera it stands too.
    follow->FollowTargetOBJ = Find("Ninja");
    follow->isGuide = true;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(cam->transform().position().x, camNow.x);
}

TEST_F(CuesTest, AShakeWaitsInGameTimeAndShakesInRealTime) {
    LoadFrame("Truc3");
    CameraShake* shake = CameraShake::instance.get();
    ASSERT_NE(shake, nullptr);
    ln::Transform& t = shake->transform();
    const ln::Vec3 rest = t.localPosition();

    // Paused, a shake with a delay waits (game time stands) ...
    ln::Time::SetTimeScale(0.0f);
    shake->ShakeCamera(0.5f, 0.3f, 0.2f);
    Seconds(1.0);
    EXPECT_EQ(shake->shaking(), 0);
    EXPECT_EQ(t.localPosition(), rest);
    // ... and one without delay shakes at once, in real time.
    shake->ShakeCamera(0.5f, 0.3f, 0.0f);
    Frames(2);
    EXPECT_EQ(shake->shaking(), 1);
    EXPECT_NE(t.localPosition(), rest);
    EXPECT_LE(std::fabs(t.localPosition().x), 0.3f);
    EXPECT_LE(std::fabs(t.localPosition().y), 0.3f);
    EXPECT_FLOAT_EQ(t.localPosition().z, rest.z);
    Seconds(0.6);
    EXPECT_EQ(t.localPosition(), rest);

    // Back in play the waiting shake starts after its game-time delay; a second overlaps it, and
    // the camera returns to rest when the last one ends.
    ln::Time::SetTimeScale(1.0f);
    Seconds(0.25);
    EXPECT_EQ(shake->shaking(), 1);
    shake->ShakeCamera(0.8f, 0.3f, 0.0f);
    Frames(1);
    EXPECT_EQ(shake->shaking(), 2);
    Seconds(0.5);
    EXPECT_EQ(shake->shaking(), 1);
    EXPECT_NE(t.localPosition(), rest);
    Seconds(0.5);
    EXPECT_EQ(shake->shaking(), 0);
    EXPECT_EQ(t.localPosition(), rest);
}

TEST_F(CuesTest, ThePlayersShakeSettingScalesTheShake) {
    LoadFrame("Truc3");
    CameraShake* shake = CameraShake::instance.get();
    ln::Transform& t = shake->transform();
    const ln::Vec3 rest = t.localPosition();
    ln::Settings::SetCameraShake(0.0f);
    shake->ShakeCamera(0.5f, 0.3f, 0.0f);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_EQ(t.localPosition(), ln::Vec3(0, 0, rest.z));
    }
    Seconds(0.5);
    ln::Settings::SetCameraShake(0.5f);
    float most = 0;
    shake->ShakeCamera(0.5f, 0.3f, 0.0f);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        most = std::max({most, std::fabs(t.localPosition().x), std::fabs(t.localPosition().y)});
    }
    EXPECT_GT(most, 0.05f);
    EXPECT_LE(most, 0.15f);
}

}  // namespace
