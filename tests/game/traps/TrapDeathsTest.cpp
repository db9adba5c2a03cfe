// The shipped ninja meets each trap on its shipped prefab: the death cause each one gives
// (trap blade, poison, fire, electricity, impaling, falling out) and the corpse that shows it;
// and his dash, at each upgrade level of the profile, against the bear trap and the cage.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "game/player/NinjaFixture.h"
#include "game/player/XacChetChay.h"
#include "game/traps/hazards/BangRoi.h"
#include "game/traps/hazards/HoldingTrap.h"
#include "game/traps/hazards/IceEffMoveScript.h"

namespace {

using game::NinjaMovementScript;

class TrapDeaths : public lntest::NinjaTest {
protected:
    void Fresh() {
        TearDown();
        SetUp();
    }
    ln::GameObject* Place(const std::string& prefab, ln::Vec3 at) {
        std::string err;
        ln::GameObject* o = ln::Prefabs::Instantiate(prefab, at, 0.0f, nullptr, &err);
        EXPECT_NE(o, nullptr) << err;
        return o;
    }
    game::XacChetChay* Corpse() const {
        ln::Transform* t = root_->transform().Find("ragdollTotal");
        return t ? t->gameObject().GetComponent<game::XacChetChay>() : nullptr;
    }
};

// Each trap, and what the ninja does to meet it: he stands where he is put, or runs right into it.
TEST_F(TrapDeaths, EachTrapKillsWithItsCauseAndTheCorpseShowsIt) {
    struct Case {
        const char* prefab;
        ln::Vec3 at;
        bool run;               // he runs right from x 0; else he stands at x 0
        const char* cause;      // the death's cause word
        const char* corpse;     // the corpse's state (null: the impaled corpse, either of its two)
        std::function<void(ln::GameObject& trap, NinjaMovementScript& n)> then = {};
    };
    const Case cases[] = {
        {"Trap1", {3, 0, 0}, true, "Trap", nullptr},
        {"Trap2", {-5.5f, 0, 0}, false, "Trap", nullptr,
         [this](ln::GameObject&, NinjaMovementScript& n) {
             // He springs the zone, then stands under the falling rocks.
             n.transform().SetPosition({-5.5f, 0.61f, 0});
             Ticks(2);
             n.transform().SetPosition({0, 0.61f, 0});
         }},
        {"Trap3", {3, 0, 0}, true, "Trap", nullptr},
        {"Trap6", {-1.6f, 0, 0}, false, "Chay", "Chay"},
        {"Trap7", {0, 0, 0}, false, "Chay", "Chay"},
        {"TrapQuy", {3, 0, 0}, true, "Trap", nullptr},
        {"TrapMay", {0, 6, 0}, false, "Giat", "Giat"},
        {"TrapSet", {0, 0, 0}, false, "Giat", "Giat"},
        {"CotPhunDoc", {3, 0, 0}, true, "Doc", "Doc"},
        {"CotPhunDocSole", {3, 0, 0}, true, "Doc", "Doc"},
        {"BangRoi", {-6, 0, 0}, false, "Xien", nullptr,
         [](ln::GameObject& trap, NinjaMovementScript& n) {
             // One shard of its pool, launched at him from above.
             game::IceEffMoveScript* shard = trap.GetComponent<game::BangRoi>()->GetIceEff();
             const ln::Vec3 p = n.transform().position();
             shard->SetTarget({p.x - 4, p.y + 8, 0}, p);
             shard->gameObject().SetActive(true);
         }},
        {"TrapLongGuard", {3, 0, 0}, true, "Xien", nullptr},
        {"TrapWallDead", {-3, 0, 0}, false, "KillZone", nullptr},
        {"Boom", {1.2f, 0.3f, 0}, false, "Chay", "Chay"},
        {"LuuDan", {0.3f, 3, 0}, false, "Chay", "Chay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        ln::GameObject* trap = Place(c.prefab, c.at);
        ASSERT_NE(trap, nullptr);
        Ticks(1);
        if (c.then) c.then(*trap, *n);
        if (c.run) n->Button_Right_press();
        for (int i = 0; i < 400 && !n->isDieing; ++i) Ticks(1);
        ASSERT_TRUE(n->isDieing) << "still alive after 8 s";
        const auto kills = Events("Kill_Count");
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(Param(kills[0], "Kill_Count"), c.cause);
        Ticks(1);
        game::XacChetChay* corpse = Corpse();
        ASSERT_TRUE(corpse->gameObject().activeSelf()) << "the corpse shows where he died";
        const std::string state(corpse->anim->GetCurrentStateInfo().name);
        if (c.corpse) {
            EXPECT_EQ(state, c.corpse);
        } else {
            EXPECT_TRUE(state == "Xien" || state == "Die") << state;
        }
        const std::string cause(c.cause);
        EXPECT_EQ(corpse->MauXanh->isPlaying(), cause == "Doc") << "green poison";
        EXPECT_EQ(corpse->Lua->isPlaying(), cause == "Chay") << "flames";
        EXPECT_EQ(corpse->SetGiat->isPlaying(), cause == "Giat") << "sparks";
    }
}

// DashLevel 7 is the top of the dash tree: only then does a dash break the trap as it springs.
TEST_F(TrapDeaths, OnlyTheFullyUpgradedDashBreaksTheBearTrapAndTheCage) {
    for (const char* prefab : {"TrapBayGau", "TrapLong"}) {
        for (int level = 0; level <= 7; ++level) {
            SCOPED_TRACE(std::string(prefab) + " dash level " + std::to_string(level));
            Fresh();
            Floor();
            for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) ln::Prefs::SetInt(key, 0);
            ln::Prefs::SetInt("DashLevel", level);
            NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
            ASSERT_EQ(n->MaxSkillDash, level == 7);
            n->tgbv = 0.0f;  // no shield
            Ticks(1);
            ASSERT_FALSE(n->BVed);
            auto* trap = Place(prefab, {1.5f, 0, 0})->GetComponent<game::HoldingTrap>();
            Ticks(1);
            n->Button_Dash_press();
            for (int i = 0; i < 40 && !trap->ninjaScript; ++i) Ticks(1);
            ASSERT_TRUE(trap->ninjaScript) << "the dash went through the trap";
            EXPECT_EQ(trap->br, level == 7);
            EXPECT_EQ(n->Freezz, level != 7) << "held";
        }
    }
}

}  // namespace
