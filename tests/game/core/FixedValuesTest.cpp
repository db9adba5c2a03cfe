// The values the game fixes for its ninja, soldiers and shurikens (as opposed to the editor values a
// designer tunes per prefab or level): each shipped prefab is made and its components read back by
// field name, so a prefab tuned by hand cannot drift from them without this test saying so.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/data/Prefabs.h"

namespace {

using nlohmann::json;

struct Row {
    const char* prefab;
    const char* component;  // every component of this class in the prefab's tree
    const char* field;
    json value;
};

void Collect(ln::GameObject& go, const ln::TypeInfo& type, std::vector<ln::Component*>& out) {
    for (const auto& c : go.components())
        if (c->GetType().IsA(type)) out.push_back(c.get());
    for (ln::Transform* child : go.transform().children()) Collect(child->gameObject(), type, out);
}

class FixedValuesTest : public lntest::GameTest {};

TEST_F(FixedValuesTest, ShippedPrefabsKeepTheGamesFixedValues) {
    std::vector<Row> rows;
    // Shurikens: every star flies at 10 units/s for at most 3 s and probes 2 units ahead; the
    // companion blades probe as far and fly as fast once their delay is over.
    for (const char* star : {"FiTieu0", "FiTieu1", "FiTieu2", "SkillFiTieuLeo", "SkillFiTieuAlena", "SkillFiTieuCory",
                             "SkillFiTieuMiah"}) {
        rows.push_back({star, "FiTieu", "maxSpeed", 10.0});
        rows.push_back({star, "FiTieu", "maxLifeTime", 3.0});
        rows.push_back({star, "FiTieu", "distance", 2.0});
    }
    rows.push_back({"FiTieu1", "FiTieuPhu", "maxSpeed", 10.0});
    rows.push_back({"FiTieu1", "FiTieuPhu", "maxLifeTime", 3.0});
    rows.push_back({"FiTieu1", "FiTieuPhu", "distance", 2.0});
    // Soldiers: the attack cool-down, the first-sight cue flag, the awake flag and the kill report.
    for (const char* soldier : {"WolfEnemy", "LinhGacKG", "LinhGacKK"}) {
        rows.push_back({soldier, soldier, "attackingTime", 2.0});
        rows.push_back({soldier, soldier, "speak", true});
        rows.push_back({soldier, soldier, "active", true});
    }
    rows.push_back({"LinhCamKiem", "LinhCamKiem", "attackingTime", 2.0});
    rows.push_back({"LinhCamKiem", "LinhCamKiem", "active", true});
    rows.push_back({"LinhCamKiem", "LinhCamKiem", "dropItem", true});
    rows.push_back({"LinhDash", "LinhDash", "attackingTime", 2.0});
    rows.push_back({"LinhGai", "LinhGai", "speak", true});
    rows.push_back({"LinhGai", "LinhGai", "active", true});
    rows.push_back({"LinhGai", "LinhGai", "up", true});
    rows.push_back({"LinhCauGai", "LinhCauGai", "attackingTime", 2.0});
    rows.push_back({"LinhCauGai", "LinhCauGai", "active", true});
    rows.push_back({"LinhCauGai", "LinhCauGai", "dropItem", true});
    rows.push_back({"LinhCauGai", "LinhCauGai", "timedelayRun", 0.5});
    // The ninja: the window of contact normals that counts as ground, the checkpoint skill's hold.
    rows.push_back({"Ninja", "NinjaMovementScript", "Ground_X_MIN", -0.75});
    rows.push_back({"Ninja", "NinjaMovementScript", "Ground_X_MAX", 0.75});
    rows.push_back({"Ninja", "NinjaMovementScript", "Ground_Y_MIN", 0.5});
    rows.push_back({"Ninja", "NinjaMovementScript", "Ground_Y_MAX", 1.0});
    rows.push_back({"Ninja", "NinjaMovementScript", "timeForChecking", 1.0});
    rows.push_back({"Ninja", "NinjaMovementScript", "FiGCoolDown", 3.0});

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.prefab) + " " + row.component + "." + row.field);
        std::string err;
        ln::GameObject* go = ln::Prefabs::Instantiate(row.prefab, nullptr, &err);
        ASSERT_NE(go, nullptr) << err;
        const ln::TypeInfo* type = ln::Types::Find(row.component);
        ASSERT_NE(type, nullptr);
        std::vector<ln::Component*> found;
        Collect(*go, *type, found);
        ASSERT_FALSE(found.empty()) << "no " << row.component << " in the prefab";
        for (ln::Component* c : found) {
            const ln::FieldInfo* f = c->GetType().FindField(row.field);
            ASSERT_NE(f, nullptr);
            const json got = f->get(*c);
            if (row.value.is_number())
                EXPECT_NEAR(got.get<double>(), row.value.get<double>(), 1e-6) << "on " << c->gameObject().name;
            else
                EXPECT_EQ(got, row.value) << "on " << c->gameObject().name;
        }
        ln::Destroy(go);
        Frames(1);
    }
}

}  // namespace
