// The challenge warrior: the ground chain and its window, the air chain, the jump's rules, crit
// rolls, the hit-stop, taking damage and dying into the result, and the guard summon.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ChallengeFixture.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/challenge/AnimAttack.h"
#include "game/challenge/DamagePopup.h"
#include "game/challenge/DoFreeze.h"
#include "game/challenge/GuardSummon.h"

namespace lntest {
namespace {

class WarriorTest : public ChallengeTest {
protected:
    // A press of the HUD's attack button, then one frame for the animator to take it.
    std::string Press() {
        Hud().PlayerAttackEventClick();
        Frames(1);
        return WarriorState();
    }
    static game::AnimAttack& Sword() { return *Warrior().animator->GetComponent<game::AnimAttack>(); }
};

TEST_F(WarriorTest, PressesInsideTheChainWindowContinueTheComboAndLaterOnesStartOver) {
    game::Player& w = Warrior();
    ASSERT_TRUE(Body().IsOnGround());
    EXPECT_EQ(Press(), "Attack1");
    EXPECT_EQ(w.comboHits, 1);
    Seconds(0.1);
    EXPECT_EQ(Press(), "Attack1") << "a press before the attack timer (0.2 s) is spent on nothing";
    EXPECT_EQ(w.comboHits, 1);
    Seconds(0.15);
    EXPECT_EQ(Press(), "Attack2");
    EXPECT_EQ(w.comboHits, 2);
    Seconds(0.45);  // Attack2's attack timer is 0.4 s
    const std::string finisher = Press();
    EXPECT_TRUE(finisher == "Attack3_1" || finisher == "Attack3_2") << finisher;
    EXPECT_EQ(w.comboHits, 3);
    // Within the finisher's 1.4 s move timer a press plays nothing and the chain stays spent.
    Seconds(0.7);
    const std::string before = WarriorState();
    EXPECT_EQ(Press(), before);
    EXPECT_EQ(w.comboHits, 3);
    EXPECT_EQ(w.state, game::PlayerState::attack);
    // The move timer ends the chain (the finisher's hit-stop held the game a little): movement is
    // back and the next press opens a new one.
    Seconds(1.0);
    EXPECT_EQ(w.state, game::PlayerState::move);
    EXPECT_EQ(w.comboHits, 0);
    EXPECT_EQ(Press(), "Attack1");
    // A second press after the first hit's 0.5 s window starts over instead of chaining.
    Seconds(0.6);
    EXPECT_EQ(Press(), "Attack1");
    EXPECT_EQ(w.comboHits, 1);
}

TEST_F(WarriorTest, TheAirChainHoversThenSlamsToTheFloorAndGravityComesBackWithTheMoveTimer) {
    game::Player& w = Warrior();
    w.PlayerJump(false);
    Seconds(0.55);
    EXPECT_NEAR(w.transform().position().y, game::Player::kJumpHeight, 0.05f);
    ASSERT_FALSE(Body().IsOnGround());
    EXPECT_EQ(Press(), "Attack1Air");
    EXPECT_EQ(WarriorBody().gravityScale(), 0.0f);
    Seconds(0.3);
    const float hover = w.transform().position().y;
    EXPECT_NEAR(hover, game::Player::kJumpHeight, 0.05f) << "no gravity between air hits";
    Seconds(0.2);
    EXPECT_EQ(Press(), "Attack3Air");
    Seconds(0.45);
    EXPECT_EQ(Press(), "Attack5Air");
    EXPECT_EQ(w.comboHits, 3);
    Seconds(0.8);  // the slam: 0.5 s up there, 0.15 s down
    EXPECT_NEAR(w.transform().position().y, -0.27f, 0.05f);
    EXPECT_EQ(WarriorBody().gravityScale(), 0.0f) << "the chain holds gravity off until its move timer ends";
    Seconds(1.3);  // 1.8 s of game time from the third press, the slam's hit-stop included
    EXPECT_EQ(w.state, game::PlayerState::move);
    EXPECT_FLOAT_EQ(WarriorBody().gravityScale(), game::CharacterController2D::kGravityOn);
}

TEST_F(WarriorTest, AJumpIsRefusedInTheAirAndAfterTheThirdHitAndEndsAtItsHeight) {
    game::Player& w = Warrior();
    const int jumps = Plays("JumpDust");
    w.PlayerJump(false);
    EXPECT_EQ(Plays("JumpDust"), jumps + 1);
    Seconds(0.2);
    w.PlayerJump(false);
    EXPECT_EQ(Plays("JumpDust"), jumps + 1) << "refused in the air";
    float top = -100.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        top = std::max(top, w.transform().position().y);
    }
    EXPECT_NEAR(top, game::Player::kJumpHeight, 0.01f) << "2.3 above the world's origin, not the floor";
    Seconds(2.0);
    ASSERT_TRUE(Body().IsOnGround());
    w.PlayerJump(true);
    EXPECT_EQ(Plays("JumpDust"), jumps + 1) << "refused while its cool-down runs";
    for (int i = 0; i < 3; ++i) {
        Press();
        Seconds(0.45);
    }
    ASSERT_EQ(w.comboHits, 3);
    w.PlayerJump(false);
    EXPECT_EQ(Plays("JumpDust"), jumps + 1) << "refused after the third combo hit";
}

// Crit odds over a seeded generator: about one roll in five doubles, the doubled ones land in
// 16..24 and show as crits, the plain ones in 8..12, and the same seed rolls the same numbers.
TEST_F(WarriorTest, CritRollsFollowTheCritRateWithASeededGenerator) {
    game::AnimAttack& sword = Sword();
    ASSERT_FLOAT_EQ(sword.critRate, 0.2f);
    auto rolls = [&](std::uint64_t seed) {
        ln::Random::InitState(seed);
        std::vector<int> out;
        for (int i = 0; i < 20000; ++i) out.push_back(sword.CaculateDamageCrit(10));
        return out;
    };
    const std::vector<int> a = rolls(7);
    int crits = 0;
    for (int d : a) {
        const bool crit = d > 15;  // shown as a crit above 1.5 x damage
        if (crit) {
            ++crits;
            EXPECT_GE(d, 16);
            EXPECT_LE(d, 24);
        } else {
            EXPECT_GE(d, 8);
            EXPECT_LE(d, 12);
        }
    }
    EXPECT_NEAR(crits / 20000.0, 0.2, 0.01);
    EXPECT_EQ(rolls(7), a);
    EXPECT_NE(rolls(8), a);
}

// A fifth of a roll of about 4 is 0: the target loses nothing, yet the blood and a "0" show.
TEST_F(WarriorTest, AHitWorthNothingStillShowsItsEffectsAndAZero) {
    game::Enemy& e = EnemyAt("skeleton", Warrior().transform().position().x + 0.9f);
    game::AnimAttack& sword = Sword();
    sword.damage = 4;
    const int hp = e.currenHP;
    const auto blood = Pool().activeObjects["BloodFx"].size();
    sword.SetColliderDamageFall();
    EXPECT_EQ(e.currenHP, hp);
    EXPECT_EQ(Pool().activeObjects["BloodFx"].size(), blood + 1);
    ASSERT_FALSE(Pool().activeObjects["DamageTxt"].empty());
    const auto* number = Pool().activeObjects["DamageTxt"].back()->GetComponent<game::DamagePopup>();
    EXPECT_EQ(number->textMest->text, "0");
}

// The hit-stop: the game runs at a tenth for the stop's real seconds (scaled clocks, animators and
// the HUD's play clock creep; real-time waits and unscaled tweens keep their pace), then eases back
// to full speed over 0.1 s. A stop during a stop is ignored, and a pause in between is kept.
TEST_F(WarriorTest, HitStopSlowsTheGameForItsRealTimeThenEasesBack) {
    game::DoFreeze& freeze = *Warrior().animator->GetComponent<game::DoFreeze>();
    game::UIInGame& hud = Hud();
    ln::Animator& anim = *Warrior().animator;
    anim.Play("Skill2");  // a long state, so its clock can be read through the stop
    Frames(1);
    float unscaledTween = 0.0f;
    ln::Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaledTween = v; }).SetUpdate(true).SetEase(ln::Ease::Linear);
    const double game0 = ln::Time::timeAsDouble();
    const float clock0 = hud.amountTimePlaying, anim0 = anim.GetCurrentStateInfo().normalizedTime;

    freeze.Stop(0.1f);
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), game::DoFreeze::kFrozenScale);
    Seconds(0.05);
    freeze.Stop(1.0f);  // ignored: a stop runs
    Seconds(0.05);
    // 0.1 s of real time at a tenth: about 0.01 s of game time passed.
    EXPECT_NEAR(ln::Time::timeAsDouble() - game0, 0.01, 0.004);
    EXPECT_NEAR(hud.amountTimePlaying - clock0, 0.01f, 0.004f);
    EXPECT_NEAR((anim.GetCurrentStateInfo().normalizedTime - anim0) * 3.3f, 0.01f, 0.004f);
    EXPECT_NEAR(unscaledTween, 0.1f, 0.02f) << "real-time tweens keep their pace";
    EXPECT_LT(ln::Time::timeScale(), 0.5f);
    Seconds(0.12);
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_FALSE(freeze.waiting);

    // Paused during a stop: the stop ends without setting the game going again.
    freeze.Stop(0.1f);
    Seconds(0.05);
    hud.TurnOnSettingUI();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 0.0f);
    EXPECT_FALSE(freeze.waiting);
    hud.TurnOffSettingUI();
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 1.0f);
}

TEST_F(WarriorTest, HitsShakeTheHpDisplayAndDeathShowsTheLostResultThreeSecondsLater) {
    game::Player& w = Warrior();
    w.TakeDamage(30, false);
    EXPECT_EQ(w.currenHP, 70);
    EXPECT_EQ(w.playerHpText->text, "70");
    EXPECT_TRUE(ln::Tweens::IsTweening(w.playerHpTransform.get())) << "the HP display shakes";
    Seconds(0.35);
    EXPECT_NEAR(Hud().playerHpBar->localScale().x, 0.7f, 1e-4f);
    w.TakeDamage(100, false);
    EXPECT_TRUE(w.isDied);
    EXPECT_EQ(w.currenHP, 0);
    EXPECT_EQ(w.state, game::PlayerState::die);
    EXPECT_FALSE(WarriorBody().simulated());
    EXPECT_TRUE(w.animator->GetBool("Die"));
    w.PlayerDash(false);
    EXPECT_EQ(w.state, game::PlayerState::die) << "a dead warrior does nothing";
    Seconds(2.9);
    EXPECT_FALSE(Shown("FinishUI"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("FinishUI"));
    EXPECT_TRUE(Shown("LoseFinishUI"));
    EXPECT_FALSE(Shown("WinFinishUI"));
    EXPECT_EQ(Hud().tileTxt->text, "YOU LOSE!");
    EXPECT_EQ(Hud().tileTxt->color, ln::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 0.0f);
}

// A dash or the flurry's long lunge by a wall stops short of it: he never leaves the arena.
TEST_F(WarriorTest, DashesAndLungesStopShortOfTheArenasWalls) {
    game::Player& w = Warrior();
    w.transform().SetPosition({-18.0f, -0.3f, 0.0f});
    Body().PlayerFacing(-1.0f);
    Seconds(0.2);
    w.PlayerDash(false);
    Seconds(0.6);
    const float wallFace = -20.5f;
    EXPECT_NEAR(w.transform().position().x, wallFace + game::CharacterController2D::kWallMargin, 0.05f);
    Seconds(1.0);
    w.transform().SetPosition({-14.0f, -0.3f, 0.0f});
    Seconds(0.2);
    w.PlayerSkill2(false);
    Seconds(3.5);
    EXPECT_GT(w.transform().position().x, wallFace);
    EXPECT_GT(w.transform().position().y, -0.5f) << "still on the floor";
    // Away from walls the moves keep their full length.
    Seconds(1.0);
    w.transform().SetPosition({0.0f, -0.3f, 0.0f});
    Body().PlayerFacing(1.0f);
    Seconds(0.2);
    w.PlayerDash(false);
    Seconds(0.6);
    EXPECT_NEAR(w.transform().position().x, Body().dashDistance, 0.05f);
}

TEST_F(WarriorTest, SkillFourReplacesTheGuardHighAboveEachTimeAndItLeavesNineSecondsLater) {
    game::Player& w = Warrior();
    ln::GameObject& guard = *w.guardObj;
    ASSERT_FALSE(guard.activeSelf());
    w.PlayerSkill4(false);
    EXPECT_TRUE(guard.activeSelf());
    EXPECT_EQ(guard.transform().parent(), nullptr) << "it flies on its own, not with the warrior";
    EXPECT_FLOAT_EQ(guard.transform().position().y, game::Player::kGuardDropFrom);
    Seconds(0.6);
    EXPECT_NEAR(guard.transform().position().y, game::Player::kGuardHover, 0.3f);
    EXPECT_EQ(guard.GetComponent<game::GuardSummon>()->state, game::GuardState::follow);
    Seconds(5.0);
    w.PlayerSkill4(false);
    EXPECT_FLOAT_EQ(guard.transform().position().y, game::Player::kGuardDropFrom) << "back up at 20";
    Seconds(8.0);  // 13 s after the first summon: the second one's stay still runs
    EXPECT_TRUE(guard.activeSelf());
    EXPECT_LT(guard.transform().position().y, 10.0f);
    Seconds(2.5);
    EXPECT_FALSE(guard.activeSelf()) << "flown off after its 9 s";
}

}  // namespace
}  // namespace lntest
