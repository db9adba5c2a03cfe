// An image the renderer can draw: pixels kept in memory (RGBA, 8 bits a channel) and the GPU or
// software texture made from them on first use by the renderer that draws it. Atlas images are
// loaded once and shared; glyph pages are written to and re-uploaded when they change.
// Game code only passes textures around; it never sees the platform's types.
#pragma once

#include <memory>
#include <string>

namespace ln {

class Texture {
public:
    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (or any format the image library reads). Null with err naming the file.
    static std::unique_ptr<Texture> Load(const std::string& path, std::string& err);
    // A blank (transparent) image of that size, for pages written at run time.
    static std::unique_ptr<Texture> Blank(int width, int height);
    // A copy whose every pixel is white with the original's alpha: drawn tinted, it paints the
    // shape of the image in one colour (the flash of a hit character).
    static std::unique_ptr<Texture> Silhouette(const Texture& original);

    int width() const { return width_; }
    int height() const { return height_; }
    // Marks the pixels as changed: the next draw uploads them again.
    void MarkDirty() { dirty_ = true; }

private:
    friend class Renderer;
    friend class Font;

    void* pixels_ = nullptr;  // the CPU image (an SDL_Surface)
    void* native_ = nullptr;  // the renderer's texture (an SDL_Texture)
    unsigned long long rendererId_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool dirty_ = true;
};

}  // namespace ln
