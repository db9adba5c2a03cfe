/*
 * Compares the running scene's layer names and layer collision switches with two fixed tables and
 * returns the differences as text. Names are checked first, then pairs, and both add to one list,
 * so a single call reports every mismatch. Without scene settings it returns at once.
 */
#include "game/core/LevelPhysicsCheck.h"

#include <vector>

#include "engine/data/SceneSettings.h"
#include "engine/physics/Physics2D.h"

namespace game {
namespace {

constexpr int kPlayer = 8, kEnemy = 9, kGround = 10, kDisguise = 17;

struct Layer {
    int index;
    const char* name;
};
constexpr Layer kLayers[] = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kGround, "Ground"}, {kDisguise, "Disguise"}};

struct Pair {
    int a, b;
    bool ignored;  // what the pair must be
};
// True means the two layers must pass through each other, false that they must collide.
constexpr Pair kPairs[] = {{kEnemy, kEnemy, true},    {kPlayer, kEnemy, true},      {kDisguise, kEnemy, true},
                           {kPlayer, kGround, false}, {kDisguise, kGround, false}, {kEnemy, kGround, false}};

const char* NameOf(int layer) {
    for (const Layer& l : kLayers)
        if (l.index == layer) return l.name;
    return "?";
}

}  // namespace

std::string CheckLevelPhysics() {
    std::vector<std::string> faults;
    const ln::SceneSettings* settings = ln::SceneSettings::Find();
    if (!settings) return "the level has no scene settings (it was not loaded from a map)";
    for (const Layer& l : kLayers) {
        const auto i = static_cast<std::size_t>(l.index);
        // The size test comes first, so a list too short to reach layer 17 is reported as a fault
        // instead of being read past its end.
        if (i >= settings->layerNames.size() || settings->layerNames[i] != l.name)
            faults.push_back("layer " + std::to_string(l.index) + " is not named '" + l.name +
                             "' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\")");
    }
    for (const Pair& p : kPairs) {
        if (ln::Physics2D::GetIgnoreLayerCollision(p.a, p.b) == p.ignored) continue;
        const std::string pair = std::string(NameOf(p.a)) + "/" + NameOf(p.b);
        faults.push_back(p.ignored ? pair + " collide (ignoreCollisions must hold Enemy/Enemy, Player/Enemy, Disguise/Enemy)"
                                   : pair + " pass through each other (ignoreCollisions must not hold " + pair + ")");
    }
    std::string out;
    // The separator goes in only once out holds text, so no faults give an empty string.
    for (const std::string& f : faults) out += (out.empty() ? "" : "; ") + f;
    return out;
}

}  // namespace game
