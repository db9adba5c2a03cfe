// The pits of every grove level kill out of sight: a ninja dropped from the rim into any of them
// is seen falling for at least 0.4 s, and the kill zone takes him only once his body is below the
// bottom of the view (no corpse lying across the pit's mouth).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/GameTest.h"
#include "game/player/NinjaMovementScript.h"
#include "game/traps/hazards/KillZone.h"

namespace {

class PitTest : public lntest::GameTest, public ::testing::WithParamInterface<const char*> {};

// The ground's top in the grove levels, and the ninja's body: his origin is its middle.
constexpr float kRim = 2.0f;
constexpr float kHalfHeight = 0.62f;
constexpr float kHalfWidth = 0.32f;

TEST_P(PitTest, AFallIntoAnyPitIsSeenBeforeItKills) {
    Load(GetParam());
    for (int i = 0; i < 240 && Shown("BlackScene"); ++i) Frames(1);
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto& ninja = *player->GetComponent<game::NinjaMovementScript>();
    const ln::Camera* cam = ln::Camera::main();
    ASSERT_NE(cam, nullptr);
    const float viewBottom = cam->transform().position().y - cam->orthographicSize;

    const std::vector<game::KillZone*> zones = ln::GameObject::FindObjectsOfType<game::KillZone>();
    ASSERT_FALSE(zones.empty()) << GetParam() << " has no pits";
    for (game::KillZone* zone : zones) {
        const std::string name = zone->gameObject().name;
        SCOPED_TRACE(name);
        auto* box = zone->GetComponent<ln::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        const ln::Vec3 at = zone->transform().position();
        const float top = at.y + box->offset().y + box->size().y * 0.5f;
        EXPECT_LT(top + 2 * kHalfHeight, viewBottom) << "a body lying on the zone shows in the view";

        // A drop point over the pit: the first x across the zone where nothing but the zone lies
        // under the whole width of his body (a pillar or a raft may stand in the pit).
        const float left = at.x + box->offset().x - box->size().x * 0.5f;
        const float right = left + box->size().x;
        float dropX = 0.0f;
        bool found = false;
        for (float x = left + kHalfWidth; x <= right - kHalfWidth && !found; x += 0.25f) {
            found = true;
            for (const float dx : {-kHalfWidth - 0.05f, 0.0f, kHalfWidth + 0.05f}) {
                const ln::RaycastHit2D hit = ln::Physics2D::Raycast({x + dx, kRim + 2 * kHalfHeight + 0.1f}, {0, -1}, 20.0f);
                if (!hit || &hit.collider->gameObject() != &zone->gameObject()) found = false;
            }
            if (found) dropX = x;
        }
        ASSERT_TRUE(found) << "no open drop point over the zone";

        // At the rim's height over the pit, standing still in the air (lives enough for every pit).
        ASSERT_FALSE(ninja.isDieing);
        Controller().run.Life = 9;
        ninja.Btn_Left_bool = ninja.Btn_Right_bool = false;
        player->GetComponent<ln::Rigidbody2D>()->SetPosition({dropX, kRim + kHalfHeight});
        player->GetComponent<ln::Rigidbody2D>()->SetVelocity({0, 0});
        float seen = 0.0f;
        int frames = 0;
        for (; frames < 180 && !ninja.isDieing; ++frames) {
            Frames(1);
            if (!ninja.isDieing && player->transform().position().y + kHalfHeight > viewBottom) seen += 1.0f / 60.0f;
        }
        ASSERT_TRUE(ninja.isDieing) << "the pit did not kill";
        EXPECT_GE(seen, 0.4f) << "seen falling for " << seen << " s";
        EXPECT_GE(frames / 60.0f, 0.4f) << "killed " << frames / 60.0f << " s after the drop";
        // The death runs its course: he is reborn at his checkpoint before the next pit.
        Seconds(3.5);
        ASSERT_FALSE(ninja.isDieing);
    }
}

INSTANTIATE_TEST_SUITE_P(GroveLevels, PitTest,
                         ::testing::Values("Truc3", "Truc4", "Truc5", "Truc6", "Truc7", "Truc8", "Truc9", "Truc10", "Truc11",
                                           "Truc12"));

}  // namespace
