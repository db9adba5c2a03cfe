#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

namespace ln {
namespace {

// The format every texture keeps its pixels in: the one the software renderer's targets have, so
// drawing copies pixels without converting them (and blends them on its fast path), and uploading
// is a plain copy.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kLargestSide = 16384;

SDL_Surface* S(void* p) { return static_cast<SDL_Surface*>(p); }

// The size written in a PNG's header (its first chunk, IHDR). False when the file is no PNG or
// claims a size no texture can have.
bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[24];
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    auto bigEndian = [&b](int at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
    };
    const std::uint32_t w = bigEndian(16), h = bigEndian(20);
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Decodes an image file into the texture format (converted only when the file's own is another).
SDL_Surface* DecodeFile(const std::string& path, std::string& err) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        err = path + ": cannot be read as an image (" + IMG_GetError() + ")";
        return nullptr;
    }
    if (loaded->format->format == kPixelFormat) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kPixelFormat, 0);
    SDL_FreeSurface(loaded);
    if (!converted) err = path + ": cannot be converted to 32-bit pixels (" + SDL_GetError() + ")";
    return converted;
}

SDL_Surface* NewSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
}

// The held size of an image side at a scale.
int Scaled(int side, float scale) { return std::max(1, static_cast<int>(std::ceil(static_cast<float>(side) * scale - 1e-3f))); }

// A copy of an ARGB surface shrunk to w x h (at most by half on each side), each pixel sampled
// between its four nearest source pixels with their colours weighed by their alpha: the clear
// pixels around a sprite (black, unseen) do not darken its edges.
SDL_Surface* Shrink(const SDL_Surface* src, int w, int h) {
    SDL_Surface* dst = NewSurface(w, h);
    if (!dst) return nullptr;
    const float sx = static_cast<float>(src->w) / static_cast<float>(w), sy = static_cast<float>(src->h) / static_cast<float>(h);
    auto at = [src](int x, int y) {
        x = std::clamp(x, 0, src->w - 1);
        y = std::clamp(y, 0, src->h - 1);
        return static_cast<const Uint32*>(src->pixels)[static_cast<std::size_t>(y) * (src->pitch / 4) + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < h; ++y) {
        const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        auto* row = static_cast<Uint32*>(dst->pixels) + static_cast<std::size_t>(y) * (dst->pitch / 4);
        for (int x = 0; x < w; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            const float wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const float pa = static_cast<float>(p[k] >> 24) * wgt[k];
                a += pa;
                r += pa * static_cast<float>((p[k] >> 16) & 0xFF);
                g += pa * static_cast<float>((p[k] >> 8) & 0xFF);
                b += pa * static_cast<float>(p[k] & 0xFF);
            }
            Uint32 out = 0;
            if (a > 0.0f) {
                auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
                out = (byte(a) << 24) | (byte(r / a) << 16) | (byte(g / a) << 8) | byte(b / a);
            }
            row[x] = out;
        }
    }
    return dst;
}

}  // namespace

Texture::Texture() = default;

Texture::~Texture() {
    // A texture of a renderer that is gone was freed with it; only a live one is destroyed here.
    if (native_ && rendererId_ == detail::LiveRendererId()) SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
    if (pixels_) SDL_FreeSurface(S(pixels_));
}

std::unique_ptr<Texture> Texture::Load(const std::string& path, std::string& err) {
    SDL_Surface* s = DecodeFile(path, err);
    if (!s) return nullptr;
    auto t = std::make_unique<Texture>();
    t->pixels_ = s;
    t->path_ = path;
    t->width_ = t->pixelWidth_ = s->w;
    t->height_ = t->pixelHeight_ = s->h;
    return t;
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& path, std::string& err) {
    int w = 0, h = 0;
    if (!PngSize(path, w, h)) return Load(path, err);
    auto t = std::make_unique<Texture>();
    t->path_ = path;
    t->width_ = t->pixelWidth_ = w;
    t->height_ = t->pixelHeight_ = h;
    return t;
}

std::unique_ptr<Texture> Texture::Blank(int width, int height) {
    SDL_Surface* s = NewSurface(width, height);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    auto t = std::make_unique<Texture>();
    t->pixels_ = s;
    t->width_ = t->pixelWidth_ = width;
    t->height_ = t->pixelHeight_ = height;
    return t;
}

namespace {
// Every pixel white, its alpha kept.
void Whiten(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
}
}  // namespace

std::unique_ptr<Texture> Texture::Silhouette(const Texture& original) {
    auto t = std::make_unique<Texture>();
    t->width_ = t->pixelWidth_ = original.width_;
    t->height_ = t->pixelHeight_ = original.height_;
    if (!original.path_.empty()) {
        // Of the same file, whitened as it is decoded.
        t->path_ = original.path_;
        t->silhouette_ = true;
        return t;
    }
    const auto* src = static_cast<const SDL_Surface*>(original.pixels_);
    if (!src) return Blank(1, 1);
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(src), kPixelFormat, 0);
    if (!copy) return nullptr;
    Whiten(copy);
    t->pixels_ = copy;
    t->pixelWidth_ = copy->w;
    t->pixelHeight_ = copy->h;
    return t;
}

bool Texture::Decode(std::string& err) {
    if (pixels_) return true;
    if (path_.empty()) {
        err = "an image with neither pixels nor a file";
        return false;
    }
    SDL_Surface* s = DecodeFile(path_, err);
    if (!s) return false;
    if (s->w != width_ || s->h != height_) {
        err = path_ + ": is " + std::to_string(s->w) + " x " + std::to_string(s->h) + " pixels, its header said " +
              std::to_string(width_) + " x " + std::to_string(height_);
        SDL_FreeSurface(s);
        return false;
    }
    const float scale = std::clamp(wantScale_, kSmallestScale, 1.0f);
    if (scale < 1.0f) {
        SDL_Surface* small = Shrink(s, Scaled(width_, scale), Scaled(height_, scale));
        SDL_FreeSurface(s);
        if (!small) {
            err = path_ + ": cannot be shrunk (" + SDL_GetError() + ")";
            return false;
        }
        s = small;
    }
    if (silhouette_) Whiten(s);
    pixels_ = s;
    scale_ = scale;
    pixelWidth_ = s->w;
    pixelHeight_ = s->h;
    rescale_ = false;
    dirty_ = true;
    return true;
}

namespace {
// What stands in for an image that cannot be read: one white pixel (sprites of it show as
// white boxes, plain to see).
void* WhitePixel() {
    SDL_Surface* s = NewSurface(1, 1);
    if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    return s;
}
}  // namespace

bool Texture::EnsurePixels() {
    if (pixels_) return true;
    std::string err;
    if (!Decode(err)) {
        Log::Error(err);
        path_.clear();
        pixels_ = WhitePixel();
        width_ = height_ = pixelWidth_ = pixelHeight_ = 1;
        scale_ = 1.0f;
        dirty_ = true;
    }
    return pixels_ != nullptr;
}

void Texture::DropPixels() {
    if (path_.empty() || !pixels_) return;
    SDL_FreeSurface(S(pixels_));
    pixels_ = nullptr;
}

void Texture::DecodeAll(const std::vector<Texture*>& textures, const std::function<void(Texture&)>& decoded) {
    std::vector<Texture*> todo;
    for (Texture* t : textures)
        if (t && !t->pixels_ && !t->path_.empty() && std::find(todo.begin(), todo.end(), t) == todo.end()) todo.push_back(t);
    if (todo.empty()) return;
    // The largest first: they take longest, and the small ones fill in around them.
    std::stable_sort(todo.begin(), todo.end(), [](const Texture* a, const Texture* b) {
        return static_cast<long long>(a->width_) * a->height_ > static_cast<long long>(b->width_) * b->height_;
    });
    // The image library sets itself up on first use: here, once, before any decoder asks for it.
    IMG_Init(IMG_INIT_PNG);
    std::vector<std::string> errors(todo.size());
    std::vector<char> ok(todo.size(), 0);
    std::mutex lock;
    std::condition_variable finished;
    std::vector<std::size_t> done;  // decoded, not handed on yet
    std::size_t next = 0;
    auto work = [&] {
        for (;;) {
            std::size_t i;
            {
                std::lock_guard<std::mutex> g(lock);
                if (next >= todo.size()) return;
                i = next++;
            }
            const bool good = todo[i]->Decode(errors[i]);
            std::lock_guard<std::mutex> g(lock);
            ok[i] = good ? 1 : 0;
            done.push_back(i);
            finished.notify_one();
        }
    };
    // A few decoders at a time: each holds a whole decoded image until it is handed on, so more
    // would raise the memory the start peaks at more than they shorten it.
    constexpr std::size_t kMostDecoders = 4;
    const std::size_t decoders = std::min({todo.size(), kMostDecoders, static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()))});
    std::vector<std::thread> threads;
    threads.reserve(decoders);
    // A decoder thread is not one SDL made: what SDL keeps for it (the text of an error) is freed
    // before it ends.
    auto decoder = [&work] {
        work();
        SDL_TLSCleanup();
    };
    for (std::size_t i = 0; i < decoders; ++i) {
        try {
            threads.emplace_back(decoder);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running do the rest
        }
    }
    if (threads.empty()) work();  // no thread at all: decode here, one after another
    // Each image is handed on (uploaded, its decoded copy dropped) as soon as it is ready, on
    // this thread.
    for (std::size_t handed = 0; handed < todo.size(); ++handed) {
        std::size_t i;
        {
            std::unique_lock<std::mutex> g(lock);
            finished.wait(g, [&] { return !done.empty(); });
            i = done.back();
            done.pop_back();
        }
        if (!ok[i]) todo[i]->EnsurePixels();  // logs the fault and puts the white pixel in
        if (decoded) decoded(*todo[i]);
    }
    for (std::thread& th : threads) th.join();
}

}  // namespace ln
