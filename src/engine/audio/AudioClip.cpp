/*
 * Finds sound files by name, reads their length and format from the header, and keeps one clip per
 * name in a cache shared by the whole program. Find looks in the cache first, then searches the
 * asset folder and has Probe choose the WAV or Ogg reader by file extension. Failures are cached
 * as null, and the clips stay owned by the cache, so the pointers given out are valid until Clear.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace ln {
namespace {

struct Cache {
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;  // null: not found
};

Cache& cache() {
    static Cache c;
    return c;
}

// Little-endian, so the bytes 44 AC 00 00 give 44100. The top byte is widened to unsigned before
// its shift, since as an int it could run into the sign bit.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool ProbeWav(std::ifstream& f, AudioClip& out, std::string& err) {
    unsigned char riff[12];
    f.seekg(0);
    if (!f.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        err = "not a RIFF/WAVE file";
        return false;
    }
    int blockAlign = 0;
    bool haveFormat = false;
    unsigned char head[8];
    while (f.read(reinterpret_cast<char*>(head), 8)) {
        const std::uint32_t size = U32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) break;
            out.channels = U16(fmt + 2);
            out.frequency = static_cast<int>(U32(fmt + 4));
            blockAlign = U16(fmt + 12);
            haveFormat = true;
            // 16 bytes of the chunk are already read, and RIFF pads odd chunks to an even size: a
            // size of 18 skips 2 more, a size of 16 none.
            f.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The format must come before the data, and both values are divisors below.
            if (!haveFormat || blockAlign <= 0 || out.frequency <= 0) break;
            // A sample here is one frame across all channels: 176400 bytes with a block of 4 give
            // 44100 samples, which at 44100 Hz last 1 second.
            out.samples = static_cast<long long>(size / static_cast<std::uint32_t>(blockAlign));
            out.length = static_cast<float>(static_cast<double>(out.samples) / out.frequency);
            return true;
        } else {
            f.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    err = "a WAV file without a readable \"fmt \" and \"data\" chunk";
    return false;
}

bool ProbeOgg(std::ifstream& f, AudioClip& out, std::string& err) {
    // The identification header on the first page gives channels and rate; the granule position
    // of the last page gives the number of samples.
    std::vector<unsigned char> head(64);
    f.seekg(0);
    f.read(reinterpret_cast<char*>(head.data()), 64);
    // With one segment the 30-byte Vorbis identification header starts at byte 28 and so ends at
    // 58.
    if (f.gcount() < 58 || std::memcmp(head.data(), "OggS", 4) != 0) {
        err = "not an Ogg file";
        return false;
    }
    const int segments = head[26];
    // The page header has 27 bytes plus one length byte per segment. One segment puts the packet
    // at 28, the channel count at 39 and the rate at 40.
    const std::size_t packet = 27 + static_cast<std::size_t>(segments);
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) {
        err = "an Ogg file without a Vorbis stream";
        return false;
    }
    out.channels = head[packet + 11];
    out.frequency = static_cast<int>(U32(&head[packet + 12]));
    // A file shorter than 64 bytes leaves the stream in a failed state, in which the seek and
    // tellg below would fail too.
    f.clear();
    f.seekg(0, std::ios::end);
    const std::streamoff size = f.tellg();
    // An Ogg page takes at most 65307 bytes, so this much of the end holds the start of the last
    // page.
    const std::streamoff tail = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> buf(static_cast<std::size_t>(tail));
    f.seekg(size - tail);
    f.read(reinterpret_cast<char*>(buf.data()), tail);
    // Searching backwards meets the last page first. The 14 bytes kept free at the end cover the
    // granule position, 8 bytes long at offset 6.
    for (std::size_t i = buf.size() >= 14 ? buf.size() - 14 : 0; i-- > 0;) {
        if (std::memcmp(&buf[i], "OggS", 4) != 0) continue;
        std::int64_t granule = 0;
        for (int b = 7; b >= 0; --b) granule = (granule << 8) | buf[i + 6 + static_cast<std::size_t>(b)];
        // A page on which no packet ends carries -1, which gives no length.
        if (granule <= 0 || out.frequency <= 0) break;
        out.samples = granule;
        out.length = static_cast<float>(static_cast<double>(granule) / out.frequency);
        return true;
    }
    err = "an Ogg file whose last page has no sample position";
    return false;
}

}  // namespace

// On failure out may already hold part of a header, so the caller must discard it, as Find does.
bool AudioClip::Probe(const std::string& path, AudioClip& out, std::string& err) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        err = path + ": cannot be read";
        return false;
    }
    const bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    const bool ok = ogg ? ProbeOgg(f, out, err) : ProbeWav(f, out, err);
    if (!ok) err = path + ": " + err;
    return ok;
}

const AudioClip* AudioClip::Find(std::string_view n) {
    Cache& c = cache();
    // A stored null is a hit as well, so a bad name is searched for and logged only once.
    if (auto it = c.clips.find(n); it != c.clips.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    if (const auto path = Assets::FindFile("audio", n, {".wav", ".ogg"})) {
        clip = std::make_unique<AudioClip>();
        clip->name = std::string(n);
        clip->path = *path;
        clip->isMusic = path->find("/audio/music/") != std::string::npos;
        std::string err;
        if (!Probe(*path, *clip, err)) {
            Log::Error("audio clip '" + std::string(n) + "': " + err);
            clip.reset();
        }
    } else {
        Log::Error("audio clip '" + std::string(n) + "' not found under " + Assets::Path("audio"));
    }
    // Taken before the move empties clip; the object itself stays at the same address.
    const AudioClip* result = clip.get();
    c.clips.emplace(std::string(n), std::move(clip));
    return result;
}

// Only the sound data goes. The clips remain, so pointers held by components stay valid.
void AudioClip::ReleaseBackendData() {
    for (auto& [n, clip] : cache().clips)
        if (clip) clip->backendData.reset();
}

// Destroys the clips themselves: every pointer Find gave out dangles afterwards.
void AudioClip::Clear() { cache().clips.clear(); }

}  // namespace ln
