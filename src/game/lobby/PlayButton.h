// The level map's play button and door to the scenes: LevelSellected remembers the tapped level
// (the one selected before is deselected) and shows its scroll marks; PlayLevelSellected opens it
// behind the loading panel; the boss buttons open the region bosses' arenas. A level or arena this
// build does not have yet is not loaded: the notice `notInBuild` says so for a few seconds and the
// map stays as it is.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Text;
class Transform;
}  // namespace ln

namespace game {

class PlayButton : public ln::Behaviour {
    LN_TYPE(PlayButton, ln::Behaviour)

public:
    // Seconds the not-in-this-build notice stays up.
    static constexpr float kNoticeSeconds = 2.5f;

    ln::Ref<ln::GameObject> ScrollX3;    // the three-scroll display (a ScrollNumb)
    ln::Ref<ln::GameObject> Loadding;    // the loading panel
    ln::Ref<ln::Transform> preTrans;     // the selected level's button
    std::string lvname;                  // the selected level
    ln::Ref<ln::GameObject> notInBuild;  // the notice for a scene this build lacks
    ln::Ref<ln::Text> notInBuildText;    // its message

    void LevelSellected(ln::GameObject* button);
    void LevelNotUnlock();
    void PlayLevelSellected();
    void PlaySceneBossTruc();
    void PlaySceneBossRung();
    void PlaySceneBossNui();
    void PlaySceneBossOrochi();
    void HideNotInBuild();

private:
    void Open(const std::string& scene);
};

}  // namespace game
