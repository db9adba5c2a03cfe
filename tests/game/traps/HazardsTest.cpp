// The traps that kill, on their shipped prefabs, driven by the clock and by a stand-in ninja that
// walks into them: when each one's hazard collider, ray or line exists in its cycle, its sleep
// window, and the edge rules of the sprung traps, the electric traps, the poison spouts, the
// falling ice and the chasing wall. (Which death each one gives is TrapDeathsTest's.)
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Message.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/CameraShake.h"
#include "game/traps/TrapsFixture.h"
#include "game/traps/hazards/BangRoi.h"
#include "game/traps/hazards/CotPhunDoc.h"
#include "game/traps/hazards/CotPhunDocSole.h"
#include "game/traps/hazards/IceEffMoveScript.h"
#include "game/traps/hazards/Trap1.h"
#include "game/traps/hazards/Trap2.h"
#include "game/traps/hazards/Trap3.h"
#include "game/traps/hazards/Trap6.h"
#include "game/traps/hazards/Trap7.h"
#include "game/traps/hazards/TrapMay.h"
#include "game/traps/hazards/TrapSet.h"
#include "game/traps/hazards/TrapWallDead.h"
#include "game/traps/hazards/TrapWallDeadMover.h"
#include "game/traps/hazards/trapQuy.h"

namespace {

using ln::Vec3;

std::string StateOf(const ln::Animator* a) { return a ? std::string(a->GetCurrentStateInfo().name) : std::string("<none>"); }

int ActiveWithTag(const char* tag) { return static_cast<int>(ln::GameObject::FindGameObjectsWithTag(tag).size()); }

class Hazards : public lntest::TrapsTest {
protected:
    // The stand-in ninja on the floor at x (a dynamic body: static trigger zones see him).
    game::NinjaMovementScript* NinjaAt(float x) { return Ninja({x, 0, 0}, true); }
    static void MoveTo(game::NinjaMovementScript* n, float x, float y = 0.0f) { n->transform().SetPosition({x, y, 0}); }
};

// ---- sprung traps ----

TEST_F(Hazards, Trap1SpringsOnEveryStepButRaisesItsSpikesOnlyOnce) {
    auto* trap = Place<game::Trap1>("Trap1", {10, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(4);
    Tick(5);
    ln::BoxCollider2D* spikes = trap->hitBox.get();
    ASSERT_NE(spikes, nullptr);
    EXPECT_FALSE(spikes->enabled()) << "hidden until sprung";
    EXPECT_EQ(StateOf(trap->figureAnim.get()), "Hidden");

    // A body that is not the ninja does not spring it.
    ln::GameObject* crate = Block("Crate", {10, 0.5f}, {0.5f, 0.5f});
    crate->AddComponent<ln::Rigidbody2D>();
    Tick(3);
    EXPECT_FALSE(trap->isStart);
    ln::Destroy(crate);

    MoveTo(n, 9.2f);
    Tick(2);
    EXPECT_TRUE(trap->isStart);
    EXPECT_TRUE(spikes->enabled()) << "the hazard collider is on from the step the ninja entered";
    EXPECT_EQ(StateOf(trap->anim.get()), "Action");
    EXPECT_EQ(StateOf(trap->figureAnim.get()), "Up");
    EXPECT_EQ(Plays("trap_spike_1"), 1) << "the strike frame's sound";
    EXPECT_TRUE(trap->Dust->isPlaying());

    // Out and in again: the plate clacks again, the spikes stay up and stay on.
    MoveTo(n, 4);
    Tick(30);
    EXPECT_EQ(StateOf(trap->anim.get()), "Idle");
    MoveTo(n, 8.9f, 0.0f);
    Tick(2);
    EXPECT_EQ(StateOf(trap->anim.get()), "Action");
    EXPECT_EQ(Plays("trap_spike_1"), 2);
    EXPECT_EQ(StateOf(trap->figureAnim.get()), "Up");
    EXPECT_TRUE(spikes->enabled());
}

TEST_F(Hazards, Trap2DropsItsRocksWhichFallThroughAKillZoneAndGoesFiveSecondsLater) {
    ln::GameObject* zone = Place("Trap2", {10, 0, 0});
    ln::Ref<ln::GameObject> zoneRef(zone);
    ln::GameObject* rocks = Child(zone, "Rocks");
    ln::GameObject* rock = Child(zone, "Rocks/Rock0");
    // The pit's kill zone under the first rock.
    Place("KillZone", {rock->transform().position().x, 3.0f, 0});
    game::NinjaMovementScript* n = NinjaAt(4);
    Tick(10);
    EXPECT_FALSE(rocks->activeSelf());

    MoveTo(n, 10);
    Tick(1);
    const float sprung = ln::Time::time();
    EXPECT_TRUE(rocks->activeSelf()) << "released";
    EXPECT_EQ(Plays("rock_fall_1"), 3) << "each rock rumbles as it falls";
    const float y0 = rock->transform().position().y;
    Tick(10);
    EXPECT_LT(rock->transform().position().y, y0 - 0.2f) << "falling";

    // On the kill zone the rock turns into a trigger and falls on through.
    ln::Ref<ln::GameObject> rockRef(rock);
    auto* collider = rock->GetComponent<ln::Collider2D>();
    for (int i = 0; i < 200 && !collider->isTrigger(); ++i) Tick();
    ASSERT_TRUE(collider->isTrigger());
    EXPECT_FALSE(rock->GetComponent<ln::AudioSource>()->isPlaying());
    const float landed = ln::Time::time();
    Tick(20);
    EXPECT_LT(rock->transform().position().y, 2.5f) << "through the kill zone";
    Until(landed + 0.95f);
    EXPECT_TRUE(Alive(rockRef));
    Until(landed + 1.05f);
    EXPECT_FALSE(Alive(rockRef)) << "removed 1 s after it met the kill zone";

    Until(sprung + 4.9f);
    EXPECT_TRUE(Alive(zoneRef));
    Until(sprung + 5.05f);
    EXPECT_FALSE(Alive(zoneRef)) << "the zone goes 5 s after it released its rocks";
}

TEST_F(Hazards, Trap3RunsItsLoopOnlyWithinTwentyUnitsAndStartsItOnce) {
    struct Case {
        float dx;
        bool plays;
    };
    const Case cases[] = {{0, true}, {20.0f, true}, {-20.0f, true}, {20.5f, false}, {-21.0f, false}};
    auto* saw = Place<game::Trap3>("Trap3", {0, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(50);
    Tick(2);
    ln::AudioSource* loop = saw->trap3AudioSource.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        MoveTo(n, c.dx, 3.0f);
        Tick(2);
        EXPECT_EQ(loop->isPlaying(), c.plays);
    }
    // Near him for half a second: one start, not one a frame.
    MoveTo(n, 50);
    Tick(2);
    const int before = Plays("trap_saw_loop");
    MoveTo(n, 5, 3.0f);
    Tick(25);
    EXPECT_EQ(Plays("trap_saw_loop"), before + 1);
}

// Trap6's flames and Trap7's raised zone in the cycle of their animations (a burst 1.6 s / 1.7 s
// into each 3 s cycle), and only within 20 units of the ninja for Trap6's copies.
TEST_F(Hazards, FireTrapsBurnInTheirWindowAndOnlyNearTheNinja) {
    struct Sample {
        float t;
        int flames;         // Trap6's flame copies alive (TrapLua, active)
        bool ventZoneUp;    // Trap7's burning zone raised into the jet
        bool ventJet;       // Trap7's flame effect playing
    };
    // The totem stands at 0, the vent at 40; the ninja stands between them at 20, within 20 of both.
    const Sample timeline[] = {{1.5f, 0, false, false}, {1.65f, 2, false, false}, {1.85f, 2, true, true},
                               {2.5f, 2, true, true},   {2.75f, 0, true, false},  {2.95f, 0, false, false},
                               {4.65f, 2, false, false}, {4.9f, 2, true, true}};
    const float t0 = ln::Time::time();
    auto* totem = Place<game::Trap6>("Trap6", {0, 0, 0});
    auto* vent = Place<game::Trap7>("Trap7", {40, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(20);
    n->transform().SetPosition({20, 6, 0});  // well above both, out of their reach
    n->GetComponent<ln::Rigidbody2D>()->SetBodyType(ln::RigidbodyType2D::Kinematic);
    ln::GameObject* zone = Child(&vent->gameObject(), "Flame");
    for (const Sample& s : timeline) {
        SCOPED_TRACE(s.t);
        Until(t0 + s.t);
        // The vent's zone is always there, in the ground or in the jet.
        EXPECT_EQ(ActiveWithTag("TrapLua") - 1, s.flames) << "flame copies";
        EXPECT_EQ(zone->transform().localPosition().y > -1.0f, s.ventZoneUp);
        EXPECT_EQ(vent->TiaLua->isPlaying(), s.ventJet);
    }
    EXPECT_EQ(Plays("trap_fire_1"), 4) << "two bursts each, each with its roar";

    // One unit farther and neither bursts: no copies, no jet, the roar stopped.
    MoveTo(n, 61, 6);
    const float t1 = ln::Time::time();
    auto* far = Place<game::Trap6>("Trap6", {82, 0, 0});  // 21 from the ninja
    const int fires = Plays("trap_fire_1");
    Until(t1 + 2.0f);
    EXPECT_EQ(ActiveWithTag("TrapLua"), 1) << "only the vent's zone, moved by its clip";
    EXPECT_EQ(Plays("trap_fire_1"), fires) << "the vent at 40 is 21 away too";
    EXPECT_FALSE(far->trap6AudioSource->isPlaying());
    (void)totem;
}

TEST_F(Hazards, AShurikenDisarmsTheDemonTotemForGood) {
    auto* totem = Place<game::trapQuy>("TrapQuy", {10, 0, 0});
    Tick(2);
    ASSERT_TRUE(totem->hitBox->enabled());
    EXPECT_EQ(ln::SendMessage(&totem->gameObject(), "Hit", ln::Vec2{9.6f, 1.0f}), 1);
    EXPECT_FALSE(totem->hitBox->enabled());
    Tick(2);
    EXPECT_EQ(StateOf(totem->anim.get()), "Die");
    Tick(60);
    EXPECT_EQ(StateOf(totem->anim.get()), "Gone");
    EXPECT_FALSE(totem->hitBox->enabled());
}

// ---- electric traps ----

// The cloud hangs 6 above the ground; its animation starts after `delay` (0.5 s) and each 3.2 s
// cycle strikes from 2.0 to 2.8 s.
TEST_F(Hazards, TheStormCloudStrikesInItsWindowOnlyWithinTwentyUnits) {
    struct Case {
        float dx;       // the ninja's x from the cloud's
        bool danger;    // the strike counts
        bool dies;      // the ray meets him
    };
    const Case cases[] = {{0, true, true}, {20.0f, true, false}, {-20.0f, true, false}, {21.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        TearDown();
        SetUp();
        const float t0 = ln::Time::time();
        auto* cloud = Place<game::TrapMay>("TrapMay", {0, 6, 0});
        game::NinjaMovementScript* n = NinjaAt(c.dx);
        Tick(1);
        EXPECT_FALSE(cloud->anim->enabled()) << "waiting its delay";
        Until(t0 + 0.45f);
        EXPECT_FALSE(cloud->anim->enabled());
        Until(t0 + 0.55f);
        EXPECT_TRUE(cloud->anim->enabled());
        Until(t0 + 0.5f + 1.95f);
        EXPECT_FALSE(cloud->danger);
        EXPECT_FALSE(n->isDieing);
        Until(t0 + 0.5f + 2.1f);
        EXPECT_EQ(cloud->danger, c.danger);
        EXPECT_EQ(n->isDieing, c.dies);
        EXPECT_EQ(Plays("trap_zap_1"), c.danger ? 1 : 0) << "the electric cue";
        Until(t0 + 0.5f + 2.75f);
        EXPECT_EQ(cloud->danger, c.danger);
        Until(t0 + 0.5f + 2.85f);
        EXPECT_FALSE(cloud->danger) << "the strike ends";
        Until(t0 + 0.5f + 3.2f + 2.1f);
        EXPECT_EQ(cloud->danger, c.danger) << "the next cycle";
    }
}

TEST_F(Hazards, TheStormCloudsRayHitsOnlyWhatItMeetsFirst) {
    const float t0 = ln::Time::time();
    Place<game::TrapMay>("TrapMay", {0, 6, 0});
    game::NinjaMovementScript* n = NinjaAt(0);
    Block("Roof", {0, 3}, {2, 0.3f}, "Ground", kGround);
    Until(t0 + 0.5f + 2.7f);
    EXPECT_FALSE(n->isDieing) << "sheltered";
}

TEST_F(Hazards, ElectricTrapsWithoutANinjaRemoveThemselves) {
    ln::Ref<ln::GameObject> cloud(Place("TrapMay", {0, 6, 0}));
    ln::Ref<ln::GameObject> beam(Place("TrapSet", {10, 0, 0}));
    Tick(2);
    EXPECT_FALSE(Alive(cloud));
    EXPECT_FALSE(Alive(beam));
}

// The beam between the posts' bulbs, 1.04 above the ground, is live from 1.3 to 2.3 s of each
// 2.6 s cycle; its cycle runs only while the ninja is within 23 units.
TEST_F(Hazards, TheLightningBeamIsLiveInItsWindowAndSleepsBeyondTwentyThreeUnits) {
    const float t0 = ln::Time::time();
    auto* beam = Place<game::TrapSet>("TrapSet", {0, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(10);
    Until(t0 + 1.25f);
    EXPECT_FALSE(beam->danger);
    Until(t0 + 1.35f);
    EXPECT_TRUE(beam->danger);
    Until(t0 + 2.25f);
    EXPECT_TRUE(beam->danger);
    Until(t0 + 2.35f);
    EXPECT_FALSE(beam->danger);

    // Beyond 23 the cycle stands; back within, it runs on from where it stood.
    const struct {
        float x;
        bool active;
    } window[] = {{23.0f, true}, {-23.0f, true}, {23.5f, false}, {22.0f, true}};
    for (const auto& w : window) {
        SCOPED_TRACE(w.x);
        MoveTo(n, w.x, 4.0f);
        Tick(1);
        EXPECT_EQ(beam->active, w.active);
        EXPECT_EQ(beam->anim->enabled(), w.active);
    }
    MoveTo(n, 30, 4.0f);
    Tick(1);
    const float stood = beam->anim->GetCurrentStateInfo().normalizedTime;
    Tick(50);
    EXPECT_EQ(beam->anim->GetCurrentStateInfo().normalizedTime, stood);
}

TEST_F(Hazards, TheBeamElectrocutesWhatItCrossesOnItsLayersOnly) {
    struct Case {
        float feet;  // the ninja's feet above the ground
        int layer;
        bool dies;
    };
    const Case cases[] = {{0.0f, kPlayer, true}, {0.0f, kDisguise, true}, {1.2f, kPlayer, false}, {0.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.feet) + " layer " + std::to_string(c.layer));
        TearDown();
        SetUp();
        const float t0 = ln::Time::time();
        Place<game::TrapSet>("TrapSet", {0, 0, 0});
        game::NinjaMovementScript* n = Ninja({0.5f, c.feet, 0});  // kinematic: he stays at that height
        n->gameObject().SetLayer(c.layer);
        Until(t0 + 1.2f);
        EXPECT_FALSE(n->isDieing) << "the beam is dark";
        Until(t0 + 1.45f);
        EXPECT_EQ(n->isDieing, c.dies);
    }
}

// ---- poison ----

TEST_F(Hazards, ABlockOverTheSpoutsMouthPlugsItInTheSameFrame) {
    auto* spout = Place<game::CotPhunDoc>("CotPhunDoc", {0, 0, 0});
    Tick(1);
    ln::GameObject* stream = &spout->DocRoi->gameObject();
    ln::GameObject* overflow = &spout->DocTran->gameObject();
    EXPECT_TRUE(stream->activeSelf());
    EXPECT_FALSE(overflow->activeSelf()) << "hidden at set-up";
    EXPECT_FALSE(spout->bichan);

    struct Case {
        float y;     // the block's centre
        int layer;
        bool plugs;
    };
    const Case cases[] = {{0.4f, 0, true}, {1.9f, kGround, true}, {2.6f, 0, false}, {0.5f, kPlayer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ln::GameObject* block = Block("Block", {0.1f, c.y}, {0.9f, 0.4f}, "Untagged", c.layer);
        spout->Update();  // this frame's decision, before anything else runs
        EXPECT_EQ(spout->bichan, c.plugs);
        EXPECT_EQ(stream->activeSelf(), !c.plugs);
        EXPECT_EQ(overflow->activeSelf(), c.plugs);
        ln::Destroy(block);
        Tick(1);
        EXPECT_FALSE(spout->bichan) << "clear again: it flows";
        EXPECT_TRUE(stream->activeSelf());
        EXPECT_FALSE(overflow->activeSelf());
    }
}

TEST_F(Hazards, TheAlternatingJetSpraysAndPausesAndItsPoisonLags) {
    struct Sample {
        float t;
        bool jet, poison;
    };
    // phunTime 1.5, delayt 0.2: spraying [0, 1.5), poisonous [0.2, 1.7), and so on every 3 s.
    const Sample first[] = {{0.1f, true, false}, {0.3f, true, true},   {1.45f, true, true}, {1.6f, false, true},
                            {1.8f, false, false}, {3.1f, true, false}, {3.3f, true, true}};
    // With PhunSau the same, one phase (1.5 s) late.
    const Sample late[] = {{0.1f, false, false}, {1.4f, false, false}, {1.6f, true, false},
                           {1.8f, true, true},   {3.1f, false, true},  {3.3f, false, false}};
    for (bool phunSau : {false, true}) {
        SCOPED_TRACE(phunSau ? "PhunSau" : "first");
        TearDown();
        SetUp();
        const float t0 = ln::Time::time();
        auto* jet = Place<game::CotPhunDocSole>("CotPhunDocSole", {0, 0, 0});
        jet->PhunSau = phunSau;
        for (const Sample& s : phunSau ? std::vector<Sample>(std::begin(late), std::end(late))
                                       : std::vector<Sample>(std::begin(first), std::end(first))) {
            SCOPED_TRACE(s.t);
            Until(t0 + s.t);
            EXPECT_EQ(jet->PhunPart->isPlaying(), s.jet);
            EXPECT_EQ(jet->DocSat->activeSelf(), s.poison);
        }
    }
}

// ---- falling ice ----

class FallingIce : public Hazards {
protected:
    void SetUp() override {
        Hazards::SetUp();
        ln::Screen::SetSize(1280, 720);
        ln::GameObject* cam = ln::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 5, -10});
        cam->AddComponent<ln::Camera>()->orthographicSize = 5.0f;
        shake = cam->AddComponent<game::CameraShake>();
    }
    static constexpr float kViewHalfWidth = 5.0f * 1280.0f / 720.0f;
    game::CameraShake* shake = nullptr;
};

TEST_F(FallingIce, SevenShardsOnceAimedFiveToFourteenAheadOfWhereHeEntered) {
    auto* ice = Place<game::BangRoi>("BangRoi", {0, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(-3);
    Tick(2);
    ASSERT_EQ(ice->iceEffList.size(), 7u);
    for (const auto& s : ice->iceEffList) EXPECT_FALSE(s->activeSelf()) << "the pool waits switched off";
    ln::GameObject* trigger = Child(&ice->gameObject(), "Trigger");

    MoveTo(n, 0);
    Tick(2);
    const float entered = ln::Time::time();
    const float entryX = n->transform().position().x;
    EXPECT_FALSE(trigger->GetComponent<ln::BoxCollider2D>()->enabled()) << "it fires once";
    EXPECT_NEAR(ice->posPlayer.x, entryX, 1e-4f);
    MoveTo(n, 30);  // he runs on: the shards still aim at where he entered

    std::vector<float> launches{entered};
    std::vector<float> aims{ice->targetRotate.x};
    int seen = ice->index;
    while (ln::Time::time() < entered + 10.0f) {
        Tick();
        if (ice->index != seen) {
            seen = ice->index;
            launches.push_back(ln::Time::time());
            aims.push_back(ice->targetRotate.x);
        }
    }
    ASSERT_EQ(launches.size(), 7u) << "seven shards";
    for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], 1.2f, 0.021f);
    for (float x : aims) {
        const float ahead = x - entryX;
        EXPECT_GE(ahead, 5.0f);
        EXPECT_LE(ahead, 14.0f);
        EXPECT_EQ(ahead, std::round(ahead)) << "a whole number of units";
    }
    // Back through the zone: nothing more falls.
    MoveTo(n, -3);
    Tick(5);
    MoveTo(n, 0);
    Tick(100);
    EXPECT_EQ(ice->index, 7);
}

TEST_F(FallingIce, AimsCoverEveryWholeOffsetFromFiveToFourteen) {
    auto* ice = Place<game::BangRoi>("BangRoi", {0, 0, 0});
    Tick(1);
    ice->posPlayer = {3, 2, 0};
    std::set<int> offsets;
    for (int i = 0; i < 400; ++i) {
        ice->PlayEff();
        offsets.insert(static_cast<int>(std::lround(ice->targetRotate.x - 3.0f)));
    }
    EXPECT_EQ(offsets, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(FallingIce, AShardStartsAboveTheViewFliesThroughItsAimAndComesBackAfterFiveSeconds) {
    auto* ice = Place<game::BangRoi>("BangRoi", {0, 0, 0});
    Tick(1);
    const Vec3 start = ice->RandomPosBangRoi();
    EXPECT_NEAR(start.x, kViewHalfWidth, 1e-3f) << "the view's right edge";
    EXPECT_NEAR(start.y, 5.0f + 5.0f + 5.0f, 1e-3f) << "its top, plus 5";

    game::IceEffMoveScript* shard = ice->GetIceEff();
    const Vec3 aim{2, 0, 0};
    shard->SetTarget(start, aim);
    shard->gameObject().SetActive(true);
    const float launched = ln::Time::time();
    Tick(25);
    const Vec3 p = shard->transform().position();
    const ln::Vec2 along = ln::Vec2{aim.x - start.x, aim.y - start.y}.Normalized();
    const ln::Vec2 off{p.x - start.x, p.y - start.y};
    EXPECT_NEAR(off.x * along.y - off.y * along.x, 0.0f, 0.02f) << "on the line through the aim";
    EXPECT_NEAR(off.x * along.x + off.y * along.y, shard->speed * 0.5f, 0.3f) << "at its speed";

    // Through the floor (tagged Ground) it flies on; 5 s after launch it goes off and home.
    Until(launched + 4.95f);
    EXPECT_TRUE(shard->gameObject().activeSelf());
    Until(launched + 5.05f);
    EXPECT_FALSE(shard->gameObject().activeSelf());
    EXPECT_EQ(shard->transform().position(), start);
}

TEST_F(FallingIce, AShardShattersOnTheNinjaOrAWallAndShakesTheCamera) {
    struct Case {
        const char* what;
        bool dashing;
        bool shatters, kills;
    };
    const Case cases[] = {{"ninja", false, true, true}, {"ninja", true, true, false}, {"Wall", false, true, false},
                          {"Ground", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.dashing ? " dashing" : ""));
        TearDown();
        SetUp();
        auto* ice = Place<game::BangRoi>("BangRoi", {-20, 0, 0});
        game::NinjaMovementScript* n = NinjaAt(40);
        n->dashing = c.dashing;
        if (std::string(c.what) == "ninja") MoveTo(n, 6);
        else Block("Target", {6, 1}, {1, 2}, c.what, kGround);
        Tick(2);
        game::IceEffMoveScript* shard = ice->GetIceEff();
        shard->SetTarget({0, 0.8f, 0}, {10, 0.8f, 0});
        shard->gameObject().SetActive(true);
        Tick(30);  // 7.8 units at 13 a second: past x 6
        EXPECT_EQ(!shard->gameObject().activeSelf(), c.shatters);
        EXPECT_EQ(n->isDieing, c.kills);
        if (!c.shatters) continue;
        ln::GameObject* impact = ln::GameObject::Find("Impact(Clone)");
        ASSERT_NE(impact, nullptr) << "the impact effect";
        EXPECT_LT(std::fabs(impact->transform().position().x - 5.5f), 0.45f) << "at the near side of what it hit";
        EXPECT_EQ(Plays("ice_shatter_1"), 1);
        EXPECT_EQ(shard->transform().position(), (Vec3{0, 0.8f, 0})) << "home again";
        Tick(10);
        EXPECT_GT(shake->shaking(), 0) << "the camera shakes after 0.1 s";
        ln::Ref<ln::GameObject> impactRef(impact);
        Tick(45);
        EXPECT_FALSE(Alive(impactRef)) << "gone when its particles are done (0.9 s)";
    }
}

TEST_F(FallingIce, ASmallPoolReusesItsShardsInTurn) {
    // As a level's property sets it, before the set-up.
    const nlohmann::json placed = {{"prefab", "BangRoi"}, {"overrides", {{{"path", ""}, {"type", "BangRoi"}, {"fields", {{"maxPool", 3}}}}}}};
    std::string err;
    ln::GameObject* o = ln::Prefabs::InstantiateJson(placed, "test", nullptr, &err);
    ASSERT_NE(o, nullptr) << err;
    auto* ice = o->GetComponent<game::BangRoi>();
    Tick(1);
    ASSERT_EQ(ice->iceEffList.size(), 3u);
    std::vector<game::IceEffMoveScript*> order;
    for (int i = 0; i < 7; ++i) order.push_back(ice->GetIceEff());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i % 3)]);
    EXPECT_NE(order[0], order[1]);
}

// ---- the death wall ----

TEST_F(Hazards, TheDeathWallChasesTheNinjaAndStopsAtItsEnd) {
    auto* wall = Place<game::TrapWallDead>("TrapWallDead", {0, 0, 0});
    auto* mover = wall->GetComponent<game::TrapWallDeadMover>();
    mover->stopAt = Marker("ChaseEnd", 60);
    game::NinjaMovementScript* n = NinjaAt(15);
    Tick(1);
    EXPECT_EQ(wall->ninja.get(), n) << "taken by his tag";
    Tick(50);
    EXPECT_NEAR(wall->transform().position().x, 3.5f, 0.1f) << "3.5 units a second";

    // He runs more than 30 ahead: 0.5 s later it is 25 behind him.
    MoveTo(n, 40);
    Tick(1);
    ASSERT_TRUE(wall->playerDie);
    Tick(20);
    EXPECT_TRUE(wall->playerDie);
    EXPECT_LT(wall->transform().position().x, 10.0f) << "not yet";
    Tick(6);
    EXPECT_FALSE(wall->playerDie);
    EXPECT_NEAR(wall->transform().position().x, 40.0f - 25.0f, 0.1f);

    // It chases on and stops at its end; put back behind it, it chases again.
    MoveTo(n, 70);
    for (int i = 0; i < 800; ++i) Tick();
    EXPECT_TRUE(mover->stopped);
    EXPECT_EQ(wall->transform().position().x, 60.0f);
    wall->transform().SetPosition({50, 0, 0});
    Tick(10);
    EXPECT_FALSE(mover->stopped);
    EXPECT_GT(wall->transform().position().x, 50.5f);
}

TEST_F(Hazards, TheDeathWallKillsThroughTheShieldGrindsOnAndComesBackBehindHimFiveSecondsLater) {
    auto* wall = Place<game::TrapWallDead>("TrapWallDead", {0, 0, 0});
    game::NinjaMovementScript* n = NinjaAt(4);
    n->BVed = true;
    n->ActiveCheckpoint = {-12, 0, 0};
    for (int i = 0; i < 100 && !n->isDieing; ++i) Tick();
    ASSERT_TRUE(n->isDieing) << "reached";
    const float died = ln::Time::time();
    EXPECT_NEAR(wall->transform().position().x, 4.0f - 0.3f, 0.15f) << "its front reached his near side";
    Tick(1);
    EXPECT_TRUE(wall->playerDie);
    // It grinds on while he is away, off the spot where he fell.
    Until(died + 3.0f);
    EXPECT_GT(wall->transform().position().x, 4.0f + 3.5f * 2.5f);
    while (wall->playerDie) Tick();
    EXPECT_NEAR(ln::Time::time() - died, 5.0f, 0.03f);
    // By then he is back at his checkpoint (his rebirth at 3 s).
    EXPECT_NEAR(wall->transform().position().x, n->transform().position().x - 25.0f, 0.01f);
    EXPECT_NEAR(n->transform().position().x, -12.0f, 0.1f);
}

}  // namespace
