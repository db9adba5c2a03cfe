// The wave enemies (their walk, strikes, hit reactions, launches, deaths back into the pool), the
// guard and its bolts, the damage numbers' ring, and the hurt flash.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ChallengeFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/challenge/AnimAttack.h"
#include "game/challenge/BulletMove.h"
#include "game/challenge/DamagePopup.h"
#include "game/challenge/GuardSummon.h"
#include "game/challenge/HurtFlashEffect.h"

namespace lntest {
namespace {

using game::EnemyState;

class EnemyTest : public ChallengeTest {};

TEST_F(EnemyTest, AnEnemyDropsInWalksToTheWarriorAndStrikesHim) {
    game::Player& w = Warrior();
    const float wx = w.transform().position().x;
    ln::GameObject* o = Pool().GetFromPool("skeleton", {wx + 5.0f, 9.0f, 0.0f}, 0.0f);
    game::Enemy& e = *o->GetComponent<game::Enemy>();
    EXPECT_EQ(e.enemyState, EnemyState::intro);
    Seconds(1.0);
    EXPECT_NEAR(e.transform().position().y, -0.3f, 0.05f) << "landed on the floor";
    EXPECT_NEAR(e.transform().position().x, wx + 5.0f, 0.01f) << "it waits out its intro";
    Seconds(0.95);
    EXPECT_EQ(e.enemyState, EnemyState::moveToPlayer);
    EXPECT_TRUE(e.faceRight == false && e.anim->transform().localScale().x > 0.0f) << "faces the warrior on its left";
    EXPECT_GE(e.animWalkSpeed, 0.9f);
    EXPECT_LE(e.animWalkSpeed, 1.1f);
    EXPECT_NEAR(e.currentSpeed, e.speed * e.animWalkSpeed, 1e-5f);
    const int hp = w.currenHP;
    for (int i = 0; i < 600 && w.currenHP == hp; ++i) Frames(1);
    EXPECT_LT(w.currenHP, hp) << "it reached him and struck";
    EXPECT_LT(std::fabs(e.transform().position().x - wx), e.attackDistance + 0.1f);
}

TEST_F(EnemyTest, AnEnemyInAReactionLosesHitPointsButDoesNotFlinchAgain) {
    game::Enemy& e = EnemyAt("skeleton", Warrior().transform().position().x + 4.0f);
    ASSERT_EQ(State(*e.anim), "Move");
    ASSERT_TRUE(e.onGround);
    e.TakeDamage(5, true);
    EXPECT_EQ(e.enemyState, EnemyState::attack);
    EXPECT_FLOAT_EQ(e.runtime, 1.8f);
    EXPECT_EQ(e.skeletonAnim->color, ln::Color(1, 0, 0, 1)) << "tinted red";
    Frames(1);
    ASSERT_EQ(State(*e.anim), "HitFly");
    Seconds(0.5);
    const float runtime = e.runtime;
    e.TakeDamage(5, true);
    EXPECT_EQ(e.currenHP, e.maxHp - 10);
    EXPECT_FLOAT_EQ(e.runtime, runtime) << "the knock-down is not restarted";
    Frames(1);
    EXPECT_NEAR(e.anim->GetCurrentStateInfo().normalizedTime * e.anim->GetCurrentStateInfo().length, 0.5f, 0.05f)
        << "the fall plays on";
    Seconds(0.2);
    EXPECT_EQ(e.skeletonAnim->color, ln::Color::white()) << "the tint lasts 0.15 s";
    // After the reaction it walks again, or first backs off.
    Seconds(1.3);
    EXPECT_TRUE(e.enemyState == EnemyState::moveToPlayer || e.enemyState == EnemyState::moveRandom);
}

TEST_F(EnemyTest, LaunchesAndBackOffs) {
    game::Enemy& e = EnemyAt("spider", Warrior().transform().position().x + 4.0f);
    e.PushUpEnemy();
    EXPECT_FLOAT_EQ(e.rb->gravityScale(), 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(e.transform().position().y, game::Enemy::kLaunchY, 0.05f);
    Seconds(0.55);
    EXPECT_NEAR(e.transform().position().y, game::Enemy::kLaunchLandY, 0.05f);
    // A knock-up on a corpse does nothing.
    e.TakeDamage(e.maxHp, false);
    ASSERT_TRUE(e.isDied);
    e.PushUpEnemy();
    EXPECT_EQ(e.enemyState, EnemyState::die);
    EXPECT_FLOAT_EQ(e.runtime, 100.0f);
    Seconds(0.6);
    EXPECT_LT(e.transform().position().y, 0.0f) << "not launched";

    // Back-off points stay between the arena's walls, whichever way it backs off.
    game::Enemy& b = EnemyAt("skeleton", 0.0f);
    struct Row {
        float x, artScale, expect;
    };
    for (const Row& r : {Row{9.5f, 1.0f, 10.0f}, Row{-19.5f, -1.0f, -20.0f}, Row{0.0f, 1.0f, 2.0f}, Row{0.0f, -1.0f, -2.0f}}) {
        b.transform().SetPosition({r.x, -0.3f, 0.0f});
        b.anim->transform().SetLocalScale({r.artScale, 1, 1});
        b.MoveBack();
        EXPECT_FLOAT_EQ(b.target.x, r.expect) << r.x << " facing " << (r.artScale > 0 ? "left" : "right");
    }
}

TEST_F(EnemyTest, ADeadEnemyGoesBackToItsPoolAndComesOutWhole) {
    game::Enemy& e = EnemyAt("kingSkeleton", 3.0f);
    ln::GameObject& o = e.gameObject();
    e.TakeDamage(e.maxHp + 20, false);
    EXPECT_EQ(e.currenHP, 0);
    EXPECT_FALSE(e.HPObjTurnOffWhenDie->activeSelf());
    const int die = e.anim->GetInteger("DieType");
    EXPECT_GE(die, 1);
    EXPECT_LE(die, 3);
    Frames(1);
    EXPECT_EQ(State(*e.anim), "Die" + std::to_string(die));
    e.TakeDamage(10, false);  // a blow on the corpse lands but it dies once
    Seconds(2.1);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_TRUE(std::find(Pool().poolDictionary["kingSkeleton"].begin(), Pool().poolDictionary["kingSkeleton"].end(), &o) !=
                Pool().poolDictionary["kingSkeleton"].end());
    // Out again: alive, full, in its intro, its bar hidden, untinted.
    ln::GameObject* again = nullptr;
    for (int i = 0; i < 3 && again != &o; ++i) again = Pool().GetFromPool("kingSkeleton", {0, 9, 0}, 0.0f);
    ASSERT_EQ(again, &o);
    EXPECT_FALSE(e.isDied);
    EXPECT_EQ(e.currenHP, e.maxHp);
    EXPECT_EQ(e.enemyState, EnemyState::intro);
    EXPECT_FALSE(e.HPObjTurnOffWhenDie->activeSelf());
    EXPECT_FLOAT_EQ(e.hpBar->localScale().x, 1.0f);
    Seconds(2.0);
    EXPECT_EQ(e.enemyState, EnemyState::moveToPlayer);
    EXPECT_EQ(State(*e.anim), "Move");
}

// The guard's bolts burst on whatever they meet on their layers, but only enemies take damage.
TEST_F(EnemyTest, GuardBoltsHurtOnlyEnemies) {
    game::Player& w = Warrior();
    const float x = w.transform().position().x;
    game::Enemy& e = EnemyAt("skeleton", x + 0.6f);
    e.transform().SetPosition({x + 0.6f, -0.3f, 0.0f});
    ln::GameObject* bolt = Pool().GetFromPool("GuardBullet", {x - 0.2f, 0.5f, 0.0f}, 0.0f);
    ASSERT_NE(bolt, nullptr);
    game::BulletMove& move = *bolt->GetComponent<game::BulletMove>();
    move.attackLayer = ln::LayerMask::GetMask("Enemy", "Player");  // it may meet the warrior too
    const int warriorHp = w.currenHP, enemyHp = e.currenHP;
    const auto numbers = Pool().activeObjects["DamageTxt"].size();
    Frames(1);
    EXPECT_FALSE(bolt->activeSelf()) << "it burst and went back to its pool";
    EXPECT_EQ(w.currenHP, warriorHp);
    EXPECT_EQ(e.currenHP, enemyHp - move.damage);
    EXPECT_EQ(Pool().activeObjects["DamageTxt"].size(), numbers + 1);
    EXPECT_EQ(Pool().activeObjects["GuardBulletVFX"].size(), 1u);
    EXPECT_EQ(Pool().activeObjects["DamageTxt"].back()->GetComponent<game::DamagePopup>()->textMest->text,
              std::to_string(move.damage));
}

// The guard fans its bolts: to a target on its left the spread's sign flips bolt by bolt, to one
// on its right it widens downward.
TEST_F(EnemyTest, TheGuardAlternatesItsSpreadWhileItsTargetIsOnItsLeft) {
    game::Player& w = Warrior();
    w.PlayerSkill4(false);
    Seconds(0.6);
    game::GuardSummon& guard = *w.guardObj->GetComponent<game::GuardSummon>();
    game::Enemy& left = EnemyAt("skeleton", guard.transform().position().x - 4.0f);
    auto fan = [&](game::Enemy& target) {
        guard.target = &target.transform();
        guard.timeFire = 0.0f;
        guard.ShootEnemy();  // resets the spread
        std::vector<float> angles;
        for (int i = 0; i < 4; ++i) {
            guard.Fire();
            angles.push_back(Pool().activeObjects["GuardBullet"].back()->transform().rotation());
        }
        return angles;
    };
    left.rb->SetSimulated(false);  // keep it where it stands
    const std::vector<float> a = fan(left);
    EXPECT_NEAR(a[0] - a[1], 10.0f, 0.01f);
    EXPECT_NEAR(a[2] - a[1], 10.0f, 0.01f);
    EXPECT_NEAR(a[2], a[0], 0.01f);
    EXPECT_NEAR(a[3], a[1], 0.01f);
    game::Enemy& right = EnemyAt("spider", guard.transform().position().x + 4.0f);
    right.rb->SetSimulated(false);
    const std::vector<float> b = fan(right);
    EXPECT_NEAR(b[0] - b[1], 10.0f, 0.05f);
    EXPECT_NEAR(b[1] - b[2], 10.0f, 0.05f);
    EXPECT_NEAR(b[2] - b[3], 10.0f, 0.05f);
}

// Damage numbers come from a ring made at load: they are handed out in turn, go back after their
// second, and a flurry that outruns them shows fewer numbers rather than making new ones.
TEST_F(EnemyTest, DamageNumbersReuseTheirRing) {
    auto& idle = Pool().poolDictionary["DamageTxt"];
    const std::size_t ring = idle.size();
    ASSERT_GE(ring, 16u);
    std::vector<ln::GameObject*> order(idle.size());
    std::transform(idle.begin(), idle.end(), order.begin(), [](const ln::Ref<ln::GameObject>& r) { return r.get(); });
    const std::size_t objects = ln::Object::LiveCount();
    std::vector<ln::GameObject*> handed;
    // One a tenth of a second: each lives 1 s, so about ten fly at once.
    for (std::size_t i = 0; i < ring + 8; ++i) {
        ln::GameObject* n = Pool().GetFromPool("DamageTxt", {0, 3, 0}, 0.0f);
        ASSERT_NE(n, nullptr) << i;
        n->GetComponent<game::DamagePopup>()->Setup(static_cast<int>(i), i % 2 == 0, game::DamgePopupType::Damage);
        handed.push_back(n);
        Seconds(0.1);
    }
    for (std::size_t i = 0; i < ring; ++i) EXPECT_EQ(handed[i], order[i]) << i;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(handed[ring + i], order[i]) << "round again: " << i;
    EXPECT_EQ(Pool().extensionSize, 0);
    EXPECT_EQ(ln::Object::LiveCount(), objects) << "nothing made";

    // Every number of the ring in flight at once: the next hit shows none, and nothing breaks.
    Seconds(1.5);
    for (std::size_t i = 0; i < ring; ++i) ASSERT_NE(Pool().GetFromPool("DamageTxt", {0, 3, 0}, 0.0f), nullptr);
    EXPECT_EQ(Pool().GetFromPool("DamageTxt", {0, 3, 0}, 0.0f), nullptr);
    game::Enemy& e = EnemyAt("skeleton", Warrior().transform().position().x + 0.9f);
    const int hp = e.currenHP;
    Warrior().animator->GetComponent<game::AnimAttack>()->SetColliderDamage();
    EXPECT_LT(e.currenHP, hp);
}

TEST_F(EnemyTest, ADamageNumberPopsHopsAndFadesAsItsKindSays) {
    ln::GameObject* n = Pool().GetFromPool("DamageTxt", {2, 3, 0}, 0.0f);
    game::DamagePopup& p = *n->GetComponent<game::DamagePopup>();
    ln::TextMesh& t = *p.textMest;
    p.Setup(23, true, game::DamgePopupType::Crit);
    EXPECT_EQ(t.text, "23");
    EXPECT_EQ(t.color, ln::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    const ln::Vec3 start = n->transform().position();
    EXPECT_LE(ln::Vec2::Distance({start.x, start.y}, {2.0f, 3.5f}), 0.2001f);
    EXPECT_GE(start.x - p.endPos.x, 0.9f - 1e-4f) << "hops left";
    EXPECT_LE(start.x - p.endPos.x, 1.2f + 1e-4f);
    Seconds(0.1);
    EXPECT_NEAR(n->transform().localScale().x, 1.5f, 0.05f);
    Seconds(0.85);
    EXPECT_NEAR(n->transform().position().x, p.endPos.x, 0.02f);
    EXPECT_NEAR(t.color.a, 0.0f, 0.01f);
    Seconds(0.2);
    EXPECT_FALSE(n->activeSelf()) << "back in its ring after its second";
    // A heal, taken out again, is green and flies right.
    n = Pool().GetFromPool("DamageTxt", {2, 3, 0}, 0.0f);
    n->GetComponent<game::DamagePopup>()->Setup(5, false, game::DamgePopupType::Heal);
    EXPECT_EQ(n->GetComponent<game::DamagePopup>()->textMest->color, ln::Color(0, 1, 0, 1));
    EXPECT_GT(n->GetComponent<game::DamagePopup>()->endPos.x, n->transform().position().x + 0.89f);
}

TEST_F(EnemyTest, TheHurtFlashFillsTheArtAndClearsItFlashCountTimes) {
    game::Enemy& e = EnemyAt("skeleton", 6.0f);
    auto* flash = e.anim->gameObject().AddComponent<game::HurtFlashEffect>();
    flash->flashCount = -1;  // means 3
    flash->flashColor = ln::Color::red();
    Frames(1);
    ln::SpriteRenderer& art = *e.skeletonAnim;
    flash->Flash();
    std::vector<float> phases;
    for (int i = 0; i < 10; ++i) {
        phases.push_back(art.fillPhase);
        Frames(1);
    }
    EXPECT_EQ(art.fillColor, ln::Color::red());
    EXPECT_EQ(phases, (std::vector<float>{1, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace lntest
