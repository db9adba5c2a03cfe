// An image the renderer can draw: pixels in memory (32 bits a pixel, in the format the renderer
// draws from without converting) and the GPU or software texture made from them on first use by
// the renderer that draws it. Game code only passes textures around; it never sees the platform's
// types.
//
// Atlas images are textures of a file: only the image's size is read when the texture is made;
// its pixels are decoded when a frame first draws from it (the files a frame needs are decoded
// side by side, see DecodeAll), and dropped once the renderer holds its own copy, so an atlas is
// held once, by the renderer. Should another renderer want it later, the file is read again.
// A file's image may be kept at a smaller scale than its file (the scale the renderer sees it
// drawn at: sprites of 100 pixels a unit shown at 60): its pixels are then shrunk once, as they
// are decoded, and the renderer holds fewer of them. Coordinates into a texture are always in its
// image's own size (width(), height()); pixelWidth() and pixelHeight() are what is held.
// Glyph pages are textures made blank and written at run time; they keep their pixels and are
// uploaded again when they change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ln {

class Texture {
public:
    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (or any format the image library reads) now. Null with err naming the file.
    static std::unique_ptr<Texture> Load(const std::string& path, std::string& err);
    // A texture of an image file, decoded when it is first drawn (a PNG's size comes from its
    // header; any other format is decoded at once). Null with err naming the file when it cannot
    // be read as an image.
    static std::unique_ptr<Texture> FromFile(const std::string& path, std::string& err);
    // A blank (transparent) image of that size, for pages written at run time.
    static std::unique_ptr<Texture> Blank(int width, int height);
    // A copy whose every pixel is white with the original's alpha: drawn tinted, it paints the
    // shape of the image in one colour (the flash of a hit character). Of a file's texture, it is
    // a texture of the same file, whitened when it is decoded.
    static std::unique_ptr<Texture> Silhouette(const Texture& original);

    // Decodes the files of these textures that have no pixels yet, several at a time on threads
    // of their own, and hands each to `decoded` on the calling thread as soon as it is ready (the
    // renderer uploads it there and drops the decoded copy). A file that does not decode after
    // all is logged and drawn as one white pixel.
    static void DecodeAll(const std::vector<Texture*>& textures, const std::function<void(Texture&)>& decoded = {});

    // The image's size (texture coordinates are fractions of it).
    int width() const { return width_; }
    int height() const { return height_; }
    // The size of the pixels held (the image's, or less when it is kept smaller).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The scale the pixels are held at (1, or down to kSmallestScale).
    float scale() const { return scale_; }
    static constexpr float kSmallestScale = 0.5f;
    // Marks the pixels as changed: the next draw uploads them again.
    void MarkDirty() { dirty_ = true; }
    // Whether the decoded pixels are in memory (a file's texture drops them once uploaded).
    bool hasPixels() const { return pixels_ != nullptr; }

private:
    friend class Renderer;
    friend class Font;

    // Decodes path_ into pixels_ at wantScale_ (safe to run for different textures at once).
    // False with err.
    bool Decode(std::string& err);
    // The pixels a renderer needs to make its texture: decoded now when they were dropped.
    bool EnsurePixels();
    void DropPixels();

    void* pixels_ = nullptr;  // the CPU image (an SDL_Surface)
    void* native_ = nullptr;  // the renderer's texture (an SDL_Texture)
    unsigned long long rendererId_ = 0;
    std::string path_;        // the file the pixels come from (empty: made at run time)
    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float scale_ = 1.0f;       // of the pixels held
    float wantScale_ = 1.0f;   // of the pixels the next decode makes
    bool rescale_ = false;     // drawn larger than held: decode again at wantScale_
    bool silhouette_ = false;  // the file's image whitened (Silhouette)
    bool dirty_ = true;
};

}  // namespace ln
