// A level that does not load is refused whole, with a message naming the file, the object and the
// field or value at fault; the running scene stays and nothing of the broken one is left.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"

namespace {

class ValidationTest : public lntest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ln::LevelLoader::RegisterSceneProvider();
    }
};

TEST_F(ValidationTest, EachBrokenFileIsRefusedWithItsFault) {
    struct Case {
        const char* scene;  // scenes/broken/<scene>.tmj
        const char* message;
    };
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
    ln::SceneManager::Register("Start", [](ln::Scene&, std::string&) {
        ln::GameObject::Create("Keeper");
        return true;
    });
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Start"));
    for (const Case& c : cases) {
        lntest::Hooks() = {};
        const std::size_t live = ln::Object::LiveCount();
        std::string err;
        ln::Log::Capture log;
        EXPECT_FALSE(ln::SceneManager::LoadSceneNow(c.scene, &err)) << c.scene;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.scene << ": " << err;
        EXPECT_NE(err.find("scene '" + std::string(c.scene) + "' did not load"), std::string::npos) << err;
        EXPECT_TRUE(log.Contains(c.message)) << c.scene;
        // The running scene is kept; nothing of the broken one woke or stayed.
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Start") << c.scene;
        EXPECT_NE(ln::GameObject::Find("Keeper"), nullptr) << c.scene;
        EXPECT_EQ(ln::Object::LiveCount(), live) << c.scene;
        EXPECT_EQ(lntest::Hooks().awake, 0) << c.scene;
    }
    Frames(2);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Start");
}

TEST_F(ValidationTest, UnknownSceneNamesAreNotLevels) {
    EXPECT_FALSE(ln::SceneManager::Exists("NoSuchLevel"));
    EXPECT_TRUE(ln::SceneManager::Exists("FIXTURE"));
    std::string err;
    EXPECT_FALSE(ln::SceneManager::LoadSceneNow("NoSuchLevel", &err));
    EXPECT_NE(err.find("unknown scene 'NoSuchLevel'"), std::string::npos) << err;
}

}  // namespace
