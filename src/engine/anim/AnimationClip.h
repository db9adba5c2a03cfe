// An animation clip: timed sprite frames and pose curves for an object and its children, plus
// events at clip times. Clips belong to a controller (see AnimatorController.h and
// docs/animation.md for the JSON form) and live as long as it does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace ln {

// One frame of a sprite track: from `time` on (seconds into the clip) the renderer shows sprite.
struct SpriteKey {
    float time = 0.0f;
    const Sprite* sprite = nullptr;
};

// Drives the SpriteRenderer of the animator's object (path "") or of a descendant given by a
// relative path of names ("Body/Head").
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // sorted by time; the first is at 0
};

// What a pose track sets: the local position (x, y), the local z rotation (degrees), the local
// scale (x, y), the SpriteRenderer colour (r, g, b, a) or its alpha alone.
enum class PoseProperty { Position, Rotation, Scale, Color, Alpha };

struct PoseKey {
    float time = 0.0f;
    float value[4] = {0, 0, 0, 0};
};

struct PoseTrack {
    std::string path;
    PoseProperty property = PoseProperty::Position;
    bool stepped = false;  // hold each key until the next instead of interpolating
    std::vector<PoseKey> keys;
    int Components() const;
};

// Calls the operation `function` by name (SendMessage) on the animator's object when the clip's
// playback passes `time`, with the optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    NameId functionId = 0;
    MessageArg argument;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;     // seconds, above 0
    float frameRate = 0.0f;  // frames per second when the clip was written as frames (0: by times)
    bool loop = false;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<PoseTrack> poseTracks;
    std::vector<AnimationEvent> events;  // sorted by time
    // Index of this clip's first track in an animator's binding table (sprite tracks first,
    // then pose tracks).
    int bindingBase = 0;

    int trackCount() const { return static_cast<int>(spriteTracks.size() + poseTracks.size()); }
    // Clip time for a playback time: wrapped when looping, held at the ends otherwise.
    float ClipTime(float playbackTime) const;
    static const Sprite* Sample(const SpriteTrack& track, float clipTime);
    static void Sample(const PoseTrack& track, float clipTime, float out[4]);
};

}  // namespace ln
