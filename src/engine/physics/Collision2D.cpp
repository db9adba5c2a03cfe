/*
 * Shortcuts from a collision record to the other collider's object and transform, null when it has
 * no collider.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace ln {

GameObject* Collision2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace ln
