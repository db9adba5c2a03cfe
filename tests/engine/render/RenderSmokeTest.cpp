/*
 * Draws one headless frame with a sprite, a tagged text and a half-transparent shape and saves it
 * as an image; it checks that each step succeeds, not what the pixels look like.
 */
#include <gtest/gtest.h>
#include "engine/render/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ShapeRenderer.h"
#include "support/EngineFixture.h"

TEST(Smoke, Draws) {
    ln::Engine e;
    auto& r = e.System<ln::Renderer>();
    std::string err;
    ASSERT_TRUE(r.OpenHeadless(640, 360, &err)) << err;
    auto* cam = ln::GameObject::Create("Cam")->AddComponent<ln::Camera>();
    (void)cam;
    auto* s = ln::GameObject::Create("hero")->AddComponent<ln::SpriteRenderer>();
    ASSERT_TRUE(s->SetSprite("leo_idle_0"));
    auto* t = ln::GameObject::Create("txt")->AddComponent<ln::TextMesh>();
    // The tags change colour and size inside one text, so a single label covers plain, coloured
    // and enlarged glyphs.
    t->text = "Hello <color=#ff0000>red</color> <size=64>big</size>";
    t->transform().SetPosition({0, 2, 0});
    auto* sh = ln::GameObject::Create("box")->AddComponent<ln::ShapeRenderer>();
    sh->transform().SetPosition({-3, -2, 0});
    sh->color = ln::Color(0, 1, 0, 0.5f);
    e.Frame(1.0 / 60);
    ASSERT_TRUE(r.SaveScreenshot("/tmp/lnrender/smoke.png", &err)) << err;
}
