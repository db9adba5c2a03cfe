// A level's button on the map; its object's name is the level key ("Truc7"). An unlocked level
// (key 1) is selected by a first tap (highlight, the play button, its scroll marks) and opened by a
// second; a locked one (key 0, or the first level of a region whose gate is still shut) refuses
// the tap with the locked sound and hides the play button. On its first display the button creates
// its keys: "Truc1" open, every other level locked with no scrolls.
//
// SetActiveLevel is a progress tool: it opens and completes a whole region.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LobbyAudio;

class LevelButton : public ln::Behaviour {
    LN_TYPE(LevelButton, ln::Behaviour)

public:
    static constexpr int kLevelsPerRegion = 15;

    ln::Ref<ln::GameObject> playButton;  // the map's play button (a PlayButton)
    ln::Ref<ln::GameObject> quangSang;   // the highlight
    ln::Ref<ln::GameObject> iconLock;
    ln::Ref<LobbyAudio> mainScript;      // the sound board (the run's board when this one is gone)
    std::string lvname;                  // the level key (its object's name)
    std::string s;                       // its scroll key
    bool canPlay = false;
    int lvValue = 0;
    int lvScroll = 0;
    int clickNum = 1;                    // 1: the next tap selects, 2: it opens
    bool Checked = false;                // locked by its region's gate
    bool gm = false;                     // designer flag: every level selectable

    void Start() override;
    void OnEnable() override;

    void Sellect();
    void DeSellect();
    void CheckFirstLevel();
    void SetActiveLevel(const std::string& region);

private:
    void ToSoundBoard(const char* message);
};

}  // namespace game
