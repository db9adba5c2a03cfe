#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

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

}  // namespace ln
