// Camera conversions, the view's aspect rules, sprite corners, sorting, the glyph cache and
// repeatable headless frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <utility>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class RenderTest : public lntest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ln::Screen::SetSize(1280, 720);
        dir_ = fs::temp_directory_path() / ("ln_render_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir_);
    }
    ln::Camera* MakeCamera(ln::Vec3 pos = {}, float size = 5.0f) {
        auto* go = ln::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(pos);
        auto* c = go->AddComponent<ln::Camera>();
        c->orthographicSize = size;
        return c;
    }
    // The colour (0..255) of a pixel of a freshly drawn frame.
    struct Rgb {
        int r, g, b;
    };
    static Rgb PixelAt(int x, int y) {
        auto& r = ln::Renderer::Get();
        r.DrawFrame();
        ln::Color c;
        EXPECT_TRUE(r.ReadPixel(x, y, c));
        return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    fs::path dir_;
};

TEST_F(RenderTest, CameraConvertsBetweenWorldScreenAndViewport) {
    ln::Camera* cam = MakeCamera({2, 1, -10}, 5.0f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 72.0f);
    EXPECT_NEAR(cam->halfWidth(), 5.0f * 1280.0f / 720.0f, 1e-4f);
    // Viewport corners, as the game's edge checks use them.
    const ln::Vec3 bl = cam->ViewportToWorldPoint({0, 0, 0});
    const ln::Vec3 tr = cam->ViewportToWorldPoint({1, 1, 0});
    EXPECT_NEAR(bl.x, 2 - cam->halfWidth(), 1e-3f);
    EXPECT_NEAR(bl.y, 1 - 5, 1e-4f);
    EXPECT_NEAR(tr.x, 2 + cam->halfWidth(), 1e-3f);
    EXPECT_NEAR(tr.y, 1 + 5, 1e-4f);
    const ln::Vec3 s = cam->WorldToScreenPoint({3, 2, 0});
    EXPECT_NEAR(s.x, 640 + 72, 1e-3f);
    EXPECT_NEAR(s.y, 360 + 72, 1e-3f);
    const ln::Vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 2, 1e-4f);
    const ln::Vec3 v = cam->WorldToViewportPoint({2, 1, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    // A turned camera turns the world the other way on screen.
    cam->transform().SetRotation(90);
    const ln::Vec3 r = cam->WorldToScreenPoint({2, 2, 0});  // one unit above the camera
    EXPECT_NEAR(r.x, 640 + 72, 1e-2f);
    EXPECT_NEAR(r.y, 360, 1e-2f);
}

TEST_F(RenderTest, MainCameraPrefersTaggedCameras) {
    auto* first = ln::GameObject::Create("A")->AddComponent<ln::Camera>();
    EXPECT_EQ(ln::Camera::main(), first);
    auto* camGo = ln::GameObject::Create("Follower");
    camGo->SetTag("Cam");
    auto* tagged = camGo->AddComponent<ln::Camera>();
    EXPECT_EQ(ln::Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(ln::Camera::main(), first);
}

TEST_F(RenderTest, ViewWidensWithTheWindowAndLetterboxesBeyondTheLimits) {
    auto& r = engine().System<ln::Renderer>();
    struct Case {
        int w, h, viewX, viewY, viewW, viewH;
    };
    const Case cases[] = {
        {1280, 720, 0, 0, 1280, 720},    // 16:9
        {2400, 1080, 0, 0, 2400, 1080},  // 20:9 phone: wider view, same height
        {1024, 768, 0, 0, 1024, 768},    // 4:3
        {3000, 720, 636, 0, 1728, 720},  // wider than 2.4: bars at the sides
        {720, 1280, 0, 352, 720, 576},   // portrait: bars above and below
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(r.OpenHeadless(c.w, c.h));
        r.DrawFrame();
        EXPECT_EQ(r.view().viewX, c.viewX) << c.w << "x" << c.h;
        EXPECT_EQ(r.view().viewY, c.viewY) << c.w << "x" << c.h;
        EXPECT_EQ(ln::Screen::width(), c.viewW) << c.w << "x" << c.h;
        EXPECT_EQ(ln::Screen::height(), c.viewH) << c.w << "x" << c.h;
    }
    // Pointers map from the window into the view, y up.
    ASSERT_TRUE(r.OpenHeadless(3000, 720));
    r.DrawFrame();
    const ln::Vec2 p = r.WindowToScreen(636 + 10, 700);
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 20);
}

TEST_F(RenderTest, SpriteCornersMirrorByNegativeScaleAndByFlip) {
    auto* sr = ln::GameObject::Create("Ninja")->AddComponent<ln::SpriteRenderer>();
    ASSERT_TRUE(sr->SetSprite("leo_idle_0"));
    const ln::Sprite* s = sr->sprite;
    ln::Vec2 plain[4], mirrored[4], flipped[4];
    ASSERT_TRUE(sr->GetWorldCorners(plain));
    sr->transform().SetLocalScale({-1, 1, 1});
    sr->GetWorldCorners(mirrored);
    sr->transform().SetLocalScale({1, 1, 1});
    sr->flipX = true;
    sr->GetWorldCorners(flipped);
    EXPECT_NEAR(plain[0].x, -s->pivot.x * s->size().x, 1e-5f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mirrored[i].x, -plain[i].x, 1e-5f);
        EXPECT_NEAR(flipped[i].x, -plain[i].x, 1e-5f);
        EXPECT_NEAR(mirrored[i].y, plain[i].y, 1e-5f);
    }
}

TEST_F(RenderTest, SortsByLayerThenOrderThenCreation) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(320, 180));
    MakeCamera();
    auto square = [](const char* name, ln::Color c, const char* layer, int order) {
        auto* s = ln::GameObject::Create(name)->AddComponent<ln::ShapeRenderer>();
        s->size = {2, 2};
        s->color = c;
        s->sortingLayerName = layer;
        s->sortingOrder = order;
        return s;
    };
    auto centre = [&] { return PixelAt(160, 90); };
    square("red", ln::Color::red(), "Default", 5);
    square("green", ln::Color::green(), "Default", 1);  // lower order: under red
    EXPECT_EQ(centre().r, 255);
    square("blue", ln::Color(0, 0, 1, 1), "Background", 100);  // an earlier layer: under both
    EXPECT_EQ(centre().r, 255);
    square("white", ln::Color::white(), "Default", 5);  // same layer and order: created later, on top
    const Rgb c = centre();
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 255);
    // Debug shapes draw over the world while enabled and are cleared by the next frame.
    ln::DebugDraw::SetEnabled(true);
    ln::DebugDraw::AddCircle({0, 0}, 0.2f, ln::Color(1, 0, 1, 1));
    ln::DebugDraw::AddLine({-1, 0}, {1, 0}, ln::Color(1, 0, 1, 1));
    const Rgb d = centre();
    EXPECT_EQ(d.g, 0);
    Frames(1);
    EXPECT_TRUE(ln::DebugDraw::lines().empty());
    ln::DebugDraw::SetEnabled(false);
}

// The fill of a sprite's material: its shape blends toward the fill colour by the phase, its
// transparent pixels stay transparent, and the shader property names reach the same values.
TEST_F(RenderTest, AFilledSpriteFlashesItsShapeInTheFillColour) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(320, 180));
    ln::Camera* cam = MakeCamera({}, 1.0f);  // 90 px a unit: the 1.28-unit button fills the middle
    auto* sr = ln::GameObject::Create("Button")->AddComponent<ln::SpriteRenderer>();
    ASSERT_TRUE(sr->SetSprite("hud_btn_bg"));
    const Rgb plain = PixelAt(160, 90);
    const Rgb sky = {int(cam->backgroundColor.r * 255 + 0.5f), int(cam->backgroundColor.g * 255 + 0.5f),
                     int(cam->backgroundColor.b * 255 + 0.5f)};
    ASSERT_NE(plain.g, 255);

    EXPECT_TRUE(sr->SetMaterialColor("_FillColor", ln::Color::green()));
    EXPECT_TRUE(sr->SetMaterialFloat("_FillPhase", 1.0f));
    EXPECT_FLOAT_EQ(sr->fillPhase, 1.0f);
    const Rgb full = PixelAt(160, 90);
    EXPECT_EQ(full.r, 0);
    EXPECT_EQ(full.g, 255);
    EXPECT_EQ(full.b, 0);
    const Rgb corner = PixelAt(160 - 55, 90 - 55);  // inside the quad, outside the disc
    EXPECT_NEAR(corner.r, sky.r, 1);
    EXPECT_NEAR(corner.g, sky.g, 1);
    EXPECT_NEAR(corner.b, sky.b, 1);

    sr->fillPhase = 0.5f;
    const Rgb half = PixelAt(160, 90);
    EXPECT_NEAR(half.r, plain.r / 2, 2);
    EXPECT_NEAR(half.g, (plain.g + 255) / 2, 2);
    EXPECT_NEAR(half.b, plain.b / 2, 2);

    sr->fillPhase = 0.0f;
    const Rgb back = PixelAt(160, 90);
    EXPECT_EQ(back.g, plain.g);
    EXPECT_FALSE(sr->SetMaterialFloat("_Glow", 1.0f));
    EXPECT_FALSE(sr->SetMaterialColor("_Outline", ln::Color::red()));
    EXPECT_TRUE(sr->SetMaterialColor("_Color", ln::Color::red()));
    EXPECT_EQ(sr->color, ln::Color::red());
}

TEST_F(RenderTest, HeadlessFramesAreRepeatableAndTextUsesTheGlyphCache) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(640, 360));
    MakeCamera();
    auto* sr = ln::GameObject::Create("Ninja")->AddComponent<ln::SpriteRenderer>();
    sr->SetSprite("leo_run_0");
    sr->transform().SetLocalRotation(20);
    sr->color = ln::Color(1, 0.5f, 0.5f, 0.8f);
    auto* tm = ln::GameObject::Create("Label")->AddComponent<ln::TextMesh>();
    tm->text = "Coins 12,345";
    tm->transform().SetPosition({0, 2, 0});
    Frames(2);
    ASSERT_TRUE(r.SaveScreenshot((dir_ / "a.png").string()));
    ASSERT_TRUE(r.SaveScreenshot((dir_ / "b.png").string()));
    EXPECT_EQ(Bytes(dir_ / "a.png"), Bytes(dir_ / "b.png"));
    EXPECT_GT(r.lastCommandCount(), 10u);  // the sprite and a quad per glyph

    // The same glyphs in another order render nothing new.
    const auto rendered = ln::Font::glyphsRendered();
    tm->text = "Coins 54,321";
    r.DrawFrame();
    EXPECT_EQ(ln::Font::glyphsRendered(), rendered);
    tm->text = "Coins 54,321 Z";
    r.DrawFrame();
    EXPECT_EQ(ln::Font::glyphsRendered(), rendered + 1);
}

// An atlas's image is read when a frame first draws from it, held at the scale it is drawn at
// (no CPU copy beside the renderer's), and read again larger once something of it is drawn larger.
TEST_F(RenderTest, AnAtlasIsDecodedOnFirstDrawAtTheScaleItIsDrawnAt) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(1280, 720));
    MakeCamera({0, 0.5f, -10}, 5.0f);  // 72 pixels a unit: sprites of 100 pixels a unit at 0.72
    auto* sr = ln::GameObject::Create("Ninja")->AddComponent<ln::SpriteRenderer>();
    ASSERT_TRUE(sr->SetSprite("leo_run_0"));
    const ln::Texture* tex = ln::Renderer::AtlasTexture(*sr->sprite->atlas);
    ASSERT_NE(tex, nullptr);
    EXPECT_FALSE(tex->hasPixels()) << "decoded before anything drew from it";
    const int imageWidth = tex->width();
    const Rgb drawn = PixelAt(640, 360);  // half a unit up from the sprite's feet
    EXPECT_FALSE(tex->hasPixels()) << "a decoded copy kept beside the renderer's";
    EXPECT_FLOAT_EQ(tex->scale(), 0.75f);
    EXPECT_EQ(tex->width(), imageWidth) << "texture coordinates keep the image's size";
    EXPECT_EQ(tex->pixelWidth(), imageWidth * 3 / 4);
    const Rgb background = [&] {
        sr->SetEnabled(false);
        const Rgb b = PixelAt(640, 360);
        sr->SetEnabled(true);
        return b;
    }();
    EXPECT_TRUE(drawn.r != background.r || drawn.g != background.g || drawn.b != background.b) << "the sprite is not drawn";

    sr->transform().SetLocalScale({2, 2, 1});  // 1.44 of its image: more than it is held at
    r.DrawFrame();
    r.DrawFrame();
    EXPECT_FLOAT_EQ(tex->scale(), 1.0f);
    EXPECT_EQ(tex->pixelWidth(), imageWidth);
    EXPECT_FALSE(tex->hasPixels());
}

// An image whose header reads but whose pixels do not is reported and drawn as white.
TEST_F(RenderTest, AnImageThatDoesNotDecodeIsReportedAndStandsInWhite) {
    const fs::path file = dir_ / "broken.png";
    {
        std::ofstream f(file, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0,    0,   0,   64,  0,    0,    0,    32,   8, 6, 0, 0,  0};
        f.write(reinterpret_cast<const char*>(header), sizeof header);
        f << "not the rest of a picture";
    }
    std::string err;
    auto t = ln::Texture::FromFile(file.string(), err);
    ASSERT_NE(t, nullptr) << err;
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 32);
    ln::Log::Capture log;
    ln::Texture::DecodeAll({t.get()});
    EXPECT_TRUE(log.Contains("broken.png")) << "no word of the broken file";
    EXPECT_TRUE(t->hasPixels());
    EXPECT_EQ(t->pixelWidth(), 1);
    // A file that is no image at all fails when its texture is made.
    std::ofstream(dir_ / "text.png") << "hello";
    EXPECT_EQ(ln::Texture::FromFile((dir_ / "text.png").string(), err), nullptr);
    EXPECT_NE(err.find("text.png"), std::string::npos) << err;
}

// Text sizes are quantised (exact to 16 pixels, then eight sizes an octave) and every size
// shares the glyph pages: a text growing through many sizes opens a few fonts and one page.
TEST_F(RenderTest, TextSizesAreQuantisedAndShareTheirGlyphPages) {
    const std::pair<int, int> sizes[] = {{2, 4}, {12, 12}, {16, 16}, {17, 18}, {25, 26}, {31, 32},
                                         {33, 32}, {35, 36}, {70, 72}, {100, 104}, {500, 512}, {900, 512}};
    for (const auto& [asked, got] : sizes) EXPECT_EQ(ln::Font::QuantisedSize(asked), got) << asked;
    ln::Font::ReleaseAll();
    std::set<int> opened;
    for (int px = 20; px <= 40; ++px) {
        ln::Font* f = ln::Font::Get(ln::FontStyle::Normal, px);
        ASSERT_NE(f, nullptr);
        opened.insert(f->pixelSize());
        f->GetGlyph(U'7');
    }
    EXPECT_EQ(opened.size(), 9u);  // 20, 22, ..., 32, 36, 40
    EXPECT_EQ(ln::Font::pageCount(), 1u);
}

TEST_F(RenderTest, DrawablesMadeBeforeTheRendererAreDrawnAndDisabledOnesAreNot) {
    // Registering a drawable touches no engine system (safe inside physics callbacks).
    MakeCamera();
    auto* shape = ln::GameObject::Create("box")->AddComponent<ln::ShapeRenderer>();
    ASSERT_EQ(engine().FindSystem<ln::Renderer>(), nullptr);
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(64, 64));
    r.DrawFrame();
    EXPECT_EQ(r.lastCommandCount(), 1u);
    shape->SetEnabled(false);
    r.DrawFrame();
    EXPECT_EQ(r.lastCommandCount(), 0u);
    shape->SetEnabled(true);
    shape->gameObject().SetActive(false);
    r.DrawFrame();
    EXPECT_EQ(r.lastCommandCount(), 0u);
    shape->gameObject().SetActive(true);
    ln::Destroy(&shape->gameObject());
    Frames(1);
    r.DrawFrame();
    EXPECT_EQ(r.lastCommandCount(), 0u);
}

TEST_F(RenderTest, DrawHooksPlaceBodiesBetweenTicksOnlyForTheDrawing) {
    auto& r = engine().System<ln::Renderer>();
    ASSERT_TRUE(r.OpenHeadless(128, 72));
    MakeCamera();
    auto* box = ln::GameObject::Create("body")->AddComponent<ln::ShapeRenderer>();
    box->size = {0.5f, 0.5f};
    // A body at x = 0 last tick and x = 2 this tick, drawn between them.
    box->transform().SetPosition({2, 0, 0});
    float drawnAlpha = -1;
    const int id = r.AddDrawHooks(
        [&] {
            drawnAlpha = ln::Renderer::interpolationAlpha();
            box->transform().SetPosition({2 * drawnAlpha, 0, 0});
        },
        [&] { box->transform().SetPosition({2, 0, 0}); });
    Frames(1);  // 1/60 s: 0.0166 of game time, before the first 0.02 s tick
    r.DrawFrame();
    EXPECT_NEAR(drawnAlpha, (1.0f / 60.0f) / 0.02f, 1e-4f);
    ln::Color at;
    const ln::Vec3 px = ln::Camera::main()->WorldToScreenPoint({2 * drawnAlpha, 0, 0});
    ASSERT_TRUE(r.ReadPixel(static_cast<int>(px.x), 72 - static_cast<int>(px.y), at));
    EXPECT_GT(at.r, 0.9f);  // drawn where the hook put it
    EXPECT_EQ(box->transform().position(), ln::Vec3(2, 0, 0));  // and back to the simulated pose
    r.RemoveDrawHooks(id);
}

TEST(TextLayout, WrapsAlignsAndSizesSpans) {
    ln::TextLayout layout;
    ln::TextSettings s;
    s.fontSize = 20;
    s.wrapWidth = 120;
    s.alignment = ln::TextAnchor::UpperCenter;
    ASSERT_TRUE(layout.Build("one two three four five six", s));
    EXPECT_GE(layout.lineCount(), 2);
    EXPECT_LE(layout.width(), 120.5f);
    EXPECT_FALSE(layout.Build("one two three four five six", s));  // unchanged: nothing to do

    ln::TextSettings single;
    single.fontSize = 20;
    layout.Build("a\n\nb", single);
    EXPECT_EQ(layout.lineCount(), 3);
    const float threeLines = layout.height();
    layout.Build("<size=40>a</size>\n\nb", single);
    EXPECT_GT(layout.height(), threeLines);  // the first line is twice as tall
    // Unicode: one glyph per code point.
    layout.Build("é€", single);
    EXPECT_EQ(layout.glyphs().size(), 2u);
}

}  // namespace

namespace {

class SeamTest : public lntest::EngineTest {
protected:
    // A 1280 x 800 view of 12 units (66.7 pixels a unit) over a black background and a grid of
    // tiles at whole units, 25 across and 4 down, each set up by dress; at a few camera positions
    // (whole and fractional pixels) counts the pixels along the tiles' middle row and down through
    // their rows that the predicate takes for background.
    void ExpectNoBackgroundBetweenTiles(const std::function<void(ln::GameObject&)>& dress,
                                        const std::function<bool(const ln::Color&)>& background) {
        auto& r = engine().System<ln::Renderer>();
        ASSERT_TRUE(r.OpenHeadless(1280, 800));
        auto* camGo = ln::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<ln::Camera>();
        cam->orthographicSize = 6.0f;
        cam->backgroundColor = ln::Color::black();
        for (int x = -12; x <= 12; ++x)
            for (int y = -2; y <= 1; ++y) {
                auto* tile = ln::GameObject::Create("Tile");
                dress(*tile);
                tile->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            }
        for (const float camX : {0.0f, 0.137f, 0.5f, 0.731f}) {
            SCOPED_TRACE(camX);
            camGo->transform().SetPosition({camX, 0.11f, -10});
            r.DrawFrame();
            int found = 0;
            ln::Color c;
            for (int px = 0; px < 1280; ++px) found += r.ReadPixel(px, 400, c) && background(c);  // across the middle row
            for (int py = 330; py < 540; ++py) found += r.ReadPixel(640, py, c) && background(c);  // down four rows
            EXPECT_EQ(found, 0) << "background pixels between the tiles";
        }
    }
};

// Tiles side by side meet on one pixel line at any scale and camera position: no column or row of
// the background shows between them.
TEST_F(SeamTest, NeighbouringTilesLeaveNoGapAtAnyScale) {
    ExpectNoBackgroundBetweenTiles([](ln::GameObject& go) { go.AddComponent<ln::ShapeRenderer>()->color = ln::Color::white(); },
                                   [](const ln::Color& c) { return c.r < 0.5f; });
}

// The same with textured tiles, drawn from copies kept at their drawn size: each copy covers its
// tile's pixels up to its neighbour's, whatever fraction of a pixel the camera stands at.
TEST_F(SeamTest, NeighbouringTexturedTilesLeaveNoGapAtAnyScale) {
    ExpectNoBackgroundBetweenTiles([](ln::GameObject& go) { EXPECT_TRUE(go.AddComponent<ln::SpriteRenderer>()->SetSprite("truc_fill_0")); },
                                   [](const ln::Color& c) { return c.r + c.g + c.b < 0.02f; });
}

}  // namespace
