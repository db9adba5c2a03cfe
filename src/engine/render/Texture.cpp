#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace ln {

Texture::Texture() = default;

Texture::~Texture() {
    // A texture of a renderer that is gone was freed with it; only a live one is destroyed here.
    if (native_ && rendererId_ == detail::LiveRendererId()) SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
    if (pixels_) SDL_FreeSurface(static_cast<SDL_Surface*>(pixels_));
}

std::unique_ptr<Texture> Texture::Load(const std::string& path, std::string& err) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        err = path + ": cannot be read as an image (" + IMG_GetError() + ")";
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        err = path + ": cannot be converted to RGBA (" + SDL_GetError() + ")";
        return nullptr;
    }
    auto t = std::make_unique<Texture>();
    t->pixels_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    return t;
}

std::unique_ptr<Texture> Texture::Blank(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    auto t = std::make_unique<Texture>();
    t->pixels_ = s;
    t->width_ = width;
    t->height_ = height;
    return t;
}

std::unique_ptr<Texture> Texture::Silhouette(const Texture& original) {
    const auto* src = static_cast<const SDL_Surface*>(original.pixels_);
    if (!src) return Blank(1, 1);
    std::unique_ptr<Texture> t = Blank(src->w, src->h);
    if (!t) return nullptr;
    auto* dst = static_cast<SDL_Surface*>(t->pixels_);
    for (int y = 0; y < src->h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(src->pixels) + static_cast<std::ptrdiff_t>(y) * src->pitch;
        auto* out = static_cast<std::uint8_t*>(dst->pixels) + static_cast<std::ptrdiff_t>(y) * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            // RGBA32 keeps the bytes in R, G, B, A order whatever the machine's byte order.
            out[4 * x + 0] = out[4 * x + 1] = out[4 * x + 2] = 255;
            out[4 * x + 3] = in[4 * x + 3];
        }
    }
    return t;
}

}  // namespace ln
