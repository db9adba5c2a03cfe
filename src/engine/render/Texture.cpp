#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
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
    t->width_ = s->w;
    t->height_ = s->h;
    return t;
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& path, std::string& err) {
    int w = 0, h = 0;
    if (!PngSize(path, w, h)) return Load(path, err);
    auto t = std::make_unique<Texture>();
    t->path_ = path;
    t->width_ = w;
    t->height_ = h;
    return t;
}

std::unique_ptr<Texture> Texture::Blank(int width, int height) {
    SDL_Surface* s = NewSurface(width, height);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    auto t = std::make_unique<Texture>();
    t->pixels_ = s;
    t->width_ = width;
    t->height_ = height;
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
    pixels_ = s;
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
        width_ = height_ = 1;
        dirty_ = true;
    }
    return pixels_ != nullptr;
}

void Texture::DropPixels() {
    if (path_.empty() || !pixels_) return;
    SDL_FreeSurface(S(pixels_));
    pixels_ = nullptr;
}

void Texture::DecodeAll(const std::vector<Texture*>& textures) {
    std::vector<Texture*> todo;
    for (Texture* t : textures)
        if (t && !t->pixels_ && !t->path_.empty() && std::find(todo.begin(), todo.end(), t) == todo.end()) todo.push_back(t);
    if (todo.empty()) return;
    // The image library sets itself up on first use: here, once, before any decoder asks for it.
    IMG_Init(IMG_INIT_PNG);
    std::vector<std::string> errors(todo.size());
    std::vector<char> decoded(todo.size(), 0);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) decoded[i] = todo[i]->Decode(errors[i]) ? 1 : 0;
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min(todo.size(), cores) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running (and this one) do the rest
        }
    }
    work();
    for (std::thread& th : threads) th.join();
    for (std::size_t i = 0; i < todo.size(); ++i)
        if (!decoded[i]) todo[i]->EnsurePixels();  // logs the fault and puts the white pixel in
}

}  // namespace ln
