// A sound file loaded by name: "jump_1" is audio/**/jump_1.wav (or .ogg). Clips under
// audio/music/ are music: they play on the music channel, streamed (see AudioSource.h). The clip's
// length and format are read from the file's header when it is first found; the sound data is
// loaded by the audio backend on first play. Clips live for the whole run (components hold them
// as plain `const AudioClip*`).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ln {

class AudioClip {
public:
    std::string name;
    std::string path;
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second
    int channels = 0;
    long long samples = 0;
    bool isMusic = false;  // under audio/music/: streamed on the music channel

    // The backend's decoded or streamed data, made on first play (freed when the backend closes).
    mutable std::shared_ptr<void> backendData;

    // The clip named `name`, found and probed once; null (logged once) when no such file exists
    // or its header cannot be read.
    static const AudioClip* Find(std::string_view name);
    // Reads a WAV or Ogg Vorbis header; false with err when the file is not one.
    static bool Probe(const std::string& path, AudioClip& out, std::string& err);
    // Drops every backend's data (the backend is closing).
    static void ReleaseBackendData();
    // Forgets every clip (tests; a changed asset folder).
    static void Clear();
};

}  // namespace ln
