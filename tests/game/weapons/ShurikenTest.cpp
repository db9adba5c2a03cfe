// Shuriken flight and the hit table: normal and skill shurikens, companion blades, the golden
// shuriken and the samurai's stationary blade, in a small world of tagged targets.
#include <cmath>

#include "WeaponsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/weapons/FiTieuGolden.h"
#include "game/weapons/FiTieuPhu.h"
#include "game/weapons/SamuraiSkillSword.h"

namespace lntest {
namespace {

class ShurikenTest : public WeaponsTest {};

// The enemy is already in reach at the start, so the shuriken has to probe before it moves and
// skip the move once it is spent. Position (0, 0, 0) after the tick proves that order.
TEST_F(ShurikenTest, ANormalShurikenTouchingAnEnemyOnItsFirstTickNeverMoves) {
    ln::GameObject* enemy = Target("Enemy", {1.5f, 0});
    game::FiTieu* fi = Shuriken({0, 0});
    Tick();
    EXPECT_FALSE(fi->gameObject().activeSelf());
    EXPECT_EQ(fi->transform().position(), ln::Vec3(0, 0, 0));
    ASSERT_EQ(Rec(enemy)->hits.size(), 1u);
    // The target is 0.1 wide and centred on x 1.5, so the message carries its near face, 1.5 -
    // 0.05 = 1.45, and not its centre.
    EXPECT_NEAR(Rec(enemy)->hits[0].x, 1.45f, 1e-4f);
    EXPECT_EQ(Bursts().size(), 1u);
    EXPECT_TRUE(fx->MauFiteu->isPlaying());
    Tick(10);
    EXPECT_EQ(Rec(enemy)->hits.size(), 1u) << "a deactivated shuriken probes no more";
}

// Each row is thrown at twice, once with a normal shuriken and once with a skill one. The message
// and the burst must be the same both times; only what happens to the shuriken afterwards may
// differ.
TEST_F(ShurikenTest, EachTagGetsItsMessageAndBurstAndOnlySkillShurikensFlyOn) {
    struct Row {
        const char* tag;
        bool hitMessage;    // "Hit" with the touch point
        bool heartCall;     // the heart's own operation
        const char* burst;  // the emitter that fires
        bool atObject;      // the burst is at the touched object's position, not at the touch point
        bool stopsSkill;
    };
    const Row rows[] = {
        {"Wall", true, false, "DatDa", false, false},       {"Enemy", true, false, "MauFiteu", false, false},
        {"Boss", true, false, "MauFiteu", false, true},     {"Metal", true, false, "TiaLua", false, false},
        {"Wood", true, false, "ManhGo", false, false},      {"ThungGo", true, false, "ManhThungGo", true, false},
        {"Su", true, false, "ManhSu", false, false},        {"Trap", true, false, "TiaLua", false, false},
        {"Ong", true, false, "MauXanh", false, false},      {"PL", false, false, "DatDa", false, false},
        {"DraculaHeart", false, true, "MauFiteu", true, false}, {"TrapRock", false, false, "DatDa", false, false},
        {"Untagged", false, false, "DatDa", false, false},
    };
    // The target's left face is at x 1; its centre (1.5, 0.5) is away from the touch point (1, 0).
    const ln::Vec2 touch{1.0f, 0.0f}, centre{1.5f, 0.5f};
    for (const Row& row : rows) {
        for (bool skill : {false, true}) {
            SCOPED_TRACE(std::string(row.tag) + (skill ? " (skill)" : " (normal)"));
            // Bursts() reports each emitter that is away from its parking place, so one left where
            // the previous throw moved it would be counted again and break the size check of 1.
            ParkEmitters();
            // A box of 1 by 2 around (1.5, 0.5) covers x 1..2 and y -0.5..1.5, so a probe along y
            // 0 meets it at (1, 0). The touch point and the centre differ in both axes, which lets
            // the burst position tell them apart.
            ln::GameObject* target = Target(row.tag, centre, {1, 2});
            game::FiTieu* fi = Shuriken({0, 0}, game::DirFly::Right, skill);
            Tick();
            const std::size_t messages = row.hitMessage ? 1 : 0;
            // An assertion that ends the test, because hits[0] is read below and must exist.
            ASSERT_EQ(Rec(target)->hits.size(), messages);
            if (messages) {
                EXPECT_NEAR(Rec(target)->hits[0].x, touch.x, 1e-4f);
            }
            EXPECT_EQ(Rec(target)->heartHits, row.heartCall ? 1 : 0);
            const auto bursts = Bursts();
            ASSERT_EQ(bursts.size(), 1u);
            ASSERT_EQ(bursts.begin()->first, row.burst);
            const ln::Vec2 at = bursts.begin()->second;
            const ln::Vec2 want = row.atObject ? centre : touch;
            EXPECT_NEAR(at.x, want.x, 1e-4f);
            EXPECT_NEAR(at.y, want.y, 1e-4f);
            // A normal shuriken is spent by whatever it touches; a skill one is stopped only in
            // the row that sets stopsSkill.
            const bool flyingOn = skill && !row.stopsSkill;
            EXPECT_EQ(fi->gameObject().activeSelf(), flyingOn);
            if (flyingOn) {
                // A hit does not cost a skill shuriken its move: it still covers the 0.2 units of
                // one tick.
                EXPECT_NEAR(fi->transform().position().x, 0.2f, 1e-4f);
            }
            ln::Destroy(target);
            ln::Destroy(&fi->gameObject());
            // A frame of no length follows the Destroy calls, so the old pair is dealt with before
            // the next one is built and no flight time passes in between.
            Frames(1, 0.0);
        }
    }
}

TEST_F(ShurikenTest, AHeartThatCannotTakeTheHitIsReportedNotDroppedInSilence) {
    // An object tagged as the vampire's heart with nothing answering the heart's hit: the log says
    // so (the bleed still shows), rather than the throw doing nothing without a word.
    ln::GameObject* heart = Target("DraculaHeart", {1.5f, 0.5f}, {1, 2});
    // Only the recorder goes. The tag and the collider stay, so the shuriken still touches a heart
    // but its message finds no receiver.
    ln::Destroy(heart->GetComponent<HitRecorder>());
    Frames(1, 0.0);
    // The capture has to exist before the tick that logs the line.
    ln::Log::Capture log;
    ParkEmitters();
    Shuriken({0, 0}, game::DirFly::Right, false);
    Tick();
    EXPECT_TRUE(log.Contains("SendMessage IsHit has no receiver!"));
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(Bursts().begin()->first, "MauFiteu");
}

TEST_F(ShurikenTest, ASkillShurikenHitsOnEveryTickItTouchesAndOnlyABossStopsIt) {
    // A thin enemy at x 3 is in reach of the 2-unit probe from x 1.0 to x 3.0: eleven ticks.
    ln::GameObject* enemy = Target("Enemy", {3, 0}, {0.1f, 2});
    ln::GameObject* boss = Target("Boss", {6, 0}, {0.1f, 2});
    game::FiTieu* skill = Shuriken({0, 0}, game::DirFly::Right, true);
    // The bound of 40 ticks keeps the loop finite if the boss fails to stop the shuriken; about 21
    // are needed.
    for (int i = 0; i < 40 && skill->gameObject().activeSelf(); ++i) Tick();
    EXPECT_EQ(Rec(enemy)->hits.size(), 11u);
    EXPECT_EQ(Rec(boss)->hits.size(), 1u);
    EXPECT_FALSE(skill->gameObject().activeSelf()) << "the boss stops it";
    // The boss's near face is at 5.95, so the 2-unit probe first reaches it from x 4.0, and that
    // tick's own move of 0.2 gives 4.2.
    EXPECT_NEAR(skill->transform().position().x, 4.2f, 1e-3f) << "it flew on through the enemy up to the boss";

    // The same enemy and a normal shuriken: one hit, and it is spent.
    Rec(enemy)->hits.clear();
    game::FiTieu* normal = Shuriken({0, 0});
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_EQ(Rec(enemy)->hits.size(), 1u);
    EXPECT_FALSE(normal->gameObject().activeSelf());
}

TEST_F(ShurikenTest, ItVanishesNearTheViewEdgesAndWhenItExpires) {
    // The view spans x -8.89..8.89 with the camera at 0: a shuriken goes within 1 unit of the
    // right edge or more than 4 units past the left edge.
    struct Row {
        float camX, x;
        bool stays;
    };
    // With the camera at 0 the limits are 8.89 - 1 = 7.89 and -8.89 - 4 = -12.89, and the first
    // four rows lie just either side of them. The camera at 20 or -20 shows that the limits move
    // with it: for -20 the left one is -32.89, so -30 stays.
    const Row rows[] = {{0, 7.8f, true},   {0, 7.95f, false}, {0, -12.8f, true}, {0, -12.95f, false},
                        {0, 0, true},      {20, 0, false},    {20, 20, true},    {-20, -30, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("camera " + std::to_string(row.camX) + ", shuriken " + std::to_string(row.x));
        cam->transform().SetPosition({row.camX, 0, -10});
        game::FiTieu* fi = Shuriken({row.x, 0});
        // Without speed the shuriken is judged at exactly the x of its row; a tick of flight would
        // carry 7.8 to 8.0, past the limit.
        fi->maxSpeed = 0.0f;
        Tick();
        EXPECT_EQ(fi->gameObject().activeSelf(), row.stays);
        ln::Destroy(&fi->gameObject());
        Frames(1, 0.0);
    }

    // The last row left the camera at -20, where a shuriken at x 0 is beyond the right edge and
    // would vanish long before its time is up.
    cam->transform().SetPosition({0, 0, -10});
    game::FiTieu* fi = Shuriken({0, 0});
    fi->maxSpeed = 0.0f;
    // The two waits add up to 2.9 and then 3.1 seconds, which brackets the lifetime of three.
    Seconds(2.9, 50.0);
    EXPECT_TRUE(fi->gameObject().activeSelf());
    Seconds(0.2, 50.0);
    EXPECT_FALSE(fi->gameObject().activeSelf()) << "three seconds of life";
}

TEST_F(ShurikenTest, PlanksArePushedOnlyWhenTheyHaveABody) {
    ln::GameObject* loose = Target("PL", {1.5f, 0}, {1, 1}, true);
    game::FiTieu* right = Shuriken({0, 0});
    Tick();
    // The body has no gravity and starts at rest, so its speed after one tick comes from the push.
    EXPECT_GT(loose->GetComponent<ln::Rigidbody2D>()->velocity().x, 50.0f);
    EXPECT_TRUE(Rec(loose)->hits.empty()) << "a plank gets no damage message";
    EXPECT_FALSE(right->gameObject().activeSelf());
    ln::Destroy(loose);
    Frames(1, 0.0);

    ln::GameObject* looseLeft = Target("PL", {-1.5f, 0}, {1, 1}, true);
    Shuriken({0, 0}, game::DirFly::Left);
    Tick();
    EXPECT_LT(looseLeft->GetComponent<ln::Rigidbody2D>()->velocity().x, -50.0f) << "pushed along the flight";
    ln::Destroy(looseLeft);
    Frames(1, 0.0);

    // The two throws above have already moved an emitter, and the burst check below must see this
    // throw alone.
    ParkEmitters();
    ln::GameObject* fixed = Target("PL", {1.5f, 0}, {1, 1});
    Shuriken({0, 0});
    Tick();
    EXPECT_EQ(fixed->transform().position(), ln::Vec3(1.5f, 0, 0));
    EXPECT_TRUE(Rec(fixed)->hits.empty());
    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts.begin()->first, "DatDa") << "only the earth burst";
}

TEST_F(ShurikenTest, WithoutAnEffectServiceNothingIsHit) {
    // From here on fx points to a destroyed object, so this test must not call Bursts() or
    // ParkEmitters(), which read it.
    ln::Destroy(&fx->gameObject());
    Frames(1, 0.0);
    ln::GameObject* enemy = Target("Enemy", {1.5f, 0});
    game::FiTieu* fi = Shuriken({0, 0});
    // The enemy's face at x 1.45 is in reach from the first tick, yet the flight is not
    // interrupted: five ticks of 0.2 give x 1.0.
    Tick(5);
    EXPECT_TRUE(Rec(enemy)->hits.empty());
    EXPECT_TRUE(fi->gameObject().activeSelf());
    EXPECT_NEAR(fi->transform().position().x, 1.0f, 1e-4f) << "it flies on until the screen edge or its end";
}

TEST_F(ShurikenTest, FlightFollowsItsOwnAxesAndEachActivationStartsAfresh) {
    // A pool's left copy: mirrored, flying left.
    game::FiTieu* left = Shuriken({0, 0});
    left->SetLeftDir();
    EXPECT_EQ(left->transform().localScale().x, -1.0f);
    EXPECT_EQ(left->dirF, game::DirFly::Left);
    // A skill shuriken turned a quarter flies up along its turn.
    game::FiTieu* turned = Shuriken({0, -3}, game::DirFly::Right, true);
    // The turn makes the shuriken's own right point up, so five ticks take it from y -3 to -2
    // while x stays 0.
    turned->transform().SetRotation(90.0f);
    Tick(5);
    EXPECT_EQ(left->GetFiTieuDir(), ln::Vec2(-1, 0));
    EXPECT_NEAR(left->transform().position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(turned->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(turned->transform().position().y, -2.0f, 1e-4f);

    // Offsets, the sprite and the blades are set up again on every activation.
    game::FiTieu* fi = Shuriken({0, 0});
    fi->maxSpeed = 0.0f;
    fi->offSet = {0, 0.5f, 0};
    fi->offSetDir = 1.0f;
    ln::GameObject* sprite = ln::GameObject::Create("Sprite", &fi->transform());
    ln::GameObject* blade = ln::GameObject::Create("Blade", &fi->transform());
    fi->rotateObj = &sprite->transform();
    fi->fiTieuPhu = {blade};
    // The second pass shows that the set-up is done on each activation and not just on the first.
    for (int use = 0; use < 2; ++use) {
        fi->gameObject().SetActive(false);
        // The position is put back while the object is off, as activation adds the offsets to
        // wherever it stands: (2, 1) plus 1 along the flight plus (0, 0.5) is (3, 1.5).
        fi->transform().SetPosition({2, 1, 0});
        sprite->transform().SetLocalRotation(135.0f);
        blade->SetActive(false);
        fi->gameObject().SetActive(true);
        EXPECT_EQ(fi->transform().position(), ln::Vec3(3, 1.5f, 0));
        EXPECT_EQ(sprite->transform().rotation(), 0.0f);
        EXPECT_TRUE(blade->activeSelf());
        Tick();
    }
    Seconds(2.5, 50.0);
    fi->gameObject().SetActive(false);
    fi->gameObject().SetActive(true);
    // The two waits make 5 seconds in all, more than one lifetime of three, so a timer that ran on
    // across the activation would have ended it.
    Seconds(2.5, 50.0);
    EXPECT_TRUE(fi->gameObject().activeSelf()) << "each activation gives a fresh lifetime";
}

class FiTieuPhuTest : public WeaponsTest {};

TEST_F(FiTieuPhuTest, ABladeWaitsItsDelayRidesBesideItsShurikenAndVanishesAfterAnyHit) {
    game::FiTieu* parent = Shuriken({0, 0});
    parent->maxSpeed = 0.0f;
    // The shuriken is off while its blade is put together, so the blade's fields are all set by
    // the time the activation below places it.
    parent->gameObject().SetActive(false);
    ln::GameObject* bladeGo = ln::GameObject::Create("Blade", &parent->transform());
    auto* blade = bladeGo->AddComponent<game::FiTieuPhu>();
    blade->parentFiTieu = parent;
    blade->offSetPos = {0.5f, 1.5f, 0};
    blade->delay = 0.1f;
    blade->distance = 0.5f;
    blade->layer = ln::LayerMask::kEverything;
    parent->fiTieuPhu = {bladeGo};
    parent->gameObject().SetActive(true);
    EXPECT_EQ(bladeGo->transform().position(), ln::Vec3(0.5f, 1.5f, 0));

    // The boss covers y 1..2: in the path of the blade at y 1.5, but clear of the shuriken's own
    // probe at y 0.
    ln::GameObject* boss = Target("Boss", {3, 1.5f}, {0.1f, 1});
    // Three ticks are 0.06 seconds, still short of the 0.1 delay.
    Tick(3);
    EXPECT_EQ(bladeGo->transform().position().x, 0.5f) << "still waiting";
    EXPECT_EQ(blade->dir, ln::Vec2(1, 0)) << "the direction of its shuriken";
    for (int i = 0; i < 40 && bladeGo->activeSelf(); ++i) Tick();
    EXPECT_FALSE(bladeGo->activeSelf());
    EXPECT_TRUE(parent->gameObject().activeSelf()) << "the shuriken goes on";
    EXPECT_EQ(Rec(boss)->hits.size(), 1u) << "a boss is hit as an enemy is";
    ASSERT_EQ(Bursts().count("MauFiteu"), 1u);

    // Re-activated with its shuriken, a left-flying one mirrors the offset and pushes planks left.
    ln::Destroy(boss);
    parent->gameObject().SetActive(false);
    // The direction is turned while the blade is off, since the offset is mirrored by it on
    // activation: x 0.5 becomes -0.5.
    blade->dir = {-1, 0};
    parent->transform().SetPosition({0, 0, 0});
    parent->gameObject().SetActive(true);
    EXPECT_EQ(bladeGo->transform().position(), ln::Vec3(-0.5f, 1.5f, 0));
    // The plank's right face is at x -0.7, which is 0.2 from the blade and within its 0.5 probe,
    // so a single tick is enough.
    ln::GameObject* plank = Target("PL", {-0.9f, 1.5f}, {0.4f, 0.4f}, true);
    Tick();
    EXPECT_LT(plank->GetComponent<ln::Rigidbody2D>()->velocity().x, -50.0f);
    EXPECT_FALSE(bladeGo->activeSelf());
}

class FiTieuGoldenTest : public WeaponsTest {
protected:
    // A golden shuriken that flies right and can touch all layers; its speed and probe length keep
    // their defaults.
    game::FiTieuGolden* Golden(ln::Vec2 pos) {
        ln::GameObject* go = ln::GameObject::Create("Golden");
        go->transform().SetPosition(pos);
        auto* g = go->AddComponent<game::FiTieuGolden>();
        g->dirF = game::DirFly::Right;
        g->layer = ln::LayerMask::kEverything;
        return g;
    }
};

TEST_F(FiTieuGoldenTest, PiercesWhatBleedsOrBreaksAndStopsAtEverythingElse) {
    struct Row {
        const char* tag;
        bool message;
        const char* burst;
        bool fliesOn;
    };
    const Row rows[] = {
        {"Enemy", true, "MauFiteu", true}, {"Metal", true, "TiaLua", true},  {"Trap", true, "TiaLua", true},
        {"Wood", true, "ManhGo", true},    {"Su", true, "ManhSu", true},     {"Ong", true, "MauXanh", true},
        {"Wall", true, "DatDa", false},    {"Boss", false, "DatDa", false},  {"PL", false, "DatDa", false},
        {"ThungGo", false, "DatDa", false}, {"Untagged", false, "DatDa", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        ParkEmitters();
        // It probes one tick of travel (0.2) ahead: a thin target at x 1 is touched from x 0.8 and 1.0.
        ln::GameObject* target = Target(row.tag, {1, 0}, {0.1f, 1});
        game::FiTieuGolden* g = Golden({0, 0});
        // Eight ticks are 1.6 units of travel, enough to pass the target's far face at 1.05 and
        // show that no further hits follow.
        Tick(8);
        EXPECT_TRUE(Rec(target)->hits.empty()) << "never plain \"Hit\"";
        // A piercing throw touches the target on two ticks, a stopped one on a single tick, and
        // tags without a message record none.
        EXPECT_EQ(Rec(target)->hits2.size(), row.message ? (row.fliesOn ? 2u : 1u) : 0u);
        // Bursts() is keyed by emitter name, so this is 1 even when the emitter fired on both
        // ticks.
        EXPECT_EQ(Bursts().count(row.burst), 1u);
        EXPECT_EQ(g->gameObject().activeSelf(), row.fliesOn);
        ln::Destroy(target);
        ln::Destroy(&g->gameObject());
        Frames(1, 0.0);
    }
}

TEST_F(FiTieuGoldenTest, LivesFifteenUnitsEitherSideOfTheCameraObjectAndThreeSeconds) {
    game::FiTieuGolden* near = Golden({14.5f, 0});
    game::FiTieuGolden* far = Golden({-15.5f, 0});
    Tick();
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_FALSE(far->gameObject().activeSelf());
    // The first tick left it at x 14.7; three more would take it to 15.3, over the limit of 15.
    Tick(3);
    EXPECT_FALSE(near->gameObject().activeSelf()) << "flew past x 15";
    game::FiTieuGolden* slow = Golden({0, 0});
    slow->maxSpeed = 0.0f;
    Seconds(2.9, 50.0);
    EXPECT_TRUE(slow->gameObject().activeSelf());
    Seconds(0.2, 50.0);
    EXPECT_FALSE(slow->gameObject().activeSelf());
}

class SamuraiSkillSwordTest : public WeaponsTest {
protected:
    game::SamuraiSkillSword* Sword(ln::Vec2 pos) {
        ln::GameObject* go = ln::GameObject::Create("Sword");
        go->transform().SetPosition(pos);
        auto* s = go->AddComponent<game::SamuraiSkillSword>();
        s->layer = ln::LayerMask::kEverything;
        return s;
    }
};

// The sword has no flight to end, so the same one serves all three targets; each is destroyed
// before the next takes its place above the blade.
TEST_F(SamuraiSkillSwordTest, ProbesUpEveryTickNeverVanishesAndStrikesABossOneTickInTwenty) {
    ln::GameObject* enemy = Target("Enemy", {0, 1.5f}, {1, 0.2f});
    game::SamuraiSkillSword* sword = Sword({0, 0});
    Tick(10);
    EXPECT_EQ(Rec(enemy)->hits.size(), 10u);
    EXPECT_TRUE(sword->gameObject().activeSelf());
    ln::Destroy(enemy);
    Frames(1, 0.0);

    ln::GameObject* boss = Target("Boss", {0, 1.5f}, {1, 0.2f});
    constexpr int kTicks = 2000;
    Tick(kTicks);
    const auto n = static_cast<double>(Rec(boss)->hits.size());
    // One strike in twenty gives about 100 in 2000 ticks. The strikes are random, so 60 to 140 is
    // accepted, roughly four standard deviations either way.
    EXPECT_GT(n, kTicks / 20.0 * 0.6);
    EXPECT_LT(n, kTicks / 20.0 * 1.4);
    // By now it has lived for over 40 seconds, far beyond the three seconds of a thrown shuriken.
    EXPECT_TRUE(sword->gameObject().activeSelf());
    ln::Destroy(boss);
    Frames(1, 0.0);

    ln::GameObject* plank = Target("PL", {0, 1.5f}, {0.4f, 0.4f}, true);
    Tick();
    // The probe goes up but the push goes sideways, so the plank's velocity does not follow the
    // probe's direction.
    EXPECT_LT(plank->GetComponent<ln::Rigidbody2D>()->velocity().x, -50.0f) << "always pushed to the left";
}

}  // namespace
}  // namespace lntest
