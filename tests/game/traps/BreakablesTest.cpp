// Barrels, jars, the mine door, bombs and grenades on their shipped prefabs: what a container
// bursts into, its push, its own burst effect, a container broken once whatever reaches it in one
// step, the door's hit points, and what a blast reaches.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Message.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/LinhGacKG.h"
#include "game/traps/TrapsFixture.h"
#include "game/traps/breakables/Boom.h"
#include "game/traps/breakables/CaiLo.h"
#include "game/traps/breakables/HamMo.h"
#include "game/traps/breakables/LuuDan.h"
#include "game/traps/breakables/ThungGo.h"
#include "game/weapons/FiTieu.h"

namespace {

using game::BreakableContainer;

// The live copies of a template, by their name ("<template>(Clone)").
int Copies(const std::string& name) {
    // The exact match on the suffixed name leaves out the template itself, and the active test
    // leaves out a copy that was never switched on. The templates below are switched off, so a
    // count of 1 also shows that the burst switched its copy on.
    int n = 0;
    for (ln::GameObject* o : ln::GameObject::AllObjects())
        if (o->name == name + "(Clone)" && o->activeInHierarchy()) ++n;
    return n;
}

// Adds a loaded container to the shared trap fixture. The helpers only build the scene; each test
// then sends the message a weapon, a dash or a blast would send, and steps the clock itself.
class Breakables : public lntest::TrapsTest {
protected:
    // A container of the given prefab at x 10 (standing on the floor) holding `kind`, with a template of each kind: its
    // own coin bags and pickups, a guard and two specials placed in the level, switched off.
    BreakableContainer* Container(const char* prefab, int kind) {
        ln::GameObject* o = Place(prefab, {10, 0.5f, 0});
        BreakableContainer* c = o->GetComponent<BreakableContainer>();
        // Each container class has its own LoaiChum, so the same number is cast to whichever class
        // the prefab carries, and the other dynamic_cast gives null. As the tests use them, 0 is
        // coins, 1 a soldier, 2 a bonus, 3 shurikens and 4 the special object.
        if (auto* barrel = dynamic_cast<game::ThungGo*>(c)) barrel->loai = static_cast<game::ThungGo::LoaiChum>(kind);
        if (auto* jar = dynamic_cast<game::CaiLo*>(c)) jar->loai = static_cast<game::CaiLo::LoaiChum>(kind);
        ln::GameObject* guard = Place("LinhGacKG", {-40, 0, 0});
        guard->SetActive(false);
        // The list is replaced, not added to, so the soldier that comes out can only be a copy of
        // this guard. The bonus list stays as the prefab has it.
        c->enemy = {guard};
        c->phiTieu = Hidden("ShurikenPickup");
        c->spec = Hidden("Special");
        return c;
    }
    static ln::GameObject* Hidden(const std::string& name) {
        ln::GameObject* o = ln::GameObject::Create(name);
        // Without gravity, a copy's velocity shows only what the burst gave it. The check for
        // exactly zero velocity on the special object depends on this.
        o->AddComponent<ln::Rigidbody2D>()->SetGravityScale(0.0f);
        o->SetActive(false);
        return o;
    }
};

// ---- containers ----

TEST_F(Breakables, AContainerBurstsIntoWhatItHoldsAndGoesAtOnce) {
    struct Case {
        int kind;
        bool tienTo;
        const char* copy;  // the template that comes out
    };
    // Kind 2 is left out because its result is a random pick; it has its own test below. The flag
    // tienTo is tried both ways only for kind 0, where it chooses between the small and the big
    // bag.
    const Case cases[] = {{0, false, "CoinBagSmallDrop"}, {0, true, "CoinBagBigDrop"}, {1, false, "LinhGacKG"},
                          {3, false, "ShurikenPickup"},   {4, false, "Special"}};
    for (const char* prefab : {"ThungGo", "CaiLo"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(prefab) + " kind " + std::to_string(c.kind) + (c.tienTo ? " big" : ""));
            // Copies from an earlier round would spoil the counts, so each round gets a fresh
            // scene. TearDown comes first because the framework has already run SetUp, and ending
            // on SetUp leaves a scene for its final TearDown.
            TearDown();
            SetUp();
            BreakableContainer* box = Container(prefab, c.kind);
            box->tienTo = c.tienTo;
            // The box pointer must not be used once the container is gone; the Ref can still be
            // asked afterwards whether the object is alive.
            ln::Ref<ln::GameObject> ref(&box->gameObject());
            Tick(2);
            ln::SendMessage(&box->gameObject(), "Hit", ln::Vec2{9.7f, 0.5f});
            Tick(1);
            EXPECT_FALSE(Alive(ref)) << "removed at once";
            EXPECT_EQ(Copies(c.copy), 1);
            for (const char* other : {"CoinBagSmallDrop", "CoinBagBigDrop", "LinhGacKG", "ShurikenPickup", "Special"})
                if (std::string(other) != c.copy) {
                    EXPECT_EQ(Copies(other), 0) << other;
                }
            ln::GameObject* out = ln::GameObject::Find(std::string(c.copy) + "(Clone)");
            ASSERT_NE(out, nullptr);
            EXPECT_LT(std::fabs(out->transform().position().x - 10.0f), 0.5f) << "where the container stood";
        }
    }
}

TEST_F(Breakables, ABonusIsOneOfTheListAndAnEmptyTemplateGivesNothing) {
    // The counts are overwritten each round, not summed, because the bonuses stay in the scene and
    // Copies already returns a running total. After 30 jars the two totals must add up to 30, one
    // bonus for each jar.
    std::vector<int> seen(2, 0);
    for (int i = 0; i < 30; ++i) {
        BreakableContainer* jar = Container("CaiLo", 2);
        Tick(1);
        ln::SendMessage(&jar->gameObject(), "Hit2", ln::Vec2{});
        Tick(1);
        seen[0] = Copies("Diamond");
        seen[1] = Copies("Health");
    }
    EXPECT_EQ(seen[0] + seen[1], 30);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // Nothing to give: it still goes.
    for (int kind : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        BreakableContainer* empty = Container("ThungGo", kind);
        empty->tuiTien = {};
        empty->enemy.clear();
        empty->bonus.clear();
        empty->phiTieu = {};
        empty->spec = {};
        ln::Ref<ln::GameObject> ref(&empty->gameObject());
        // Taken after the templates are made and while the container is still there. If a
        // container that is a single object left one drop behind, the count would stay level and
        // the strict comparison would fail.
        const std::size_t before = ln::GameObject::AllObjects().size();
        Tick(1);
        ln::SendMessage(&empty->gameObject(), "Hit", ln::Vec2{});
        Tick(1);
        EXPECT_FALSE(Alive(ref));
        EXPECT_LT(ln::GameObject::AllObjects().size(), before);
    }
}

// Up, tilted at most atan(0.5) (about 26.6 degrees) to either side; a soldier comes out turned
// by a whole number of degrees; the special object is not pushed.
TEST_F(Breakables, WhatComesOutIsPushedUpwardAndASoldierSpinning) {
    float leftmost = 0.0f, rightmost = 0.0f;
    for (int i = 0; i < 40; ++i) {
        // A fixed seed for each round, 1000 to 1039, makes the tilts the same on every run, so the
        // spread checks after the loop cannot fail by chance.
        ln::Random::InitState(1000 + static_cast<std::uint64_t>(i));
        BreakableContainer* barrel = Container("ThungGo", 0);
        Tick(1);
        ln::SendMessage(&barrel->gameObject(), "DashOver");
        // Looked up with no tick in between: the copy has to exist by the time SendMessage
        // returns.
        ln::GameObject* bag = ln::GameObject::Find("CoinBagSmallDrop(Clone)");
        ASSERT_NE(bag, nullptr);
        Tick(1);  // the push acts in the next step
        // Less the step's fall (gravity 30 down).
        const ln::Vec2 v = bag->GetComponent<ln::Rigidbody2D>()->velocity() + ln::Vec2{0, 30.0f * kTick};
        ASSERT_GT(v.y, 0.0f);
        // With x passed first, the angle is measured from straight up, not from the x axis. A push
        // of (0, 1) gives 0, and (0.5, 1) gives about 26.57 degrees, just under the limit of 26.6.
        const float tilt = std::atan2(v.x, v.y) * ln::Mathf::Rad2Deg;
        EXPECT_LE(std::fabs(tilt), 26.6f);
        leftmost = std::min(leftmost, tilt);
        rightmost = std::max(rightmost, tilt);
        // The bag is removed before the next round so that Find cannot return an old one, whose
        // velocity would no longer be that of a fresh push.
        ln::Destroy(bag);
        Tick(1);
    }
    // Both extremes start at 0, so a push that always went straight up, or leaned to one side
    // only, would fail one of these two checks.
    EXPECT_LT(leftmost, -10.0f);
    EXPECT_GT(rightmost, 10.0f);

    for (int i = 0; i < 10; ++i) {
        BreakableContainer* jar = Container("CaiLo", 1);
        Tick(1);
        ln::SendMessage(&jar->gameObject(), "Exp");
        ln::GameObject* soldier = ln::GameObject::Find("LinhGacKG(Clone)");
        ASSERT_NE(soldier, nullptr);
        // Read before a tick runs, while the angle is still the one the burst set; the physics
        // could turn the soldier to a fraction of a degree afterwards.
        const float turn = soldier->transform().rotation();
        EXPECT_EQ(turn, std::round(turn));
        EXPECT_GE(turn, -180.0f);
        ln::Destroy(soldier);
        Tick(1);
    }

    BreakableContainer* special = Container("ThungGo", 4);
    Tick(1);
    ln::SendMessage(&special->gameObject(), "DashOver");
    // A push shows in the velocity only after the next step, so checking at once would pass even
    // if the object had been pushed.
    Tick(2);
    ln::GameObject* spec = ln::GameObject::Find("Special(Clone)");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->GetComponent<ln::Rigidbody2D>()->velocity(), (ln::Vec2{0, 0}));
}

// The container's own burst plays for a dash and a blast; a shuriken plays its splinters itself.
TEST_F(Breakables, TheContainersOwnBurstIsForTheDashAndTheBlast) {
    struct Case {
        const char* prefab;
        const char* message;
        const char* emitter;
        bool plays;
    };
    const Case cases[] = {{"ThungGo", "DashOver", "ManhThungGo", true}, {"ThungGo", "Exp", "ManhThungGo", true},
                          {"ThungGo", "Hit", "ManhThungGo", false},     {"ThungGo", "Hit2", "ManhThungGo", false},
                          {"CaiLo", "DashOver", "ManhSu", true},        {"CaiLo", "Exp", "ManhSu", true},
                          {"CaiLo", "Hit", "ManhSu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + c.message);
        TearDown();
        SetUp();
        BreakableContainer* box = Container(c.prefab, 0);
        Tick(1);
        // The rfind call with position 0 tests whether the name starts with "Hit". Hit and Hit2
        // carry a point of contact, while DashOver and Exp are sent without an argument.
        if (std::string(c.message).rfind("Hit", 0) == 0) ln::SendMessage(&box->gameObject(), c.message, ln::Vec2{10, 0.5f});
        else ln::SendMessage(&box->gameObject(), c.message);
        auto* emitter = ln::GameObject::FindByName(c.emitter)->GetComponent<ln::ParticleSystem>();
        EXPECT_EQ(emitter->isPlaying(), c.plays);
        if (c.plays) {
            EXPECT_NEAR(emitter->transform().position().x, 10.0f, 1e-4f);
        }
    }
}

// Two shurikens reach a barrel in the same step: the first bursts it, the second finds it going.
TEST_F(Breakables, TwoShurikensInOneStepBreakABarrelOnce) {
    BreakableContainer* barrel = Container("ThungGo", 0);
    ln::Ref<ln::GameObject> ref(&barrel->gameObject());
    // The two heights lie 0.2 below and above the barrel's centre at 0.5, and both shurikens start
    // from the same x, so they arrive together.
    for (float y : {0.3f, 0.7f}) {
        ln::GameObject* fi = Place("FiTieu0", {8.5f, y, 0});
        fi->GetComponent<game::FiTieu>()->dirF = game::DirFly::Right;
        fi->SetActive(true);
    }
    Tick(10);
    EXPECT_FALSE(Alive(ref));
    EXPECT_EQ(Copies("CoinBagSmallDrop"), 1) << "one bag, not two";
    EXPECT_EQ(Plays("barrel_break_1") + Plays("hit_wood_1"), 0) << "no container effect for a shuriken";
}

TEST_F(Breakables, ABlastReachingTwoCollidersOfOneBarrelBurstsItOnce) {
    BreakableContainer* barrel = Container("ThungGo", 0);
    // A second collider on the same object lets one blast meet the barrel twice. The bomb lies 1
    // unit away, and 150 ticks are 3 s, enough for its 2 s fuse.
    barrel->gameObject().AddComponent<ln::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    Place("Boom", {11, 0.3f, 0});
    Tick(150);
    EXPECT_EQ(Copies("CoinBagSmallDrop"), 1);
}

// ---- the mine door ----

TEST_F(Breakables, TheMineDoorCracksOnTheFirstShurikenAndOpensOnTheSecond) {
    auto* door = Place<game::HamMo>("HamMo", {10, 0, 0});
    Tick(1);
    ln::SpriteRenderer* picture = door->CuaHam.get();
    ASSERT_NE(picture, nullptr);
    ln::Ref<ln::GameObject> pictureRef(&picture->gameObject());
    // The door starts at 3 but does not need three hits: the first leaves 2 and changes the
    // picture, and the second already opens it.
    EXPECT_EQ(door->hp, 3);
    // The option lets the message go unanswered without complaint, and the returned count of
    // receivers, 0, proves that nothing on the door handles a dash.
    EXPECT_EQ(ln::SendMessage(&door->gameObject(), "DashOver", {}, ln::SendMessageOptions::DontRequireReceiver), 0)
        << "a dash does nothing to it";
    ln::SendMessage(&door->gameObject(), "Hit", ln::Vec2{9.2f, 1});
    EXPECT_EQ(door->hp, 2);
    EXPECT_EQ(picture->sprite, door->cuaHam1) << "cracked";
    EXPECT_TRUE(door->GetComponent<ln::Collider2D>()->enabled());
    ln::SendMessage(&door->gameObject(), "Hit", ln::Vec2{9.2f, 1});
    Tick(1);
    EXPECT_FALSE(Alive(pictureRef)) << "the boards are gone";
    EXPECT_FALSE(door->GetComponent<ln::Collider2D>()->enabled()) << "the way is open";
}

TEST_F(Breakables, AGoldenShurikenOrABlastOpensTheDoorAtOnce) {
    for (const char* message : {"Hit2", "Exp"}) {
        SCOPED_TRACE(message);
        TearDown();
        SetUp();
        auto* door = Place<game::HamMo>("HamMo", {10, 0, 0});
        // A plain object is put in CuaThong before the door is opened, so that its removal can be
        // followed separately from the door's own parts.
        ln::GameObject* extra = ln::GameObject::Create("Boards");
        door->CuaThong = extra;
        ln::Ref<ln::GameObject> extraRef(extra);
        Tick(1);
        if (std::string(message) == "Hit2") ln::SendMessage(&door->gameObject(), message, ln::Vec2{});
        else ln::SendMessage(&door->gameObject(), message);
        Tick(2);
        EXPECT_FALSE(door->GetComponent<ln::Collider2D>()->enabled());
        EXPECT_FALSE(Alive(extraRef)) << "CuaThong goes with it";
        // The door object outlives its opening, with only its collider off and its boards gone, so
        // its animator can still be read here.
        EXPECT_EQ(door->anim->GetCurrentStateInfo().name, "Burst");
    }
}

// ---- explosions ----

// A bomb at x 20 with a radius of 2.5: two soldiers and a barrel inside, a soldier and a jar
// beyond; it lights at once and blows 2 s later.
TEST_F(Breakables, ABombBlowsAfterItsFuseAndReachesOnlyWhatIsInsideItsRadius) {
    // The soldiers at 18 and 22 are 2 units from the bomb and the one at 24 is 4 away; the barrel
    // is 0.5 away and the jar 3.5. The outer two clear the radius by at least 1 unit, which leaves
    // room for the width of their bodies.
    auto* near1 = Place<game::LinhGacKG>("LinhGacKG", {18.0f, 0, 0});
    auto* near2 = Place<game::LinhGacKG>("LinhGacKG", {22.0f, 0, 0});
    auto* far = Place<game::LinhGacKG>("LinhGacKG", {24.0f, 0, 0});
    BreakableContainer* barrel = Container("ThungGo", 0);
    barrel->transform().SetPosition({20.5f, 0.5f, 0});
    ln::Ref<ln::GameObject> barrelRef(&barrel->gameObject());
    ln::Ref<ln::GameObject> jar(Place("CaiLo", {23.5f, 0.5f, 0}));
    Ninja({-10, 0, 0});
    // Taken before the bomb is made, so the fuse is timed from its creation. The checks at 1.95 s
    // and 2.05 s then close in on the 2 s from both sides.
    const float t0 = ln::Time::time();
    ln::Ref<ln::GameObject> bomb(Place("Boom", {20, 0.3f, 0}));
    Tick(1);
    EXPECT_EQ(Plays("bomb_fizzle_1"), 1) << "lit as it is made";
    Until(t0 + 1.95f);
    EXPECT_TRUE(Alive(bomb));
    EXPECT_FALSE(near1->EnemyDead);
    Until(t0 + 2.05f);
    EXPECT_FALSE(Alive(bomb)) << "gone with its blast";
    EXPECT_EQ(Plays("explosion_1"), 1);
    EXPECT_TRUE(fx_->BoomNoParticle->isPlaying());
    EXPECT_NEAR(fx_->BoomNoParticle->transform().position().x, 20.0f, 0.3f) << "where the bomb lay";
    EXPECT_TRUE(near1->EnemyDead);
    EXPECT_TRUE(near2->EnemyDead);
    EXPECT_FALSE(far->EnemyDead) << "beyond the radius";
    EXPECT_FALSE(Alive(barrelRef));
    EXPECT_EQ(Copies("CoinBagSmallDrop"), 1);
    EXPECT_TRUE(Alive(jar));
}

TEST_F(Breakables, TheBlastKillsTheNinjaWithFireUnlessShielded) {
    for (bool shield : {false, true}) {
        SCOPED_TRACE(shield ? "shielded" : "bare");
        TearDown();
        SetUp();
        game::NinjaMovementScript* n = Ninja({21.5f, 0, 0});
        n->BVed = shield;
        auto* bomb = Place<game::Boom>("Boom", {20, 0.3f, 0});
        Tick(1);
        // Called directly, so the fuse plays no part. The ninja stands 1.5 units away, inside the
        // radius, and his state is read with no tick between, so the blast must act within the
        // call.
        bomb->Explor();
        EXPECT_EQ(n->isDieing, !shield);
    }
}

TEST_F(Breakables, AGrenadeBlowsOnItsFirstTouchOrAfterFiveSeconds) {
    // Dropped: it blows as it lands, long before 5 s.
    auto* soldier = Place<game::LinhGacKG>("LinhGacKG", {31, 0, 0});
    // A fall of 1.5 units under gravity 30 takes about 0.32 s, or 16 ticks, so 30 ticks are enough
    // for it to land and blow.
    ln::Ref<ln::GameObject> dropped(Place("LuuDan", {30, 1.5f, 0}));
    Tick(30);
    EXPECT_FALSE(Alive(dropped));
    EXPECT_TRUE(soldier->EnemyDead);
    EXPECT_TRUE(fx_->DemonFireParticle->isPlaying()) << "the fire blast";

    // Floating free it waits its 5 s.
    ln::GameObject* floating = Place("LuuDan", {60, 10, 0});
    // With no gravity, 10 units up and 30 units from the first grenade, it touches nothing, so
    // only its own timer can set it off.
    floating->GetComponent<ln::Rigidbody2D>()->SetGravityScale(0.0f);
    ln::Ref<ln::GameObject> ref(floating);
    const float t0 = ln::Time::time();
    Until(t0 + 4.95f);
    EXPECT_TRUE(Alive(ref));
    Until(t0 + 5.05f);
    EXPECT_FALSE(Alive(ref));
}

}  // namespace
