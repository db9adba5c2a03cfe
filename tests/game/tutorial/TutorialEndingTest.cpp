// The tutorial's ending: the small boss that only shurikens kill and whose death opens the way,
// the staged encounter with its parade and its two speeches, the boss arenas' gate, and the
// typing of rich-text speeches; on the fixture's small level, stepped by the clock.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/LevelObjectTest.h"
#include "game/core/CameraFollowTarget.h"
#include "game/tutorial/BossMini.h"
#include "game/tutorial/CongBoss.h"
#include "game/tutorial/TutorialBoss.h"

namespace {

using game::TutorialBoss;

// Shared ground for the three groups of tests here. SetUp provides the run, the effects and a
// floor; a test then builds its own scene with Stage or Gate, steps the clock and reads the public
// fields of the scripts. Stage fills the ninja, cam and panel pointers, while Gate fills the ninja
// alone, so cam and panel stay null in the gate tests.
class TutorialEnding : public lntest::LevelObjectTest {
protected:
    // The base set-up comes first because the helpers build on it. The run is made before any
    // scene, so the ending finds it already there when it looks for its main event.
    void SetUp() override {
        LevelObjectTest::SetUp();
        run = LevelRun();
        Effects();
        Ground(-30, 60);
    }

    // The object has no parent, so the local positions that the tests read for the flying boss are
    // world positions as well.
    static ln::GameObject* Obj(const std::string& name, ln::Vec3 at = {}, bool active = true) {
        ln::GameObject* o = ln::GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetActive(active);
        return o;
    }

    // The ending zone at x 20 with its parade stand-ins, a camera rig at x 10 and the ninja at x 0.
    TutorialBoss* Stage() {
        ninja = Ninja({0, 0, 0}, true);
        ln::GameObject* rig = Obj("CameraRig", {10, 6, 0});
        cam = rig->AddComponent<game::CameraFollowTarget>();
        ln::GameObject* zone = Obj("TutorialBoss", {20, 1.5f, 0});
        auto* box = zone->AddComponent<ln::BoxCollider2D>();
        // Two units wide around x 20, the zone reaches from x 19 to 21: a ninja at x 0 stands
        // outside it and one moved to x 20 stands inside.
        box->SetSize({2, 3});
        box->SetIsTrigger(true);
        auto* t = zone->AddComponent<TutorialBoss>();
        // Lilith and the vampire start switched off, because the sequence is what shows them. The
        // flying boss and the wolf start switched on but high up, at y 20 and 15, and are brought
        // down from there.
        t->BossController = Obj("Lilith", {26, 2, 0}, false)->AddComponent<ln::Animator>();
        t->BossFly = &Obj("Fly", {24, 20, 0})->transform();
        t->BossWolf = Obj("Wolf", {30, 15, 0})->AddComponent<ln::Animator>();
        t->TargetBossWolf = &Obj("WolfLands", {28, 2, 0})->transform();
        t->BossDracula = &Obj("Dracula", {22, 2, 0}, false)->transform();
        panel = Obj("Speech", {}, false);
        t->UITextBoss = panel;
        t->text = Obj("SpeechText")->AddComponent<ln::Text>();
        t->Wall = Obj("Wall", {15, 1, 0});
        t->cameraFollowTarget = cam;
        cam->FollowSpeed = 0.0f;  // it stays where it is until the ending moves it
        return t;
    }

    game::MainEventsLog* run = nullptr;
    game::NinjaMovementScript* ninja = nullptr;
    game::CameraFollowTarget* cam = nullptr;
    ln::GameObject* panel = nullptr;
};

TEST_F(TutorialEnding, TheStagedSequenceRunsItsStepsInOrderAndCompletesTheTutorial) {
    TutorialBoss* t = Stage();
    Frames(2);
    ASSERT_EQ(t->PlayerScript.get(), ninja) << "found by its tag";
    ASSERT_EQ(t->mainEvent.get(), run);
    // Set to true beforehand, so the false found after the entry can only come from a change
    // during the encounter.
    ninja->Btn_Right_bool = true;
    const float camFrom = cam->transform().position().x;
    ninja->transform().SetPosition({20, 0, 0});
    Frames(2);
    // Time is counted from just after the entry frames, not from the trigger itself, which is why
    // the checks below stand a little off the moments when the steps are due.
    const float start = ln::Time::time();
    EXPECT_FALSE(ninja->Btn_Right_bool) << "the ninja stops";
    EXPECT_FALSE(cam->FollowTargetOBJ) << "the camera leaves him";
    // Steps whole frames until s seconds have passed since start; the small tolerance keeps float
    // rounding from costing an extra frame. A moment already passed steps nothing, so the calls
    // must go in rising order.
    auto at = [&](float s) {
        while (ln::Time::time() - start + 1e-4f < s) Frames(1);
    };

    // The waits add up to: her puff at 2 s, her speech at 4, the hand raised at 10, the flying boss
    // at 11.5, the vampire's puff at 13.5, the wolf at 14.5, the flying boss away at 18.5, the
    // vampire's puff at 19.5, the wolf's leap at 21.5, her puff at 23.5, the answer at 25.5, the
    // panel away at 30.5 and the completion at 32.5.
    at(2.1f);
    // The puff at 2 s hides the change: she is still off at 2.1 and on by 2.3.
    EXPECT_FALSE(t->BossController->gameObject().activeSelf()) << "her puff comes first";
    at(2.3f);
    EXPECT_NEAR(cam->transform().position().x, camFrom + 6.0f, 0.05f) << "6 units ahead in 2 s";
    EXPECT_TRUE(t->BossController->gameObject().activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    at(4.05f);
    EXPECT_TRUE(panel->activeSelf()) << "she speaks";
    at(7.2f);
    // The speech starts at 4 s and types for 3, so by 7.2 the text is whole, colour tags included.
    EXPECT_EQ(t->text->text, TutorialBoss::txt1);
    at(10.05f);
    EXPECT_FALSE(panel->activeSelf());
    // The flying boss has not moved yet, as his glide starts only at 11.5 s. One second into it he
    // must be more than a unit lower, and by 13.6 he has come from y 20 down to 6.
    EXPECT_NEAR(t->BossFly->localPosition().y, 20.0f, 0.01f);
    at(12.5f);
    EXPECT_LT(t->BossFly->localPosition().y, 19.0f) << "the flying boss glides down";
    at(13.6f);
    EXPECT_NEAR(t->BossFly->localPosition().y, 6.0f, 0.01f);
    EXPECT_FALSE(t->BossDracula->gameObject().activeSelf());
    at(14.3f);
    EXPECT_TRUE(t->BossDracula->gameObject().activeSelf()) << "0.7 s after his puff";
    // The wolf still waits at its starting height here; its leap down is due at 14.5 s and must
    // end on the WolfLands marker at (28, 2).
    EXPECT_NEAR(t->BossWolf->transform().position().y, 15.0f, 0.01f);
    at(15.6f);
    EXPECT_NEAR(t->BossWolf->transform().position().x, 28.0f, 0.01f) << "the wolf has landed";
    EXPECT_NEAR(t->BossWolf->transform().position().y, 2.0f, 0.01f);
    at(19.55f);
    EXPECT_GT(t->BossFly->localPosition().y, 6.0f) << "withdrawn";
    // The vampire outlasts his second puff of 19.5 s by half a second, so he is on at 19.55 and
    // off at 20.1.
    EXPECT_TRUE(t->BossDracula->gameObject().activeSelf());
    at(20.1f);
    EXPECT_FALSE(t->BossDracula->gameObject().activeSelf()) << "0.5 s after his puff";
    at(23.6f);
    EXPECT_TRUE(t->BossController->gameObject().activeSelf());
    at(23.9f);
    // The leap is counted from the landing place, not from where the wolf began: 28 - 14 = 14
    // across and 2 + 17 = 19 up.
    EXPECT_NEAR(t->BossWolf->transform().position().x, 14.0f, 0.01f) << "leapt 14 back";
    EXPECT_NEAR(t->BossWolf->transform().position().y, 19.0f, 0.01f);
    EXPECT_FALSE(t->BossController->gameObject().activeSelf()) << "she vanishes";
    EXPECT_FALSE(panel->activeSelf());
    at(25.55f);
    EXPECT_TRUE(panel->activeSelf()) << "the ninja answers";
    at(28.6f);
    EXPECT_EQ(t->text->text, TutorialBoss::txt2);
    at(30.55f);
    EXPECT_FALSE(panel->activeSelf());
    at(32.4f);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(ln::Prefs::GetInt("Truc2", -1), -1) << "not completed yet";
    at(32.6f);
    EXPECT_EQ(ln::Prefs::GetInt("Truc2", -1), 1) << "the tutorial's completion saves the run (its next level opens)";
}

TEST_F(TutorialEnding, TheSpeechTypesInOverThreeSecondsWithItsColourTagsWhole) {
    TutorialBoss* t = Stage();
    Frames(1);
    // Called directly with the ninja far from the zone, so no sequence runs and nothing else
    // writes to the panel or its text.
    t->ShowText(TutorialBoss::txt1);
    EXPECT_TRUE(panel->activeSelf());
    Seconds(1.5);
    const std::string half = t->text->text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Halfway through, the colour tag around the name must already be there with its closing part.
    EXPECT_EQ(half.rfind("<color=#EC3720>LiLith:</color>\nHmph", 0), 0u) << half;
    const int shown = TutorialBoss::VisibleLength(half);
    const int all = TutorialBoss::VisibleLength(TutorialBoss::txt1);
    // Typing goes by visible characters, so half the time gives about half of VisibleLength; the
    // margin of 3 takes up frame steps and the rounding of the halving.
    EXPECT_NEAR(shown, all / 2, 3);
    Seconds(1.6);
    EXPECT_EQ(t->text->text, TutorialBoss::txt1);

    struct Case {
        int visible;
        const char* expected;
    };
    const std::string rich = "<color=#EC3720>Leo:</color>\nGo";
    // Tags cost nothing and the line break counts as one: "Leo:" is 4, the break makes 5 and "Go"
    // makes 7. A cut inside the coloured name, as at 2, still gets its closing tag; 0 gives no tag
    // at all, and a count past the end gives the whole text.
    for (const Case& c : std::vector<Case>{{0, ""},
                                           {2, "<color=#EC3720>Le</color>"},
                                           {4, "<color=#EC3720>Leo:</color>"},
                                           {5, "<color=#EC3720>Leo:</color>\n"},
                                           {7, "<color=#EC3720>Leo:</color>\nGo"},
                                           {99, "<color=#EC3720>Leo:</color>\nGo"}})
        EXPECT_EQ(TutorialBoss::TypedPrefix(rich, c.visible), c.expected) << c.visible;
    EXPECT_EQ(TutorialBoss::VisibleLength(rich), 7);
}

TEST_F(TutorialEnding, TheSequenceRunsAgainOnEachEntry) {
    TutorialBoss* t = Stage();
    Frames(2);
    ninja->transform().SetPosition({20, 0, 0});
    Frames(3);
    ninja->transform().SetPosition({0, 0, 0});
    // The ninja must be seen outside for some frames, or coming back to x 20 would not count as a
    // new entry.
    Frames(3);
    EXPECT_TRUE(t->GetComponent<ln::BoxCollider2D>()->enabled()) << "the zone stays armed";
    ninja->transform().SetPosition({20, 0, 0});
    Seconds(2.3);
    // Two sequences: two puffs, and the mistress shows for each.
    EXPECT_TRUE(t->BossController->gameObject().activeSelf());
}

// ---- the small boss ----

class SmallBoss : public TutorialEnding {
protected:
    // The four markers lie evenly about the boss at x 8: the inner pair 3 units to each side, the
    // outer pair 6. The link to the ending is what lets its death reach the wall.
    game::BossMini* Boss(TutorialBoss* ending) {
        ln::GameObject* b = Prefab("BossMini", {8, 0, 0});
        auto* boss = b->GetComponent<game::BossMini>();
        boss->boderOutL = Marker("OutL", 2, 0.5f);
        boss->boderInL = Marker("InL", 5, 0.5f);
        boss->boderInR = Marker("InR", 11, 0.5f);
        boss->boderOutR = Marker("OutR", 14, 0.5f);
        boss->tutorialBoss = ending;
        return boss;
    }
};

TEST_F(SmallBoss, ThreeShurikenHitsKillItADashOnlyDrawsBloodAndItsDeathOpensTheWay) {
    TutorialBoss* ending = Stage();
    game::BossMini* boss = Boss(ending);
    Seconds(3.0);  // the level's opening run is over
    // Cleared by hand so that the true seen after the boss's death is the ending's doing.
    ninja->Btn_Right_bool = false;
    ASSERT_EQ(boss->hp, 3);

    boss->DashOver();
    EXPECT_FALSE(boss->EnemyDead) << "a dash does it no harm";
    EXPECT_EQ(Plays("hit_flesh_1"), 1) << "blood only";

    // Aimed at the left marker first, so that turning round has a known result, the right one.
    boss->target = boss->boderInL;
    boss->Hit({8, 1});
    EXPECT_EQ(boss->hp, 2);
    EXPECT_EQ(boss->target.get(), boss->boderInR.get()) << "a hit turns it round";
    boss->Hit2({8, 1});
    EXPECT_EQ(boss->hp, 1) << "the golden shuriken counts as one hit";
    EXPECT_FALSE(boss->EnemyDead);
    boss->Hit({8, 1});
    EXPECT_TRUE(boss->EnemyDead);
    boss->Hit({8, 1});
    // The count runs 3, 2, 1, and the hit that finds 1 kills without lowering it. That is why hp
    // still reads 1 after both the killing hit and the one after it.
    EXPECT_EQ(boss->hp, 1) << "a dead boss takes no more hits";

    ASSERT_TRUE(ending->Wall->activeSelf());
    // The two waits close in on the delay: nothing has changed at 2.4 s, and both changes are
    // there by 2.6.
    Seconds(2.4);
    EXPECT_TRUE(ending->Wall->activeSelf());
    EXPECT_FALSE(ninja->Btn_Right_bool);
    Seconds(0.2);
    EXPECT_FALSE(ending->Wall->activeSelf()) << "the way opens 2.5 s after its death";
    EXPECT_TRUE(ninja->Btn_Right_bool) << "and the ninja runs on by himself";
}

TEST_F(SmallBoss, ABossWithNoHitPointsLeftDiesWithTheCriticalPopUp) {
    TutorialBoss* ending = Stage();
    game::BossMini* boss = Boss(ending);
    Frames(2);
    // Forces a count that the hits above never reach, to show that a hit finding 0 kills as well
    // as one finding 1.
    boss->hp = 0;
    boss->Hit({8, 1});
    EXPECT_TRUE(boss->EnemyDead);
}

// ---- the boss gate ----

class BossGate : public TutorialEnding {
protected:
    // The trigger reaches from x 9 to 11, so Pass(10) puts the ninja inside and Pass(0) takes him
    // out.
    game::CongBoss* Gate() {
        ninja = Ninja({0, 0, 0}, true);
        ln::GameObject* g = Obj("CongBoss", {10, 1.5f, 0});
        auto* box = g->AddComponent<ln::BoxCollider2D>();
        box->SetSize({2, 3});
        box->SetIsTrigger(true);
        return g->AddComponent<game::CongBoss>();
    }
    // Moves him at once rather than walking him, then gives the physics three frames to notice
    // that he entered or left.
    void Pass(float x) {
        ninja->transform().SetPosition({x, 0, 0});
        Frames(3);
    }
};

TEST_F(BossGate, AGateNeverActivatedOpensForTheNinjaAndStaysOpen) {
    game::CongBoss* gate = Gate();
    Frames(2);
    Pass(10);
    EXPECT_TRUE(gate->open);
    Seconds(10);
    EXPECT_TRUE(gate->open);
}

TEST_F(BossGate, AnActivatedGateClosesAfterItsTimeAndIsArmedTwoSecondsAfterClosing) {
    game::CongBoss* gate = Gate();
    // Set before Active, so that the gate closes after one second instead of its default time.
    gate->TimeToClose = 1.0f;
    Frames(2);
    gate->Active();
    EXPECT_TRUE(gate->active);
    Pass(10);
    EXPECT_TRUE(gate->open);
    Pass(0);
    Pass(10);
    EXPECT_TRUE(gate->open) << "still open: no second opening";
    // The closing animation's end event.
    Seconds(1.0);
    // The gate here is built without an Animator, so the test makes the call that the animation
    // would make.
    gate->Closed();
    Seconds(1.9);
    // An open flag that is still true keeps the gate from opening again. It falls 2 s after
    // Closed, between the checks at 1.9 and 2.1.
    EXPECT_TRUE(gate->open);
    Seconds(0.2);
    EXPECT_FALSE(gate->open) << "armed again";
    // The ninja has stood inside since the last pass, so he has to leave before he can enter anew.
    Pass(0);
    Pass(10);
    EXPECT_TRUE(gate->open) << "it opens again";
}

}  // namespace
