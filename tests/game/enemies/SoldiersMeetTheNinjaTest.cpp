// Soldiers from the shipped prefabs against the shipped ninja in the level frame, where what
// counts is how the two prefabs meet: the minion's strike ray against the ninja's box, and which
// soldiers' rays see the disguised ninja's layer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefabs.h"
#include "game/GameTest.h"
#include "game/enemies/LinhCauGai.h"
#include "game/enemies/MarkerSoldier.h"
#include "game/player/NinjaMovementScript.h"

namespace {

class SoldiersMeetTheNinjaTest : public lntest::GameTest {
protected:
    // The level frame with the ninja on the ground (its top at y 2), once the fade-in has ended
    // and its run-in has brought him to where he stands.
    void SetUp() override {
        GameTest::SetUp();
        LoadFrame("Truc3", nlohmann::json::object(), 5.0f, "Ninja");
        for (int i = 0; i < 180 && Shown("BlackScene"); ++i) Frames(1);
        ASSERT_FALSE(Shown("BlackScene"));
        x_ = Ninja().transform().position().x;
    }
    static game::NinjaMovementScript& Ninja() {
        return *ln::GameObject::FindWithTag("Player")->GetComponent<game::NinjaMovementScript>();
    }
    // A soldier of `prefab` standing on the ground `dx` from the ninja, with its inner markers 3
    // units either side and its outer ones 8, as a level places it; it sets itself up next frame.
    game::Soldier& Soldier(const std::string& prefab, float dx, float dy = 0.0f) {
        const float x = x_ + dx;
        ln::GameObject* go = ln::Prefabs::Instantiate(prefab, ln::Vec3{x, 2.0f + dy, 0}, 0.0f);
        EXPECT_NE(go, nullptr);
        auto* s = go->GetComponent<game::Soldier>();
        if (auto* m = dynamic_cast<game::MarkerSoldier*>(s)) {
            m->boderOutL = Marker(x - 8);
            m->boderInL = Marker(x - 3);
            m->boderInR = Marker(x + 3);
            m->boderOutR = Marker(x + 8);
        }
        return *s;
    }
    static ln::Transform* Marker(float x) {
        ln::GameObject* m = ln::GameObject::Create("Marker");
        m->transform().SetPosition({x, 2.0f, 0});
        return &m->transform();
    }
    // Runs frames while `go_on` holds, at most `frames`; true if `seen` held on any of them.
    template <class GoOn, class Seen>
    bool Watch(int frames, GoOn go_on, Seen seen) {
        bool any = false;
        for (int i = 0; i < frames && go_on(); ++i) {
            Frames(1);
            any = any || seen();
        }
        return any;
    }

    float x_ = 0.0f;
};

TEST_F(SoldiersMeetTheNinjaTest, TheMinionStrikesANinjaStandingOnTheGround) {
    // It wakes above him and ahead, as a level hangs it, and flies at him (its root to his, the
    // middle of his box): its strike ray must cross his box as it comes, so it swings from beside
    // him; a ray along the top edge of his box finds him only once it sits inside him.
    auto& minion = static_cast<game::LinhCauGai&>(Soldier("LinhCauGai", 3.0f, 3.0f));
    ASSERT_FALSE(Ninja().BVed);
    float gap = -1.0f;
    Watch(150, [] { return !Ninja().isDieing; }, [&] {
        if (minion.attacking && gap < 0)
            gap = (minion.transform().position() - Ninja().transform().position()).Magnitude();
        return minion.attacking;
    });
    ASSERT_GE(gap, 0.0f) << "the minion never swung at the ninja";
    EXPECT_GT(gap, 0.25f) << "it swung only once it was inside him";
    EXPECT_TRUE(Ninja().isDieing) << "its swing never reached him";
}

// Each soldier starts 4 units to the disguised ninja's right, walking toward its left marker, so
// facing him.
TEST_F(SoldiersMeetTheNinjaTest, TheDashSoldierSeesThroughTheDisguiseAndStrikes) {
    game::NinjaMovementScript& ninja = Ninja();
    ninja.Button_Trans_press();
    Frames(1);
    ASSERT_TRUE(ninja.isTransing);
    game::Soldier& guard = Soldier("LinhDash", 4.0f);
    const bool spotted =
        Watch(180, [&] { return !ninja.isDieing && ninja.isTransing; }, [&] { return guard.canSeePlayer; });
    EXPECT_TRUE(spotted);
    EXPECT_TRUE(ninja.isDieing) << "its slash never reached the disguised ninja";
}

TEST_F(SoldiersMeetTheNinjaTest, TheSpearGuardDoesNotSeeTheDisguisedNinja) {
    game::NinjaMovementScript& ninja = Ninja();
    ninja.Button_Trans_press();
    Frames(1);
    ASSERT_TRUE(ninja.isTransing);
    game::Soldier& guard = Soldier("LinhGacKG", 4.0f);
    const bool spotted = Watch(180, [&] { return ninja.isTransing; }, [&] { return guard.canSeePlayer; });
    EXPECT_FALSE(spotted);
    EXPECT_FALSE(ninja.isDieing);
}

}  // namespace
