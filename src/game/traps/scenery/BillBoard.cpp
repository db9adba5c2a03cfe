/*
 * Copies the main camera's rotation onto the object each frame, and leaves it as it is while there
 * is no main camera.
 */
#include "game/traps/scenery/BillBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace game {

LN_DEFINE_TYPE(BillBoard)

void BillBoard::Describe(ln::TypeBuilder<BillBoard>&) {}

void BillBoard::Update() {
    if (const ln::Camera* cam = ln::Camera::main()) transform().SetRotation(cam->transform().rotation());
}

}  // namespace game
