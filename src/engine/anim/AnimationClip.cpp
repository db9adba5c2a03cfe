/*
 * Turns a playback time into values: ClipTime maps it into the clip, then the Sample overloads
 * search a track's time-sorted keys for the sprite or the pose numbers there.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace ln {

int PoseTrack::Components() const {
    switch (property) {
        case PoseProperty::Position:
        case PoseProperty::Scale: return 2;
        case PoseProperty::Color: return 4;
        case PoseProperty::Rotation:
        case PoseProperty::Alpha: return 1;
    }
    return 1;
}

float AnimationClip::ClipTime(float t) const {
    if (length <= 0.0f) return 0.0f;
    if (loop) {
        // fmod keeps the sign of t, so a clock run backwards is shifted up: -0.25 in a 1 s clip
        // gives 0.75.
        const float r = std::fmod(t, length);
        return r < 0.0f ? r + length : r;
    }
    return std::clamp(t, 0.0f, length);
}

const Sprite* AnimationClip::Sample(const SpriteTrack& track, float t) {
    if (track.keys.empty()) return nullptr;
    // The last key at or before t; tracks are short, so a binary search is plenty.
    auto it = std::upper_bound(track.keys.begin(), track.keys.end(), t,
                               [](float v, const SpriteKey& k) { return v < k.time; });
    if (it == track.keys.begin()) return track.keys.front().sprite;
    return std::prev(it)->sprite;
}

// With no keys, out is left as the caller filled it.
void AnimationClip::Sample(const PoseTrack& track, float t, float out[4]) {
    const int n = track.Components();
    if (track.keys.empty()) return;
    auto it = std::upper_bound(track.keys.begin(), track.keys.end(), t,
                               [](float v, const PoseKey& k) { return v < k.time; });
    if (it == track.keys.begin()) {
        std::copy(track.keys.front().value, track.keys.front().value + n, out);
        return;
    }
    const PoseKey& a = *std::prev(it);
    if (it == track.keys.end() || track.stepped) {
        std::copy(a.value, a.value + n, out);
        return;
    }
    const PoseKey& b = *it;
    const float span = b.time - a.time;
    // For a key of 10 at 1 s and one of 20 at 3 s, t = 1.5 gives u = 0.25 and the value 12.5.
    const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
    for (int i = 0; i < n; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
}

}  // namespace ln
