/*
 * Extends a row of background tiles by cloning a tile as the camera nears its end. Awake finds the
 * camera, Start measures the sprite, and Update compares the camera's x with the tile's edges and
 * calls MakeNewBuddy at most once a side. The buddy flags are what a tile hands to its copy, and
 * once both are set the tile stops checking.
 */
#include "game/traps/scenery/Tiling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

LN_DEFINE_TYPE(Tiling)

void Tiling::Describe(ln::TypeBuilder<Tiling>& t) {
    t.Field("offsetX", &Tiling::offsetX)
        .Field("hasARightBuddy", &Tiling::hasARightBuddy)
        .Field("hasALeftBuddy", &Tiling::hasALeftBuddy)
        .Field("reverseScale", &Tiling::reverseScale)
        .Field("spriteWidth", &Tiling::spriteWidth)
        .Field("cam", &Tiling::cam)
        .Field("myTransform", &Tiling::myTransform);
}

void Tiling::Awake() {
    cam = ln::Camera::main();
    myTransform = &transform();
}

void Tiling::Start() {
    ln::Vec2 c[4];
    // World corners include the object's scale, and taking the extremes of all four gives a
    // positive width for a mirrored tile too. Without corners, spriteWidth keeps its earlier
    // value.
    if (const auto* r = GetComponent<ln::SpriteRenderer>(); r && r->GetWorldCorners(c)) {
        const auto [lo, hi] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
        spriteWidth = hi - lo;
    }
}

void Tiling::Update() {
    if (hasALeftBuddy && hasARightBuddy) return;
    const ln::Camera* camera = cam.get();
    if (!camera) return;
    // Half the visible width.
    const float e = camera->orthographicSize * static_cast<float>(ln::Screen::width()) / static_cast<float>(ln::Screen::height());
    const float x = transform().position().x;
    // These are the camera positions at which the view's edge meets the tile's edge. For a tile at
    // 0, width 40 and half view 10, they are 10 and -10, so with offsetX 2 the copies are made at
    // camera x 8 and -8.
    const float rightEdge = x + spriteWidth / 2.0f - e;
    const float leftEdge = x - spriteWidth / 2.0f + e;
    const float camX = camera->transform().position().x;
    // One side is served per frame; if both are due, the left copy follows on the next frame.
    if (camX >= rightEdge - static_cast<float>(offsetX) && !hasARightBuddy) {
        // Copying comes before setting the flag, so that the clone does not start with
        // hasARightBuddy already true, which would end the row there.
        MakeNewBuddy(1);
        hasARightBuddy = true;
    } else if (camX <= leftEdge + static_cast<float>(offsetX) && !hasALeftBuddy) {
        MakeNewBuddy(-1);
        hasALeftBuddy = true;
    }
}

void Tiling::MakeNewBuddy(int side) {
    const ln::Vec3 p = transform().position();
    ln::GameObject* copy = ln::Instantiate(gameObject(), {p.x + spriteWidth * static_cast<float>(side), p.y, p.z},
                                           transform().rotation(), transform().parent());
    if (reverseScale) {
        // The copy's own scale is negated, so mirrored and plain tiles alternate along the row.
        const ln::Vec3 s = copy->transform().localScale();
        copy->transform().SetLocalScale({-s.x, s.y, s.z});
    }
    if (auto* buddy = copy->GetComponent<Tiling>()) {
        if (side > 0) buddy->hasALeftBuddy = true;
        else buddy->hasARightBuddy = true;
    }
}

}  // namespace game
