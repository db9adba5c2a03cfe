// Every shipped trap and breakable: it loads, its animators have their controllers, and its
// lethal (or breakable) collider carries the tag the ninja or the shurikens react to.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/traps/TrapsFixture.h"

namespace {

struct PrefabCase {
    const char* prefab;
    const char* path;  // the object of the collider that matters ("" the root)
    const char* tag;
    bool trigger;
};

const PrefabCase kPrefabs[] = {
    {"Trap1", "Spikes/HitBox", "Trap", false},
    {"Trap2", "Rocks/Rock0", "TrapRock", false},
    {"Trap3", "Blade", "Trap", false},
    {"Trap6", "Flame", "TrapLua", true},
    {"Trap7", "Flame", "TrapLua", true},
    {"TrapQuy", "", "Trap", false},
    {"TrapBayGau", "", "Untagged", true},
    {"TrapLong", "", "Untagged", true},
    {"TrapLongGuard", "", "Untagged", true},
    {"TrapMay", nullptr, nullptr, false},  // its hazard is a ray
    {"TrapSet", nullptr, nullptr, false},  // a line
    {"CotPhunDoc", "Stream", "TrapDoc", true},
    {"CotPhunDocSole", "Zone", "TrapDoc", true},
    {"BangRoi", "Trigger", "Untagged", true},
    {"TrapWallDead", "", "Untagged", true},
    {"ThungGo", "", "ThungGo", false},
    {"CaiLo", "", "Su", false},
    {"HamMo", "", "Wood", false},
    {"Boom", "", "Untagged", false},
    {"LuuDan", "", "Untagged", false},
    {"CoinBagSmallDrop", "", "Money", false},
    {"CoinBagBigDrop", "", "TienTo", false},
};

class TrapPrefabs : public lntest::TrapsTest, public ::testing::WithParamInterface<PrefabCase> {};

TEST_P(TrapPrefabs, LoadsWithItsControllersAndItsTaggedCollider) {
    const PrefabCase& c = GetParam();
    ln::GameObject* root = Place(c.prefab, {0, 0, 0});
    ASSERT_NE(root, nullptr);
    std::vector<ln::Animator*> animators;
    root->GetComponentsInChildren(animators, true);
    for (ln::Animator* a : animators)
        EXPECT_NE(a->runtimeAnimatorController(), nullptr) << a->gameObject().path() << ": its controller did not load";
    if (!c.path) return;
    ln::GameObject* holder = *c.path ? Child(root, c.path) : root;
    ASSERT_NE(holder, nullptr) << c.path;
    EXPECT_EQ(holder->tag(), c.tag);
    auto* collider = holder->GetComponent<ln::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->isTrigger(), c.trigger);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrapPrefabs, ::testing::ValuesIn(kPrefabs),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
