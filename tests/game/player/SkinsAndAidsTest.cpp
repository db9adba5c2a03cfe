// The ninja's skins and the small visual aids: the equipped hero's visual and state machine, the
// kill-all effect, the afterimage trail, the HUD's price labels and hero icon, and the props that
// watch the ninja.
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/player/CharacterTrail.h"
#include "game/traps/scenery/DuocAnimation.h"
#include "game/traps/pickups/HPFly.h"
#include "game/player/NinjaSkin.h"
#include "game/traps/scenery/RefectTouchScreen.h"
#include "game/player/SkillValueTxt.h"

namespace {

using lntest::GameTest;

// Each test sets up just the objects it needs, either bare ones or ones added to the loaded
// "Truc3" frame, and fills the components' public fields by hand. The results are then read back
// through getters or after stepping frames, so the order of set-up, step and check matters. The
// equipped hero reaches the skin and the labels through the "SkinHeroUsed" preference, which the
// tests write between readings. The timed behaviours are sampled while frames run, and the
// distance and edge cases are reached by placing objects at chosen positions.
class SkinsAndAidsTest : public GameTest {
protected:
    // A sprite root with the four hero visuals, each with its animator, and one kill-all effect each.
    game::NinjaSkin* MakeSkin() {
        ln::GameObject* root = ln::GameObject::Create("MySpriteOBJ");
        auto* skin = root->AddComponent<game::NinjaSkin>();
        for (const char* hero : {"LEO", "ALENA", "CORY", "MIAH"}) {
            ln::GameObject* visual = ln::GameObject::Create(hero, &root->transform());
            visual->AddComponent<ln::SpriteRenderer>();
            visual->AddComponent<ln::Animator>()->SetRuntimeAnimatorController("example_ninja");
            // Both lists are filled in the same pass, so one index means the same hero in each: 2
            // is CORY's visual here and CORY's effect below.
            skin->skinList.push_back(visual);
            ln::GameObject* vfx = ln::GameObject::Create(std::string(hero) + "Vfx", &root->transform());
            skin->skillKillAllHeroNormalVfx.push_back(vfx->AddComponent<ln::ParticleSystem>());
        }
        return skin;
    }
};

TEST_F(SkinsAndAidsTest, TheEquippedHeroAloneIsShownAndHandsOverItsStateMachine) {
    game::NinjaSkin* skin = MakeSkin();
    // Never written: the first hero.
    EXPECT_EQ(skin->GetPlayerSkinName(), game::SkinHero::LEO);
    ln::Prefs::SetInt("SkinHeroUsed", 2);
    // Asked for before the visuals are checked: the preference has just changed and no frame is
    // stepped in this test, so the getters must do the switching themselves.
    ln::Animator* anim = skin->GetSkinAnimator();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(skin->skinList[i]->activeSelf(), i == 2) << i;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(&anim->gameObject(), skin->skinList[2].get());
    EXPECT_EQ(skin->GetPartcleSystemKillAllSkill(), skin->skillKillAllHeroNormalVfx[2].get());

    // The death set-up swaps in its own controller.
    skin->isDie = true;
    skin->dieController = ln::AnimatorController::Find("black_scene");
    EXPECT_EQ(skin->GetSkinAnimator()->runtimeAnimatorController(), skin->dieController);

    // A hero outside the list shows none and keeps the state machine it had.
    ln::Prefs::SetInt("SkinHeroUsed", 7);
    // The index 7 lies past the four entries, so the animator is still the one found for index 2,
    // although its visual is now hidden like the rest.
    EXPECT_EQ(skin->GetSkinAnimator(), anim);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(skin->skinList[i]->activeSelf()) << i;
    EXPECT_EQ(skin->GetPartcleSystemKillAllSkill(), nullptr);
}

TEST_F(SkinsAndAidsTest, ATrailLeavesFifteenShrinkingAfterimagesAndIgnoresASecondStart) {
    ln::GameObject* boss = ln::GameObject::Create("Boss");
    // The negative x stands for a boss facing the other way; the scale recorded by the trail must
    // keep that sign.
    boss->transform().SetLocalScale({-1.5f, 1.5f, 1});
    ln::GameObject* look = ln::GameObject::Create("BossLook");
    look->AddComponent<ln::SpriteRenderer>()->SetSprite("wolf_walk_0");
    auto* trail = boss->AddComponent<game::CharacterTrail>();
    trail->characterObj = look;
    Frames(1);
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;  // slot and generation: slots are reused
    // Returns how many copies exist now and also notes each one's handle, so it has to run every
    // frame: a copy that came and went between two calls would be missing from the total.
    auto copies = [&seen] {
        int n = 0;
        for (ln::GameObject* go : ln::GameObject::AllObjects())
            if (go->name == "BossLook(Clone)") {
                ++n;
                seen.insert({go->handle().index, go->handle().generation});
            }
        return n;
    };
    trail->PlayTrailEffect();
    trail->PlayTrailEffect();  // ignored
    EXPECT_TRUE(trail->isTrailActive);
    // The first copy is made inside the call, before any frame runs. A second start that was not
    // ignored would show up as two.
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(trail->objScale, ln::Vec3(-1.5f, 1.5f, 1));
    int most = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        most = std::max(most, copies());
    }
    EXPECT_FALSE(trail->isTrailActive);
    EXPECT_EQ(seen.size(), 15u);
    // Fifteen are made in all, but the early ones are gone before the last appear, so far fewer
    // exist together.
    EXPECT_LE(most, 9);  // each lasts 0.5 s
    Seconds(1.0);
    EXPECT_EQ(copies(), 0);
}

TEST_F(SkinsAndAidsTest, TheSkillLabelsShowThePricesAndTheHerosIcon) {
    LoadFrame("Truc3");
    EXPECT_EQ(Find("SkillShieldPrice")->GetComponent<ln::Text>()->text, "35");
    EXPECT_EQ(Find("SkillKillAllPrice")->GetComponent<ln::Text>()->text, "50");
    EXPECT_EQ(Find("SkillCheckPrice")->GetComponent<ln::Text>()->text, "25");
    auto* labels = Find("PlaySkillsCanvas")->GetComponent<game::SkillValueTxt>();
    EXPECT_EQ(labels->imgSkill->sprite, ln::Assets::FindSprite("hud_skill_leo"));
    struct Case {
        int hero;
        const char* icon;
    };
    // Heroes run from 0 to 3, so 4 tests the fallback: the label shows LEO's icon, whereas the
    // skin shows no hero at all for an index outside its list.
    for (const Case c : {Case{3, "hud_skill_miah"}, Case{1, "hud_skill_alena"}, Case{4, "hud_skill_leo"}}) {
        ln::Prefs::SetInt("SkinHeroUsed", c.hero);
        // The frame is loaded again after each write and the component looked up anew, since the
        // earlier pointer belongs to the previous load.
        LoadFrame("Truc3");
        EXPECT_EQ(Find("PlaySkillsCanvas")->GetComponent<game::SkillValueTxt>()->imgSkill->sprite, ln::Assets::FindSprite(c.icon))
            << c.hero;
    }
}

TEST_F(SkinsAndAidsTest, APropWatchesTheNinjaWithinThirtyFiveUnits) {
    LoadFrame("Truc3");
    ln::GameObject* prop = ln::GameObject::Create("Duoc");
    prop->transform().SetPosition({20, 2, 0});
    ln::GameObject* visual = ln::GameObject::Create("Visual", &prop->transform());
    visual->AddComponent<ln::SpriteRenderer>();
    auto* anim = visual->AddComponent<ln::Animator>();
    auto* duoc = prop->AddComponent<game::DuocAnimation>();
    duoc->animator = anim;
    duoc->isDuoc2 = true;
    Frames(2);
    // The ninja stands at x 5, to its left: it turns to him.
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_FLOAT_EQ(prop->transform().localScale().x, -1.0f);
    // Now 10 units to the prop's right, so the x scale goes back to positive.
    Find("Ninja")->transform().SetPosition({30, 2, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(prop->transform().localScale().x, 1.0f);
    // 40 units away, beyond the limit of 35. Only the child visual is switched off, which leaves
    // the prop carrying the script active.
    Find("Ninja")->transform().SetPosition({60, 2, 0});
    Frames(1);
    EXPECT_FALSE(visual->activeSelf());
}

TEST_F(SkinsAndAidsTest, TheHealthZoneSendsTheDragonOnce) {
    LoadFrame("Truc3");
    ln::GameObject* zone = ln::GameObject::Create("HPFly");
    zone->transform().SetPosition({5, 2.5f, 0});
    auto* box = zone->AddComponent<ln::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2, 2});
    ln::GameObject* dragon = ln::GameObject::Create("Dragon");
    // Inactive from the outset, so that finding it active later shows the zone woke it.
    dragon->SetActive(false);
    zone->AddComponent<game::HPFly>()->Dragon = dragon;
    // The stand-in ninja gets a body to touch the zone with.
    ln::GameObject* ninja = Find("Ninja");
    // Without gravity the ninja stays within the zone for the whole wait instead of falling out of
    // it.
    ninja->AddComponent<ln::Rigidbody2D>()->SetGravityScale(0);
    ninja->AddComponent<ln::BoxCollider2D>()->SetSize({0.6f, 1.2f});
    Seconds(0.2);
    EXPECT_TRUE(dragon->activeSelf());
    // The zone's own collider is switched off once it has fired, so a later touch cannot send the
    // dragon again.
    EXPECT_FALSE(box->enabled());
}

TEST_F(SkinsAndAidsTest, AFlyerTurnsAtTheScreenEdgesThenWaitsBeforeTurningAgain) {
    LoadFrame("Truc3");
    const ln::Camera* cam = ln::Camera::main();
    ASSERT_NE(cam, nullptr);
    const ln::Vec3 max = cam->ViewportToWorldPoint({1, 1, 0});
    ln::GameObject* flyer = ln::GameObject::Create("Flyer");
    // Half a unit inside the right edge and level with the camera, which keeps the top and bottom
    // edges out of play.
    flyer->transform().SetPosition({max.x - 0.5f, cam->transform().position().y, 0});
    flyer->transform().SetLocalRotation(30.0f);
    auto* r = flyer->AddComponent<game::RefectTouchScreen>();
    Frames(1);  // first frame: the cool-down arms the turn
    EXPECT_TRUE(r->canRotate);
    Frames(1);  // at the right edge: mirrored and turned about
    // A heading of 30 degrees becomes 180 - 30 = 150: the sideways part is reversed and the climb
    // is kept.
    EXPECT_NEAR(flyer->transform().rotation(), 150.0f, 1e-3f);
    EXPECT_FALSE(r->canRotate);
    // The flyer is still close to the edge; a second turn would give 180 - 150 = 30 and send it
    // back outwards.
    Frames(1);
    EXPECT_NEAR(flyer->transform().rotation(), 150.0f, 1e-3f);  // no second turn at once
}

}  // namespace
