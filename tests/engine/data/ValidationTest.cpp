// A level that does not load is refused whole, with a message naming the file, the object and the
// field or value at fault; the running scene stays and nothing of the broken one is left.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "DataTest.h"
#include "engine/data/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"

namespace {

// Adds the level loader as a source of scenes on top of the data fixture. Through it SceneManager
// can load a level file by its bare name, without a Register call for that name.
class ValidationTest : public lntest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ln::LevelLoader::RegisterSceneProvider();
    }
};

TEST_F(ValidationTest, EachBrokenFileIsRefusedWithItsFault) {
    // The message is a part of the full error. Where it starts with the path it checks the file
    // name too; the shorter ones check the object, layer or field and the reason.
    struct Case {
        const char* scene;  // scenes/broken/<scene>.tmj
        const char* message;
    };
    // A fault inside a prefab must keep its whole trail: broken_prefab names the object in the
    // level, then the prefab file, then the object within that prefab, then the field.
    const Case cases[] = {
        {"malformed", "scenes/broken/malformed.tmj: malformed JSON: "},
        {"unknown_prefab", "scenes/broken/unknown_prefab.tmj: object 4 'Box': unknown prefab 'Crate'"},
        {"unknown_component", "object 3 'Guard A': property 'Jetpack.fuel': unknown component type 'Jetpack'"},
        {"unknown_field", "object 3 'Guard A': property 'hitpoints': unknown field (no component of 'Guard A' has it)"},
        {"unknown_field_of_component", "object 3 'Guard A': property 'TestGuard.hitpoints': unknown field (TestGuard has no field 'hitpoints')"},
        {"wrong_type_text", "object 3 'Guard A': property 'TestGuard.hp': expects int, got 'lots'"},
        {"wrong_type_bool", "object 3 'Guard A': property 'hp': expects int, got bool"},
        {"wrong_type_reference", "object 3 'Guard A': property 'TestGuard.hp': an object reference cannot set a field of type int"},
        {"dangling_reference", "object 3 'Guard A': property 'TestGuard.markerL': dangling reference to object 99"},
        {"reference_without_component", "object 5 'Lamp': property 'TestLamp.owner': object 'MarkerL' has no TestGuard"},
        {"missing_tileset", "scenes/broken/missing_tileset.tmj: missing tileset '../tilesets/nope.tsj'"},
        {"xml_tileset", "tileset '../tilesets/mini.tsx' is an XML tileset (.tsx); export it from Tiled as a JSON tileset (.tsj)"},
        {"tileset_outside_assets", "leads outside the asset folder"},
        {"tileset_absolute_path", "'/etc/hosts.tsj' is an absolute path"},
        {"tile_in_no_tileset", "layer 'Ground': cell 1, 0: tile id 99 is in no tileset of the map"},
        {"short_tile_data", "layer 'Ground': \"data\" has 3 tiles, expected 4"},
        {"zstd_tile_data", "layer 'Ground': zstd-compressed tile data is not supported"},
        {"damaged_zlib", "layer 'Ground': zlib data is damaged"},
        {"self_crossing_polygon", "object 2 'Bow': the polygon crosses itself"},
        {"flat_polygon", "object 2 'Flat': the polygon has no area"},
        {"broken_prefab", "object 3 'Guard A': prefabs/BadNested.json: object 'BadNested/Coin': override TestCoin.value: expects int, got string"},
        {"unknown_setting", "map property 'gravty': unknown scene setting"},
        {"duplicate_id", "object 3 'Twin': another object has the id 3"},
        {"unknown_layer_property", "layer 'Ground': unknown layer property 'colision'"},
        {"isometric_map", "the map is isometric; only orthogonal maps are supported"},
        {"missing_template", "object 3: template '../templates/nope.tj': scenes/templates/nope.tj: cannot be read"},
    };
    // A scene built in code, so it depends on no level file. Its one object, Keeper, is looked up
    // after each refusal to show that the old scene was not torn down.
    ln::SceneManager::Register("Start", [](ln::Scene&, std::string&) {
        ln::GameObject::Create("Keeper");
        return true;
    });
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Start"));
    for (const Case& c : cases) {
        // Counters and live count are taken anew for each case, so a leak or a stray Awake is
        // blamed on the scene that caused it and does not carry over to the next.
        lntest::Hooks() = {};
        const std::size_t live = ln::Object::LiveCount();
        std::string err;
        // Made inside the loop, so each case looks in its own capture for the fault.
        ln::Log::Capture log;
        EXPECT_FALSE(ln::SceneManager::LoadSceneNow(c.scene, &err)) << c.scene;
        // The reason must reach both the caller's string and the log, and the string must also
        // carry the outer sentence naming the scene that was asked for.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.scene << ": " << err;
        EXPECT_NE(err.find("scene '" + std::string(c.scene) + "' did not load"), std::string::npos) << err;
        EXPECT_TRUE(log.Contains(c.message)) << c.scene;
        // The running scene is kept; nothing of the broken one woke or stayed.
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Start") << c.scene;
        EXPECT_NE(ln::GameObject::Find("Keeper"), nullptr) << c.scene;
        // The same number as before the load: objects already created for the broken level must be
        // gone by the time the call returns, not a frame later.
        EXPECT_EQ(ln::Object::LiveCount(), live) << c.scene;
        // The counter is raised by the Awake of the test components, so zero means that no guard,
        // coin or lamp woke before the fault was found.
        EXPECT_EQ(lntest::Hooks().awake, 0) << c.scene;
    }
    // Two more frames show that no refused load was left pending to replace the scene later.
    Frames(2);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Start");
}

// A small map of one object layer holding a guard (the fixture's Guard prefab), changed by each case.
nlohmann::json SmallMap() {
    // Parsed afresh on each call, so one case's change cannot reach the next. The cases index
    // layers[0], objects[0] and properties[0] directly, so the guard must stay first in its layer
    // and hp first among its properties.
    return nlohmann::json::parse(R"({
        "type": "map", "orientation": "orthogonal", "width": 4, "height": 2, "tilewidth": 16, "tileheight": 16,
        "infinite": false, "properties": [],
        "layers": [{"type": "objectgroup", "name": "Things", "objects": [
            {"id": 3, "name": "Guard A", "class": "Guard", "x": 16, "y": 16, "width": 16, "height": 16,
             "properties": [{"name": "TestGuard.hp", "type": "int", "value": 3}]}]}]})");
}

TEST_F(ValidationTest, NumbersBeyondTheirUseAreRefusedWithFileObjectAndField) {
    using J = nlohmann::json;
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // object and the cases would edit that copy, leaving the map valid.
    const auto object = [](J& m) -> J& { return m["layers"][0]["objects"][0]; };
    // Returns the edit instead of doing it. The inner lambda captures by copy because it runs in
    // the loop further down, long after these parameters are gone.
    const auto setting = [](const char* name, const char* type, J value) {
        return [=](J& m) { m["properties"].push_back({{"name", name}, {"type", type}, {"value", value}}); };
    };
    struct Case {
        const char* what;
        std::function<void(J&)> change;
        const char* message;
    };
    // Numbers such as 1e308 are valid JSON and fit a double but not a float, whose largest value
    // is about 3.4e38. They have to be refused before they are narrowed, and the message quotes
    // the permitted range.
    const Case cases[] = {
        {"x beyond a float", [&](J& m) { object(m)["x"] = 1e308; }, "mem.tmj: object 3 'Guard A': \"x\" must be a number from -1.6e+07 to 1.6e+07"},
        {"rotation beyond a float", [&](J& m) { object(m)["rotation"] = 1e300; }, "object 3 'Guard A': \"rotation\" must be a number from -1e+06 to 1e+06"},
        {"a collider 1e300 wide", [&](J& m) { object(m)["width"] = 1e300; }, "object 3 'Guard A': \"width\" must be a number from 0 to 1.6e+07"},
        {"speed 1e39",
         [&](J& m) { object(m)["properties"].push_back({{"name", "TestGuard.speed"}, {"type", "float"}, {"value", 1e39}}); },
         "object 3 'Guard A': property 'TestGuard.speed': expects a float from -3.4e38 to 3.4e38, got 1e+39"},
        {"hp beyond an int",
         [&](J& m) { object(m)["properties"][0]["value"] = 5000000000ll; },
         "object 3 'Guard A': property 'TestGuard.hp': expects int from -2147483648 to 2147483647, got 5000000000"},
        {"camera size 0", setting("cameraSize", "float", 0), "map property 'cameraSize': expects a value from 0.01 to 10000, got 0"},
        {"pixels per unit 1e-30", setting("pixelsPerUnit", "float", 1e-30), "map property 'pixelsPerUnit': expects a value from 0.01 to 100000, got 1e-30"},
        {"gravity 1e38", setting("gravity", "string", "[0, -1e38]"), "map property 'gravity': expects values from -1000 to 1000, got -1e+38"},
        {"camera bounds to infinity", setting("cameraBounds", "string", "-inf, 0, 10, 10"), "map property 'cameraBounds': expects \"minX, minY, maxX, maxY\" (each from -1000000 to 1000000)"},
        {"a level reaching beyond the world", // each number in reach, their sum not
         [&](J& m) {
             // The two offsets add up to 18000 pixels, and half the guard's width of 16 adds 8. At
             // 0.01 pixels per unit that is 18008 / 0.01 = 1,800,800 units, the 1.8008e+06 of the
             // message, though 9000 alone is well inside the range for x.
             m["properties"].push_back({{"name", "pixelsPerUnit"}, {"type", "float"}, {"value", 0.01}});
             m["layers"][0]["offsetx"] = 9000;
             object(m)["x"] = 9000;
         },
         "mem.tmj: the level reaches 1.8008e+06 units from the origin, beyond the 1e+06 the physics world holds"},
        {"a friction below 0",
         [](J& m) { m["layers"].push_back({{"type", "tilelayer"}, {"name", "Ground"}, {"width", 4}, {"height", 2}, {"data", {0, 0, 0, 0, 0, 0, 0, 0}},
                                            {"properties", {{{"name", "friction"}, {"type", "float"}, {"value", -1}}}}}); },
         "layer 'Ground': property 'friction'"},
        {"a text property nesting 300 deep",
         [&](J& m) {
             // The brackets balance, 300 opening and 300 closing, so the depth beyond 256 is what
             // gets reported and not a syntax error.
             object(m)["properties"].push_back(
                 {{"name", "TestGuard.home"}, {"type", "string"}, {"value", std::string(300, '[') + std::string(300, ']')}});
         },
         "is not valid JSON (nests deeper than 256 levels (line 1))"},
        {"no layers", [](J& m) { m["layers"] = J::array(); }, "mem.tmj: the map has no layers"},
        {"no object layer",
         [](J& m) { m["layers"] = {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", 4}, {"height", 2}, {"data", {0, 0, 0, 0, 0, 0, 0, 0}}}}; },
         "mem.tmj: the map has no object layer"},
        // The walk that finds an infinite map's bottom ran before the groups' depth was checked.
        {"an infinite map of 200,000 nested groups",
         [](J& m) {
             m["infinite"] = true;
             // The pointer steps into the layers array of the group just appended and never adds
             // to an array it has left, so it stays valid. The loop builds the depth without
             // recursion.
             J* at = &m["layers"];
             for (int i = 0; i < 200000; ++i) {
                 at->push_back({{"type", "group"}, {"name", "G"}, {"layers", J::array()}});
                 at = &at->back()["layers"];
             }
         },
         "groups nest deeper than 32"},
    };
    ln::SceneManager::Register("Start", [](ln::Scene&, std::string&) {
        ln::GameObject::Create("Keeper");
        return true;
    });
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Start"));
    {
        // The unchanged map loads: each case fails on its own change.
        J map = SmallMap();
        std::string err;
        // Builds from JSON in memory; the path gives the messages their file name. The lambda
        // holds a reference to this block's map, so Mem must be registered again before it is
        // loaded after the block ends, as the loop below does.
        ln::SceneManager::Register("Mem", [&](ln::Scene&, std::string& e) { return ln::LevelLoader::BuildJson(map, ln::Assets::Path("scenes/mem.tmj"), e); });
        ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Mem", &err)) << err;
        // Back to Start, so that the first case also begins with that scene running.
        ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Start"));
    }
    for (const Case& c : cases) {
        J map = SmallMap();
        c.change(map);
        // Registering the same name again puts this case's map behind Mem.
        ln::SceneManager::Register("Mem", [&](ln::Scene&, std::string& e) { return ln::LevelLoader::BuildJson(map, ln::Assets::Path("scenes/mem.tmj"), e); });
        const std::size_t live = ln::Object::LiveCount();
        std::string err;
        EXPECT_FALSE(ln::SceneManager::LoadSceneNow("Mem", &err)) << c.what;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Start") << c.what;
        EXPECT_EQ(ln::Object::LiveCount(), live) << c.what;
    }
}

TEST_F(ValidationTest, UnknownSceneNamesAreNotLevels) {
    EXPECT_FALSE(ln::SceneManager::Exists("NoSuchLevel"));
    // FIXTURE is not registered by this test, so the name has to be found through what the fixture
    // sets up.
    EXPECT_TRUE(ln::SceneManager::Exists("FIXTURE"));
    std::string err;
    EXPECT_FALSE(ln::SceneManager::LoadSceneNow("NoSuchLevel", &err));
    // A name that nothing provides gets its own message, not one about a file that cannot be read.
    EXPECT_NE(err.find("unknown scene 'NoSuchLevel'"), std::string::npos) << err;
}

}  // namespace
