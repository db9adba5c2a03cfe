// The full-screen picture of the local rewarded video (ln::LocalVideoProvider): while the provider
// shows a video, `panel` is shown over everything (its canvas has the highest sort order and a
// full-screen image that takes every pointer), with the seconds left, a progress bar and a close
// button. Closing before the end grants nothing; after the end the reward has been delivered and
// the panel says so until the player closes it or it closes by itself.
// The behaviour sits on an object that stays active (the ads object's video canvas) and switches
// the panel; with another provider in use it never shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Image;
class Text;
}  // namespace ln

namespace game {

class LocalVideoOverlay : public ln::Behaviour {
    LN_TYPE(LocalVideoOverlay, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> panel;     // shown while a video plays
    ln::Ref<ln::Text> countdownText;   // the whole seconds left
    ln::Ref<ln::Text> statusText;      // what the player is watching for
    ln::Ref<ln::Image> progressFill;   // a horizontal fill from 0 to 1 over the video

    // Follows the provider every frame (also while the game is paused: videos run on real time).
    void Update() override;

    // The close button: ends the video (before the end, no reward).
    void CloseVideo();
    // A tap on the video itself, reported to the service as a click.
    void ClickVideo();

private:
    int shownSeconds_ = -1;
    bool shownFinished_ = false;
};

}  // namespace game
