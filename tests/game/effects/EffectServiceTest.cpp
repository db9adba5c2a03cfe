// The effect service on the shipped level frame: bursts reuse their one emitter, the sound rules
// (the blood-sound hold after a critical hit, empty lists and missing clips skipped), the shield
// ring, and the ring of floating numbers with its "+" rule.
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/GameTest.h"
#include "game/effects/EffectController.h"
#include "game/effects/HUDText.h"
#include "game/effects/HUDTextChild.h"
#include "game/effects/VongBaoVe.h"

namespace {

using game::EffectController;

class EffectServiceTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadFrame("Truc3");
        fx = ln::GameObject::FindWithTag("Effect")->GetComponent<EffectController>();
        ln::Audio::ClearRecords();
    }
    EffectController* fx = nullptr;
};

TEST_F(EffectServiceTest, ABurstMovesItsOneEmitterAndPlaysItThere) {
    const std::size_t objects = ln::GameObject::AllObjects().size();
    fx->ToeMau({3, 4});
    fx->ToeMau({10, -2});  // the same tick, somewhere else
    ln::ParticleSystem* blood = fx->MauFiteu.get();
    EXPECT_EQ(blood->transform().position(), ln::Vec3(10, -2, 0));
    Frames(1);
    EXPECT_GT(blood->particleCount(), 0);
    EXPECT_EQ(ln::GameObject::AllObjects().size(), objects);  // nothing made per effect

    fx->FireInTheGun({5, 1}, {-1, 0});
    EXPECT_EQ(fx->BulletSmoke->transform().position(), ln::Vec3(-2, 1, 0));
    fx->FireInTheGun({5, 1}, {1, 0});
    EXPECT_EQ(fx->BulletSmoke->transform().position(), ln::Vec3(12, 1, 0));
}

TEST_F(EffectServiceTest, BloodStaysSilentForATenthOfASecondAfterACriticalHit) {
    fx->Crit();
    ASSERT_EQ(Played("Effect").size(), 1u);
    EXPECT_EQ(Played("Effect")[0].rfind("crit_", 0), 0u);
    fx->ToeMau({1, 1});
    fx->ToeMauXanh({1, 1});
    EXPECT_EQ(Played("Effect").size(), 1u);  // the bursts show, silently
    Frames(1);
    EXPECT_GT(fx->MauXanh->particleCount(), 0);
    Seconds(0.12);
    fx->ToeMau({1, 1});
    ASSERT_EQ(Played("Effect").size(), 2u);
    EXPECT_EQ(Played("Effect")[1].rfind("hit_flesh_", 0), 0u);

    // The hold also comes with a critical hit that has no sound.
    fx->CritClips.clear();
    ln::Audio::ClearRecords();
    fx->Crit();
    fx->ToeMau({1, 1});
    EXPECT_TRUE(Played("Effect").empty());
}

TEST_F(EffectServiceTest, EachEffectPlaysItsOwnSoundAndMissingOnesAreSkipped) {
    using Op = void (EffectController::*)(ln::Vec2);
    const std::vector<std::tuple<Op, std::string, std::string>> cases = {
        {&EffectController::ToeDat, "Effect", "hit_earth_"},     {&EffectController::ToeLua, "Effect", "hit_metal_"},
        {&EffectController::ToeGo, "Effect", "hit_wood_"},       {&EffectController::ToeTuyet, "Effect", "smoke_puff_"},
        {&EffectController::AnTien, "Effect", "coin_"},          {&EffectController::AnDM, "AudioSDM", "diamond_1"},
        {&EffectController::AnScroll, "AudioSDM", "scroll_1"},   {&EffectController::AnMau, "audioSRieng", "health_1"},
        {&EffectController::HoiSinh, "audioSRieng", "rebirth_1"}, {&EffectController::BoomNo, "audioSRieng", "explosion_1"},
        {&EffectController::DemonFireBom, "audioSRieng", "explosion_1"},
        {&EffectController::ToeSu, "AudioSThungGo", "barrel_break_1"},
        {&EffectController::ToeThungGo, "AudioSThungGo", "barrel_break_1"},
    };
    EffectController* service = fx;
    for (const auto& [op, source, prefix] : cases) {
        ln::Audio::ClearRecords();
        (service->*op)(ln::Vec2{0, 0});
        const auto played = Played(source);
        ASSERT_EQ(played.size(), 1u) << prefix;
        EXPECT_EQ(played[0].rfind(prefix, 0), 0u) << played[0];
    }
    ln::Audio::ClearRecords();
    fx->SumonBat({0, 0});
    fx->FiG({0, 0});
    EXPECT_TRUE(ln::Audio::records().empty());
    // An empty list or a missing clip plays nothing, and the burst still shows.
    fx->DatDaClips.clear();
    fx->DMClip = nullptr;
    fx->ToeDat({2, 2});
    fx->AnDM({2, 2});
    EXPECT_TRUE(ln::Audio::records().empty());
    EXPECT_EQ(fx->DatDa->transform().position(), ln::Vec3(2, 2, 0));
}

TEST_F(EffectServiceTest, TheShieldRingFollowsTheNinjaAndIsParkedWhenItEnds) {
    game::VongBaoVe* ring = fx->vongBaoVe.get();
    ln::GameObject* ninja = Find("Ninja");
    fx->BV(5.0f);
    EXPECT_EQ(Played("audioSRieng"), (std::vector<std::string>{"shield_on_1"}));
    ninja->transform().SetPosition({7, 3, 0});
    Frames(3);
    EXPECT_EQ(ring->transform().position(), ln::Vec3(7.2f, 3, 0));
    EXPECT_TRUE(ring->particle->isPlaying());
    fx->PlayerDie();
    Frames(2);  // the next physics tick parks it
    EXPECT_TRUE(ring->remove);
    EXPECT_EQ(ring->transform().position(), ln::Vec3(100, 100, 0));
    EXPECT_FALSE(ring->particle->isPlaying());
    // A shield that simply runs out is parked too.
    fx->BV(0.5f);
    Seconds(0.3);
    EXPECT_FALSE(ring->remove);
    Seconds(0.3);
    EXPECT_TRUE(ring->remove);
}

TEST_F(EffectServiceTest, FloatingNumbersTakeTurnsAndShowTheirSign) {
    auto* out = Find("HUDOut")->GetComponent<game::HUDText>();
    ASSERT_EQ(out->coinHUD.size(), 8u);
    struct Case {
        int value;
        const char* shown;
    };
    for (const Case c : {Case{5, "+5"}, Case{0, "0"}, Case{-25, "-25"}}) {
        game::HUDTextChild* next = out->coinHUD[static_cast<std::size_t>(out->c)].get();
        out->ShowDMHudOut(c.value, {3, 4, 0});
        EXPECT_EQ(next->t->text, c.shown);
        EXPECT_EQ(next->t->color, out->dmColor);
    }
    EXPECT_EQ(out->c, 3);
    // The ring comes round to its first entry.
    for (int i = 0; i < 5; ++i) out->ShowCoinHudOut(10, {0, 0, 0});
    EXPECT_EQ(out->c, 0);
    EXPECT_EQ(out->coinHUD[7]->t->color, out->coinColor);
    // A thrown number flies up from its point; the pop-up animation plays.
    game::HUDTextChild* thrown = out->coinHUD[0].get();
    out->ShowCoinHudOut(12, {2, 1, 0});
    Seconds(0.1);
    EXPECT_GT(thrown->transform().position().y, 1.0f);
    EXPECT_TRUE(thrown->anim->GetCurrentStateInfo().IsName("Show"));
    EXPECT_EQ(thrown->t->sortingOrder, 50);

    // A number thrown from under the view's edge (a bag taken at the bottom of the screen) starts
    // inside it, clear of the touch buttons' band, and its whole rise shows below the counters.
    const ln::Camera* cam = ln::Camera::main();
    ASSERT_NE(cam, nullptr);
    const ln::Vec3 c = cam->transform().position();
    const float bottom = c.y - cam->orthographicSize, top = c.y + cam->orthographicSize;
    struct Edge {
        ln::Vec3 p;
        const char* where;
    };
    for (const Edge e : {Edge{{c.x, bottom - 1.0f, 0}, "below"}, Edge{{c.x - cam->halfWidth(), bottom + 0.2f, 0}, "bottom left"},
                         Edge{{c.x + cam->halfWidth() - 0.1f, top - 0.5f, 0}, "top right"}}) {
        game::HUDTextChild* pop = out->coinHUD[static_cast<std::size_t>(out->c)].get();
        out->ShowCoinHudOut(26, e.p);
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 66; ++i) {  // the pop-up's 1.1 s
            Frames(1);
            const ln::Vec3 q = pop->transform().position();
            lowest = std::min(lowest, q.y);
            highest = std::max(highest, q.y);
            EXPECT_GT(q.x, c.x - cam->halfWidth() + 0.7f) << e.where;
            EXPECT_LT(q.x, c.x + cam->halfWidth() - 0.7f) << e.where;
        }
        EXPECT_GT(lowest, bottom + 0.17f * 2 * cam->orthographicSize) << e.where;
        EXPECT_LT(highest, top - 0.15f * 2 * cam->orthographicSize) << e.where;
    }

    // A critical hit: "Critical" two units above the hit, in its colour.
    Controller().CritHUD({4, 1, 0});
    game::HUDText* crit = Find("HUDCrit")->GetComponent<game::HUDText>();
    game::HUDTextChild* label = crit->coinHUD[0].get();
    EXPECT_EQ(label->t->text, "Critical");
    EXPECT_EQ(label->t->color, crit->critColor);
    EXPECT_NEAR(label->transform().position().y, 3.0f, 1e-4f);
}

}  // namespace
