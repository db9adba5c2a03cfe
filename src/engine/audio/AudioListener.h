// The global listener: a master volume over every sound and a pause of all audio (sources keep
// their state and resume where they were).
#pragma once

namespace ln {

class AudioListener {
public:
    // 0..1 (values outside are clamped); 1 at start.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace ln
