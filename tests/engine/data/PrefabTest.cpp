// Prefabs: object trees with components, references and nested prefabs built into a running
// scene, and refused whole when they are broken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataTest.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Prefabs.h"

namespace {

using lntest::Hooks;
using lntest::TestCoin;
using lntest::TestGuard;
using lntest::TestLamp;

// Builds prefabs from named fixture files or from JSON held in memory, then checks the object
// trees, the error text and the values that come out. The tests share the running scene of the
// base fixture and the counters behind Hooks(), which tell how many test components woke or were
// destroyed. Instantiate goes by name, InstantiateJson takes the tree itself, and both return null
// with a message when the prefab is refused. SetField works on a tree that is already built and
// finds its target through a text address.
class PrefabTest : public lntest::DataTest {};

// What must hold as soon as Instantiate returns (tree, fields, references, awake) is checked
// before any frame runs; started() is checked only after frames have passed. The copy is made
// last, from a lamp that is already running.
TEST_F(PrefabTest, TreeWithChildrenComponentsReferencesAndNestedPrefabRunsInTheScene) {
    ln::GameObject* parent = ln::GameObject::Create("Street");
    std::string err;
    ln::GameObject* lamp = ln::Prefabs::Instantiate("Lamp", ln::Vec3{4, 2, 0}, 0.0f, &parent->transform(), &err);
    ASSERT_NE(lamp, nullptr) << err;
    EXPECT_EQ(lamp->name, "Lamp");
    EXPECT_EQ(lamp->transform().parent(), &parent->transform());
    EXPECT_EQ(lamp->transform().position(), (ln::Vec3{4, 2, 0}));

    // The tree: Lamp/Post/Glow (inactive) and the nested Coin renamed Prize.
    ln::Transform* glow = lamp->transform().Find("Post/Glow");
    // An assertion that ends the test here, since the next lines go through the pointer. Find has
    // to reach Glow even though it is inactive.
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->gameObject().activeSelf());
    EXPECT_EQ(lamp->transform().Find("Post")->localScale(), (ln::Vec3{2, 2, 1}));
    auto* glowSprite = glow->gameObject().GetComponent<ln::SpriteRenderer>();
    ASSERT_NE(glowSprite, nullptr);
    EXPECT_EQ(glowSprite->sortingLayerName, "Foreground");
    EXPECT_NEAR(glowSprite->color.g, 0.8f, 1e-6f);

    ln::Transform* prize = lamp->transform().Find("Prize");
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->gameObject().tag(), "Money");
    // This is the local position, measured from the lamp, so the lamp's own place at (4, 2, 0)
    // does not enter into it.
    EXPECT_EQ(prize->localPosition(), (ln::Vec3{0.5f, 2, 0}));
    auto* coin = prize->gameObject().GetComponent<TestCoin>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->value, 25);                        // the override wins over the nested file's 1
    EXPECT_EQ(coin->holder.get(), lamp);  // an override's references are read from the prefab that writes it
    auto* coinSprite = prize->gameObject().GetComponent<ln::SpriteRenderer>();
    EXPECT_TRUE(coinSprite->flipX);
    ASSERT_NE(coinSprite->sprite, nullptr);
    EXPECT_EQ(coinSprite->sprite->name, "mini_fill");  // a named tile of the fixture tileset

    auto* l = lamp->GetComponent<TestLamp>();
    ASSERT_NE(l, nullptr);
    // Compared by address: the path written in the prefab must have become the very Glow of this
    // tree, not merely an object of the same name.
    EXPECT_EQ(l->glow.get(), &glow->gameObject());
    EXPECT_EQ(l->coin.get(), coin);
    EXPECT_FLOAT_EQ(l->brightness, 0.8f);
    // Every field was set before anything woke; the inactive Glow has no behaviour to wake.
    EXPECT_TRUE(l->glowAtAwake);
    // The nested coin wakes once, together with the tree that holds it. A second wake from
    // building the nested prefab on its own would make this 3.
    EXPECT_EQ(Hooks().awake, 2);  // the lamp and the coin

    Frames(3);
    EXPECT_TRUE(l->started());
    EXPECT_TRUE(coin->started());

    // A copy of the built tree keeps its references inside the copy.
    ln::GameObject* copy = ln::Instantiate(*lamp);
    auto* lc = copy->GetComponent<TestLamp>();
    // The expected object is looked up from the copy's root, so a reference still aimed at the
    // original lamp's Glow fails here.
    EXPECT_EQ(lc->glow.get(), &copy->transform().Find("Post/Glow")->gameObject());
    EXPECT_NE(lc->coin.get(), coin);
}

// A reference to a component on a child: the field holds the child's SpriteRenderer, so the test
// compares the object that owns it with the child found by path.
TEST_F(PrefabTest, LevelInstanceOfGuardPointsAtItsOwnChild) {
    std::string err;
    ln::GameObject* g = ln::Prefabs::Instantiate("Guard", nullptr, &err);
    ASSERT_NE(g, nullptr) << err;
    EXPECT_EQ(g->tag(), "Enemy");
    EXPECT_EQ(g->layer(), 9);
    auto* guard = g->GetComponent<TestGuard>();
    EXPECT_EQ(guard->hp, 5);
    // Holds the hp seen when the guard woke. It equals the final 5 only if the prefab's fields
    // were written before that moment.
    EXPECT_EQ(guard->hpAtAwake, 5);
    ASSERT_TRUE(guard->sprite);
    EXPECT_EQ(&guard->sprite->gameObject(), &g->transform().Find("Sprite")->gameObject());
    EXPECT_EQ(guard->sprite->sortingOrder, 5);
    EXPECT_TRUE(ln::Prefabs::Exists("Guard"));
    EXPECT_FALSE(ln::Prefabs::Exists("Nobody"));
}

// A prefab whose root holds a child holding a child... `depth` levels down, made without
// recursion (the value itself is freed without recursion too).
nlohmann::json Nested(int depth) {
    nlohmann::json root = {{"name", "N"}};
    nlohmann::json* at = &root;
    // Each pass hangs one more object below the last, so a depth of 2 gives three objects: the
    // root, its child and its grandchild.
    for (int i = 0; i < depth; ++i) {
        (*at)["children"] = nlohmann::json::array({{{"name", "N"}}});
        // Step into the element just stored. The pointer stays good because later passes only add
        // below it and never change an array made earlier.
        at = &(*at)["children"][0];
    }
    return root;
}

TEST_F(PrefabTest, BrokenPrefabsLeaveNothingBehindAndSayWhy) {
    ln::GameObject* parent = ln::GameObject::Create("Holder");
    // Counted after Holder is made, so Holder belongs to the baseline and any surplus later is
    // left over from a refused prefab.
    const std::size_t objectsBefore = engine().activeScene().objectCount();
    struct Case {
        const char* what;
        nlohmann::json prefab;  // null: instantiate `name` from the fixture folder
        const char* name;
        const char* message;
    };
    using J = nlohmann::json;
    // A nullptr in the second column becomes a JSON null, which sends the case to the lookup by
    // name; the other cases leave the name empty because it is not read. Messages are matched as
    // substrings, so an entry may leave out the leading file name. The number cases sit on
    // different limits: -2e6 fits a float but passes the world's 1e6, while 1e39 is already beyond
    // a float's 3.4e38.
    const Case cases[] = {
        {"unknown prefab", nullptr, "Nobody", "unknown prefab 'Nobody'"},
        {"prefab containing itself", nullptr, "Loop", "prefab 'Loop' contains itself (Loop > LoopInner > Loop)"},
        {"dangling reference", nullptr, "BadRef", "BadRef.json: object 'BadRef': component TestLamp: field 'glow': dangling reference 'Post/Glw'"},
        {"wrong type in a nested override", nullptr, "BadNested",
         "BadNested.json: object 'BadNested/Coin': override TestCoin.value: expects int, got string"},
        {"unknown component type", J::parse(R"({"name":"A","children":[{"name":"B","components":[{"type":"Jetpack"}]}]})"), "",
         "mem.json: object 'A/B': unknown component type 'Jetpack'"},
        {"unknown field", J::parse(R"({"name":"A","components":[{"type":"TestGuard","fields":{"hitpoints":3}}]})"), "",
         "object 'A': component TestGuard: unknown field 'hitpoints'"},
        {"wrong type", J::parse(R"({"name":"A","components":[{"type":"TestGuard","fields":{"speed":"fast"}}]})"), "",
         "object 'A': component TestGuard: field 'speed': expects float, got string"},
        {"reference to an object without the component",
         J::parse(R"({"name":"A","components":[{"type":"TestLamp","fields":{"coin":"B"}}],"children":[{"name":"B"}]})"), "",
         "field 'coin': object 'B' has no TestCoin"},
        {"misspelt key", J::parse(R"({"name":"A","childern":[]})"), "", "object 'A': unknown key 'childern'"},
        {"unknown layer", J::parse(R"({"name":"A","layer":"Nowhere"})"), "", "object 'A': unknown layer 'Nowhere'"},
        {"bad transform", J::parse(R"({"name":"A","transform":{"position":[1]}})"), "", "object 'A': position: expects Vec3"},
        // Numbers beyond what their use holds: a float turned infinite, a shape the physics
        // world cannot take, a transform that cannot be undone.
        {"position beyond a float", J::parse(R"({"name":"A","transform":{"position":[1e300,0,0]}})"), "",
         "object 'A': position: x: expects a float from -3.4e38 to 3.4e38, got 1e+300"},
        {"position beyond the world", J::parse(R"({"name":"A","transform":{"position":[0,-2e6,0]}})"), "",
         "object 'A': position: expects values from -1e+06 to 1e+06, got -2e+06"},
        {"rotation beyond a float", J::parse(R"({"name":"A","transform":{"rotation":1e300}})"), "",
         "object 'A': rotation: expects a float from -3.4e38 to 3.4e38, got 1e+300"},
        {"flat scale", J::parse(R"({"name":"A","transform":{"scale":[1,0]}})"), "", "object 'A': scale: x and y must not be 0"},
        {"zero scale", J::parse(R"({"name":"A","transform":{"scale":0}})"), "", "object 'A': scale: x and y must not be 0"},
        {"speed beyond a float", J::parse(R"({"name":"A","components":[{"type":"TestGuard","fields":{"speed":1e39}}]})"), "",
         "component TestGuard: field 'speed': expects a float from -3.4e38 to 3.4e38, got 1e+39"},
        {"int beyond its type", J::parse(R"({"name":"A","components":[{"type":"TestGuard","fields":{"hp":5000000000}}]})"), "",
         "field 'hp': expects int from -2147483648 to 2147483647, got 5000000000"},
        {"negative radius", J::parse(R"({"name":"A","components":[{"type":"CircleCollider2D","fields":{"radius":-1}}]})"), "",
         "component CircleCollider2D: field 'radius': expects a value from 0 to 1e+06, got -1"},
        {"box wider than the world", J::parse(R"({"name":"A","components":[{"type":"BoxCollider2D","fields":{"size":[1e30,1]}}]})"), "",
         "field 'size': expects values from 0 to 1e+06, got 1e+30"},
        {"polygon point beyond the world",
         J::parse(R"({"name":"A","components":[{"type":"PolygonCollider2D","fields":{"points":[[0,0],[1,0],[0,2e6]]}}]})"), "",
         "field 'points': expects values from -1e+06 to 1e+06, got 2e+06"},
        {"negative drag", J::parse(R"({"name":"A","components":[{"type":"Rigidbody2D","fields":{"drag":-3}}]})"), "",
         "field 'drag': expects a value from 0 to 1e+06, got -3"},
        {"children nested 100,000 deep", Nested(100000), "", "objects nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // The counters outlast a case, so they are zeroed to make the awake and destroy checks
        // below speak for this prefab alone.
        Hooks() = {};
        std::string err;
        // "mem.json" stands in for a file name and shows up in messages, as in "mem.json: object
        // 'A/B': unknown component type 'Jetpack'".
        ln::GameObject* go = c.prefab.is_null()
                                 ? ln::Prefabs::Instantiate(c.name, &parent->transform(), &err)
                                 : ln::Prefabs::InstantiateJson(c.prefab, "mem.json", &parent->transform(), &err);
        // Expectations rather than assertions, so one failing case does not hide the rest; c.what
        // tells which case it was.
        EXPECT_EQ(go, nullptr) << c.what;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
        // No frame runs between the call and this check, so a half-built tree must be gone by the
        // time the call returns.
        EXPECT_EQ(engine().activeScene().objectCount(), objectsBefore) << c.what;
        EXPECT_EQ(parent->transform().childCount(), 0) << c.what;
        EXPECT_EQ(Hooks().awake, 0) << c.what;
        // Components that never woke must not get a destroy call either, so a refused prefab runs
        // neither hook.
        EXPECT_EQ(Hooks().destroy, 0) << c.what;
    }
    // Without an err out-parameter the message goes to the log.
    ln::Log::Capture log;
    // The capture is declared before this call because it has to be in place when the message is
    // logged.
    EXPECT_EQ(ln::Prefabs::Instantiate("Nobody"), nullptr);
    EXPECT_TRUE(log.Contains("unknown prefab 'Nobody'"));
}

// Addresses come in three forms: a bare field name on the root, Component.field with an optional
// child path before it, and GameObject.setting for the object itself. The results are read back
// from the components, not just taken from the return value.
TEST_F(PrefabTest, SetFieldAddressesComponentsChildrenAndTheObject) {
    std::string err;
    ln::GameObject* lamp = ln::Prefabs::Instantiate("Lamp", nullptr, &err);
    ASSERT_NE(lamp, nullptr) << err;
    ln::FieldContext ctx;
    using J = nlohmann::json;
    EXPECT_TRUE(ln::Prefabs::SetField(*lamp, "brightness", J(0.5), ctx, err)) << err;
    EXPECT_TRUE(ln::Prefabs::SetField(*lamp, "Prize/TestCoin.value", J(7), ctx, err)) << err;
    EXPECT_TRUE(ln::Prefabs::SetField(*lamp, "Post/Glow/SpriteRenderer.sortingOrder", J(3), ctx, err)) << err;
    EXPECT_TRUE(ln::Prefabs::SetField(*lamp, "GameObject.tag", J("Light"), ctx, err)) << err;
    // The layer is given by name and stored as its number: "UI" reads back as 5 below.
    EXPECT_TRUE(ln::Prefabs::SetField(*lamp, "GameObject.layer", J("UI"), ctx, err)) << err;
    EXPECT_FLOAT_EQ(lamp->GetComponent<TestLamp>()->brightness, 0.5f);
    EXPECT_EQ(lamp->transform().Find("Prize")->gameObject().GetComponent<TestCoin>()->value, 7);
    EXPECT_EQ(lamp->transform().Find("Post/Glow")->gameObject().GetComponent<ln::SpriteRenderer>()->sortingOrder, 3);
    EXPECT_EQ(lamp->tag(), "Light");
    EXPECT_EQ(lamp->layer(), 5);

    struct Bad {
        const char* address;
        const char* message;
    };
    // Each address fails at a different step: no component named after a child path, no such
    // child, no such component, no such field, no such object setting. The third shows that
    // children are not searched, since Prize does have a TestCoin but the root Lamp does not.
    const Bad bad[] = {{"Prize/value", "write a child's field as Child/Path/Component.field"},
                       {"Nope/TestCoin.value", "no child 'Nope'"},
                       {"TestCoin.value", "object 'Lamp' has no TestCoin"},
                       {"TestLamp.colour", "TestLamp has no field 'colour'"},
                       {"GameObject.size", "unknown object setting"}};
    for (const Bad& b : bad) {
        // One err string serves the whole test, so it is emptied to keep the text of the previous
        // address out of the match.
        err.clear();
        EXPECT_FALSE(ln::Prefabs::SetField(*lamp, b.address, J(1), ctx, err)) << b.address;
        EXPECT_NE(err.find(b.message), std::string::npos) << b.address << ": " << err;
    }
}

}  // namespace
