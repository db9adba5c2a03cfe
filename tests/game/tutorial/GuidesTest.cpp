// The tutorial's hints: the zones that hold the game still until dismissed, the bubbles that ring
// a thing and stop the ninja, the one-time panels, the words for the device in use, and the
// sinking platform, on a small level of the fixture driven by physics contacts and the clock.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/LevelObjectTest.h"
#include "game/tutorial/DatTut.h"
#include "game/tutorial/Guid.h"
#include "game/tutorial/GuideTrigger.h"
#include "game/tutorial/GuideUI.h"
#include "game/tutorial/HintText.h"
#include "game/tutorial/HuongDan.h"

namespace {

// Builds small hint scenes on a strip of ground, moves the ninja into them, lets frames or seconds
// pass, and reads back what is active, the time scale, the run's pause flag and the saved prefs.
// The prefs tie together two runs of a level inside one test: a new object made with the same key
// as an earlier one must behave as that key says. Components therefore get their key and
// references before the first frame is stepped. The sinking platform tests reuse the same level
// through a derived fixture.
class Guides : public lntest::LevelObjectTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since LevelRun and Ground build on the level it
        // prepares.
        LevelObjectTest::SetUp();
        run = LevelRun();
        Ground(-30, 30);
    }
    void TearDown() override {
        // The scale is set through a static call and not on an object of the level, and one test
        // ends with a hint still holding it at 0. It goes back to 1 here so that the hold does not
        // outlast the test.
        ln::Time::SetTimeScale(1.0f);
        LevelObjectTest::TearDown();
    }

    // A trigger zone 2 x 3 standing on the ground at x.
    static ln::GameObject* Zone(const std::string& name, float x) {
        ln::GameObject* z = ln::GameObject::Create(name);
        // Half the height of 3, so the box reaches from y 0 to y 3, and from x - 1 to x + 1. Tests
        // park the ninja at x -10, well outside the zones at 0 and 5.
        z->transform().SetPosition({x, 1.5f, 0});
        auto* box = z->AddComponent<ln::BoxCollider2D>();
        box->SetSize({2, 3});
        box->SetIsTrigger(true);
        return z;
    }

    // A hint zone at x with its panel (hidden), the objects it hides while up, and a pause button.
    struct Hint {
        game::GuideTrigger* guide;
        ln::GameObject* panel;
        ln::GameObject* hidden;
        ln::GameObject* pause;
    };
    Hint MakeHint(const std::string& key, float x) {
        Hint h{};
        h.panel = ln::GameObject::Create("Panel");
        // Hidden before the zone exists, so a panel found active later can only have been shown by
        // the guide.
        h.panel->SetActive(false);
        h.hidden = ln::GameObject::Create("Controls");
        h.pause = ln::GameObject::Create("Button_Pause");
        h.guide = Zone("Hint" + key, x)->AddComponent<game::GuideTrigger>();
        h.guide->G = key;
        // Seconds of real time before Resume is accepted. The waits in the tests are chosen around
        // this value: 0.5 s is too early, 0.5 + 0.6 = 1.1 s is enough.
        h.guide->timeFreeze = 1.0f;
        h.guide->ShowObj = {h.panel};
        // The same panel is in both lists: the touch shows what is in ShowObj, and the dismissal
        // hides what is in HideObj.
        h.guide->HideObj = {h.panel};
        h.guide->ActiveObj = {h.hidden};
        h.guide->pauseButton = h.pause;
        return h;
    }

    // Puts the (dynamic) ninja at x and lets the contacts run.
    void MoveNinja(game::NinjaMovementScript* n, float x) {
        n->transform().SetPosition({x, 0, 0});
        // Setting the position reports no contact by itself; the physics has to step before the
        // zone notices the ninja entering or leaving.
        Frames(3);
    }

    // Set in SetUp; the one-time panel test reads its pausing flag.
    game::MainEventsLog* run = nullptr;
};

// ---- hint zones ----

TEST_F(Guides, HintHoldsTheGameUntilDismissedAfterItsFreezeAndIsRememberedOnce) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0}, true);
    Hint h = MakeHint("G1", 0);
    Frames(2);
    // The default of -1 tells a key stored as 0 from a key that was not written at all.
    EXPECT_EQ(ln::Prefs::GetInt("G1", -1), 0) << "the key is created at 0";

    MoveNinja(ninja, 0);
    EXPECT_TRUE(h.panel->activeSelf());
    EXPECT_FALSE(h.hidden->activeSelf());
    EXPECT_FALSE(h.pause->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 0.0f) << "the game stands still";
    // Game time at the moment the hint holds the game. It is compared exactly below, because at
    // scale 0 a frame adds nothing to it, while Seconds still lets real time pass.
    const float shown = ln::Time::time();

    // Dismissed too early: it stays up.
    Seconds(0.5);
    h.guide->Resume();
    EXPECT_TRUE(h.panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);
    EXPECT_EQ(ln::Time::time(), shown) << "no game time passes under the hint";

    Seconds(0.6);
    // 1.1 s of real time have now passed since the hint came up, beyond the freeze of 1. The
    // refused Resume at 0.5 s did not start the wait over.
    EXPECT_TRUE(h.guide->canresume);
    h.guide->Resume();
    EXPECT_FALSE(h.panel->activeSelf());
    EXPECT_TRUE(h.hidden->activeSelf());
    EXPECT_TRUE(h.pause->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_EQ(ln::Prefs::GetInt("G1"), 1);

    // Walking through again does nothing.
    MoveNinja(ninja, -10);
    MoveNinja(ninja, 0);
    EXPECT_FALSE(h.panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);

    // The next run of the level, from the saved profile: the hint is done before it starts.
    ln::Destroy(&h.guide->gameObject());
    // Same key, now saved as 1, at a place the ninja is not touching: this zone covers x 4 to 6
    // and he stands at 0. What the next lines see thus comes from the saved key alone.
    Hint again = MakeHint("G1", 5);
    Frames(2);
    EXPECT_TRUE(again.guide->action);
    EXPECT_TRUE(again.guide->imdone);
    MoveNinja(ninja, 5);
    EXPECT_FALSE(again.panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
}

// The key turns to 1 at the dismissal and not at the showing, so a hint that was only seen comes
// back. The second zone reads the 0 left by the first and holds the game again; the test ends in
// that state, and TearDown releases it.
TEST_F(Guides, HintLeftWithoutDismissingShowsAgainNextTime) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0}, true);
    Hint h = MakeHint("G2", 0);
    Frames(2);
    MoveNinja(ninja, 0);
    ASSERT_TRUE(h.panel->activeSelf());
    EXPECT_EQ(ln::Prefs::GetInt("G2", -1), 0);

    // The level is left from under the hint (the pause board's home button sets the time back).
    ln::Destroy(&h.guide->gameObject());
    ln::Time::SetTimeScale(1.0f);
    MoveNinja(ninja, -10);
    Hint again = MakeHint("G2", 5);
    Frames(2);
    EXPECT_FALSE(again.guide->action);
    MoveNinja(ninja, 5);
    EXPECT_TRUE(again.panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);
}

// The guide reads the confirm input itself here; the test does not call Resume. A press is held
// for one frame and released in the next, so that the guide gets a frame in which it is down, even
// with the game time stopped. Return comes within a few frames of the hint and is refused, and the
// gamepad's a after a further second is accepted.
TEST_F(Guides, ConfirmDismissesTheHintOnlyOnceItCanBe) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0}, true);
    Hint h = MakeHint("G3", 0);
    Frames(2);
    MoveNinja(ninja, 0);
    auto& input = ln::InputSystem::Get();
    input.KeyDown("Return");
    Frames(1);
    input.KeyUp("Return");
    Frames(1);
    EXPECT_TRUE(h.panel->activeSelf()) << "too early";
    Seconds(1.0);
    input.GamepadButton("a", true);
    Frames(1);
    input.GamepadButton("a", false);
    Frames(1);
    EXPECT_FALSE(h.panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
}

// The shipped hint zone: its panel, its words and its OK button.
TEST_F(Guides, ShippedHintZoneShowsItsWordsAndItsOkButtonGoesOn) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0}, true);
    ln::GameObject* zone = Prefab("GuideZone", {0, 0, 0});
    auto* guide = zone->GetComponent<game::GuideTrigger>();
    // The key and the words replace those of the prefab before its first frame, so the checks do
    // not depend on the shipped text.
    guide->G = "G9";
    auto* words = zone->transform().Find("Canvas/Hint/Panel/Text")->gameObject().GetComponent<game::HintText>();
    words->keysText = "Press {jump} to jump.";
    ln::GameObject* panel = &zone->transform().Find("Canvas/Hint")->gameObject();
    auto* ok = zone->transform().Find("Canvas/Hint/Panel/Button_GuideGo")->gameObject().GetComponent<ln::Button>();
    Frames(2);
    EXPECT_FALSE(panel->activeSelf());
    MoveNinja(ninja, 0);
    ASSERT_TRUE(panel->activeSelf());
    // The words sit under the panel that has just been switched on, and get a frame to be chosen.
    // No device has been used yet, so the keyboard wording applies and {jump} becomes Space.
    Frames(1);
    EXPECT_EQ(words->GetComponent<ln::Text>()->text, "Press Space to jump.");
    ok->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf()) << "not before a second of real time";
    Seconds(1.0);
    ok->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_EQ(ln::Prefs::GetInt("G9"), 1);
}

// The shipped sinking platform: the ninja's landing on its walkable top starts it.
TEST_F(Guides, ShippedSinkingPlatformSinksUnderTheNinja) {
    ln::GameObject* root = Prefab("DatTut", {20, 3, 0});
    auto* d = root->transform().Find("Platform")->gameObject().GetComponent<game::DatTut>();
    Frames(1);
    Ninja({20, 5, 0}, true);
    // Waits for the landing itself, for at most 120 frames, so that the 1.5 s below count from the
    // touch and not from the drop.
    for (int i = 0; i < 120 && !d->tg; ++i) Frames(1);
    ASSERT_TRUE(d->tg);
    Seconds(1.5);
    EXPECT_TRUE(d->falling);
    // Only a bound, since the delay and the speed are the prefab's own: from height 3 it must have
    // sunk by more than 1.
    EXPECT_LT(d->transform().position().y, 3.0f - 1.0f) << "sinking toward EndPos, 4 below";
}

// ---- bubbles ----

TEST_F(Guides, BubbleStopsTheNinjaRingsItsTargetAndGivesTheControlsBack) {
    game::NinjaMovementScript* ninja = Ninja({-3, 0, 0}, true);
    ninja->Btn_Right_bool = true;
    ln::GameObject* bubble = ln::GameObject::Create("GuideDash");
    bubble->transform().SetPosition({0, 0.5f, 0});
    // Left as a solid box, so the guide is started by a collision, unlike the trigger zones above.
    bubble->AddComponent<ln::BoxCollider2D>()->SetSize({0.5f, 1});
    auto* guide = bubble->AddComponent<game::GuideUI>();
    ln::GameObject* ring = ln::GameObject::Create("Ring");
    guide->UITarget = ring->AddComponent<ln::RectTransform>();
    ring->SetActive(false);
    ln::GameObject* buttonObj = ln::GameObject::Create("Button");
    guide->parentUITarget = buttonObj->AddComponent<ln::Button>();
    buttonObj->SetActive(false);
    guide->TextGuide = ln::GameObject::Create("Text");
    guide->TextGuide->SetActive(false);
    Frames(2);

    auto* body = ninja->GetComponent<ln::Rigidbody2D>();
    for (int i = 0; i < 120 && !ring->activeSelf() && !buttonObj->activeSelf(); ++i) {
        // The push is renewed before each frame so that he reaches the bubble whatever slows him;
        // his vertical speed is kept, leaving gravity to act.
        body->SetVelocity({4, body->velocity().y});
        Frames(1);
        // Leaves at the touch, so the waits below are measured from it: the ring and button are up
        // by 0.55 s, the text by 1.05 s.
        if (!ninja->Btn_Right_bool) break;
    }
    EXPECT_FALSE(ninja->Btn_Right_bool) << "the ninja was stopped";
    EXPECT_EQ(ln::Prefs::GetInt("GuideDash", 0), 1) << "the key is the object's name, written at the touch";
    EXPECT_FALSE(bubble->GetComponent<ln::BoxCollider2D>()->enabled());
    // The touch stops him and saves the key at once, but the ring follows only after a delay.
    EXPECT_FALSE(ring->activeSelf());
    Seconds(0.55);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_TRUE(buttonObj->activeSelf());
    EXPECT_FALSE(guide->parentUITarget->interactable) << "not clickable before the text shows";
    EXPECT_FALSE(guide->TextGuide->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(guide->TextGuide->activeSelf());
    EXPECT_TRUE(guide->parentUITarget->interactable);

    guide->parentUITarget->onClick.Invoke();
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(buttonObj->activeSelf());
    EXPECT_FALSE(guide->TextGuide->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(Guides, BubbleSeenBeforeIsOffWhenTheLevelStarts) {
    // Written before the object exists, as a saved profile would be. GuideThrow has no key and
    // serves as the contrast: it must stay on.
    ln::Prefs::SetInt("GuideJump", 1);
    ln::GameObject* seen = ln::GameObject::Create("GuideJump");
    seen->AddComponent<game::GuideUI>();
    ln::GameObject* fresh = ln::GameObject::Create("GuideThrow");
    fresh->AddComponent<game::GuideUI>();
    Frames(1);
    EXPECT_FALSE(seen->activeSelf());
    EXPECT_TRUE(fresh->activeSelf());
}

// ---- one-time panels ----

TEST_F(Guides, OneTimePanelShowsOnceAndItsCloseControlLetsTheRunGoOn) {
    game::NinjaMovementScript* ninja = Ninja({-10, 0, 0}, true);
    // Builds one run's zone with its hidden panel and close control. Both calls use the same key,
    // so the second meets what the first saved.
    auto make = [&](float x) {
        ln::GameObject* z = Zone("HuongDan", x);
        auto* h = z->AddComponent<game::HuongDan>();
        h->nameGuild = "HDCheckpoint";
        ln::GameObject* panel = ln::GameObject::Create("HintPanel");
        panel->SetActive(false);
        h->guid = panel;
        ln::GameObject* close = ln::GameObject::Create("Close", &panel->transform());
        close->AddComponent<game::Guid>()->guid = panel;
        return std::pair{z, panel};
    };
    auto [zone, panel] = make(0);
    Frames(2);
    EXPECT_EQ(ln::Prefs::GetInt("HDCheckpoint"), game::HuongDan::kNotShown);
    MoveNinja(ninja, 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(run->pausing);
    // Saved as soon as the panel shows, without waiting for it to be closed; the hint zones above
    // save at the dismissal instead.
    EXPECT_EQ(ln::Prefs::GetInt("HDCheckpoint"), game::HuongDan::kShown);
    Frames(1);
    // Looked up by name and not through the zone pointer, whose object is expected to be destroyed
    // by now.
    EXPECT_EQ(ln::GameObject::FindByName("HuongDan"), nullptr) << "the zone is gone";

    panel->transform().GetChild(0)->gameObject().GetComponent<game::Guid>()->OnPress_IE(0);
    Frames(1);
    EXPECT_FALSE(run->pausing);
    EXPECT_EQ(ln::GameObject::FindByName("HintPanel"), nullptr);

    // The next run: the zone removes itself before the ninja comes.
    MoveNinja(ninja, -10);
    auto [zone2, panel2] = make(5);
    Frames(2);
    EXPECT_EQ(ln::GameObject::FindByName("HuongDan"), nullptr);
    MoveNinja(ninja, 5);
    EXPECT_FALSE(panel2->activeSelf());
    EXPECT_FALSE(run->pausing);
}

// ---- the words of a hint ----

TEST_F(Guides, HintWordsFollowTheDeviceAndTheBindings) {
    ln::GameObject* o = ln::GameObject::Create("HintText");
    auto* text = o->AddComponent<ln::Text>();
    auto* words = o->AddComponent<game::HintText>();
    words->touchText = "Tap the jump button";
    words->keysText = "Press {jump} to jump, {dash} to dash, {fly} to fly";
    auto& input = ln::InputSystem::Get();
    Frames(1);
    // {fly} stays as written because it names no known action; the other placeholders become the
    // labels of their bindings.
    EXPECT_EQ(text->text, "Press Space to jump, Left Shift to dash, {fly} to fly") << "keys before any input";

    struct Case {
        const char* what;
        std::function<void()> feed;
        const char* expected;
    };
    // The order matters: each device calls for other words than the one before it (keys, touch,
    // pad, touch, keys), so a text that failed to follow would be caught at every step. Q is
    // neither jump nor dash, which shows that the device counts and not the action.
    const std::vector<Case> cases = {
        {"a touch", [&] { input.PointerDown(0, {10, 10}); input.PointerUp(0, {10, 10}); }, "Tap the jump button"},
        {"the gamepad", [&] { input.GamepadButton("y", true); input.GamepadButton("y", false); },
         "Press A to jump, X to dash, {fly} to fly"},
        {"the mouse", [&] { input.PointerDown(ln::InputSystem::kMouseId, {5, 5}); input.PointerUp(ln::InputSystem::kMouseId, {5, 5}); },
         "Tap the jump button"},
        {"a key", [&] { input.KeyDown("Q"); input.KeyUp("Q"); }, "Press Space to jump, Left Shift to dash, {fly} to fly"},
    };
    for (const Case& c : cases) {
        c.feed();
        Frames(2);
        EXPECT_EQ(text->text, c.expected) << c.what;
    }

    // A rebound jump reads as the player set it, the next time the words are chosen.
    ln::InputBindings b = input.bindings();
    b.BindKey(ln::InputAction::Jump, "K");
    input.SetBindings(b);
    // Asked for directly, since a new binding does not rewrite the text already on show. K takes
    // the place of Space, and dash keeps its label.
    EXPECT_EQ(words->ForKeys(false), "Press K to jump, Left Shift to dash, {fly} to fly");
    EXPECT_EQ(game::HintText::PadLabel("leftshoulder"), "LB");
    EXPECT_EQ(game::HintText::PadLabel("lefttrigger+"), "LT");
}

// ---- the sinking platform ----

class SinkingPlatform : public Guides {
protected:
    // A platform 2 x 0.5 at height 2 whose lowest place is 3 below; speed 2.
    game::DatTut* Make(float timeToFall) {
        // An object of its own and not a child of the platform: as a child it would sink along
        // with it and never be reached.
        ln::GameObject* end = ln::GameObject::Create("EndPos");
        end->transform().SetPosition({0, -1, 0});
        ln::GameObject* p = ln::GameObject::Create("DatTut");
        p->SetTag("Ground");
        p->SetLayer(kGround);
        p->transform().SetPosition({0, 2, 0});
        auto* body = p->AddComponent<ln::Rigidbody2D>();
        // Kinematic, so that gravity and the ninja's weight do not move it and its height comes
        // from the script alone. The ground, whose top is higher than the lowest place, does not
        // stop it either.
        body->SetBodyType(ln::RigidbodyType2D::Kinematic);
        p->AddComponent<ln::BoxCollider2D>()->SetSize({2, 0.5f});
        auto* d = p->AddComponent<game::DatTut>();
        d->speed = 2.0f;
        d->TimeToFall = timeToFall;
        d->EndPos = &end->transform();
        return d;
    }
    float Y(game::DatTut* d) { return d->transform().position().y; }
};

// Times from the landing, with a fall of 3 units at speed 2 taking 1.5 s: it starts at 0.5 s, is
// near 2 - 1.05 x 2 = -0.1 at 1.55 s, and reaches -1 at 2 s. It turns back at 3 s and needs
// another 1.5 s, so it is home by 4.5 s, just before the last check at 4.65 s.
TEST_F(SinkingPlatform, SinksAfterItsDelayAndComesBackThreeSecondsAfterTheLanding) {
    game::DatTut* d = Make(0.5f);
    Frames(1);
    ln::GameObject* ninjaObj = &Ninja({0, 3.0f, 0}, true)->gameObject();  // dropped onto it
    for (int i = 0; i < 120 && !d->tg; ++i) Frames(1);
    ASSERT_TRUE(d->tg) << "the ninja never landed on it";
    ln::Destroy(ninjaObj);  // on his way: a landing again would start it over

    Seconds(0.45);
    EXPECT_FALSE(d->falling);
    EXPECT_FLOAT_EQ(Y(d), 2.0f) << "it holds for TimeToFall";
    Seconds(0.1);
    EXPECT_TRUE(d->falling);
    Seconds(1.0);
    EXPECT_NEAR(Y(d), 0.0f, 0.15f) << "2 units a second down";
    Seconds(1.0);
    EXPECT_NEAR(Y(d), -1.0f, 0.01f) << "it stops at its lowest place";
    Seconds(0.5);  // 3 s after the landing
    EXPECT_TRUE(d->uping);
    EXPECT_FALSE(d->falling);
    EXPECT_FALSE(d->tg);
    Seconds(1.6);
    EXPECT_NEAR(Y(d), 2.0f, 0.05f) << "back where it started";
}

// The return is timed from the landing and not from the start of the fall. With a delay of 4 s it
// comes at 3 s, when the platform is still at its top and has nowhere to rise. The fall starts at
// 4 s and ends at 5.5 s; the return has been used up, so at 7.05 s it is still down.
TEST_F(SinkingPlatform, ALongDelayRisesFirstThenSinksAndStaysDown) {
    game::DatTut* d = Make(4.0f);
    Frames(1);
    ln::GameObject* ninjaObj = &Ninja({0, 3.0f, 0}, true)->gameObject();
    for (int i = 0; i < 120 && !d->tg; ++i) Frames(1);
    ASSERT_TRUE(d->tg);
    ln::Destroy(ninjaObj);  // he walks off before anything happens
    Seconds(3.05);
    EXPECT_TRUE(d->uping) << "Up comes first";
    EXPECT_FALSE(d->falling);
    EXPECT_FLOAT_EQ(Y(d), 2.0f);
    Seconds(1.0);
    EXPECT_TRUE(d->falling);
    Seconds(3.0);
    EXPECT_NEAR(Y(d), -1.0f, 0.01f) << "down, and it stays there";
    EXPECT_TRUE(d->falling);
}

}  // namespace
