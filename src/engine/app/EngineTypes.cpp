/*
 * Fills the engine's type table by making one Types::Register call for each component class, from
 * Transform to SceneSettings. RegisterEngineTypes is the only function here and keeps no state of
 * its own, so its whole effect lies in what Types holds afterwards. Every class named below must
 * be declared through the includes above, which is why this one source file pulls in headers from
 * so many modules. A new component type needs both its header and its line in the function.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneSettings.h"
#include "engine/data/Terrain.h"
#include "engine/data/Tilemap.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TransformInterpolator.h"
#include "engine/app/SandboxController.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ln {

// One line per engine component type; each module adds its own.
void RegisterEngineTypes() {
    Types::Register<Transform>();
    Types::Register<SpriteRenderer>();
    Types::Register<TransformInterpolator>();
    Types::Register<Animator>();
    Types::Register<ParticleSystem>();
    Types::Register<AudioSource>();
    Types::Register<Rigidbody2D>();
    // Collider2D has its own line beside the five shape colliders, since one call covers only the
    // class it names. It has no include of its own above: its declaration arrives through one of
    // the other headers.
    Types::Register<Collider2D>();
    Types::Register<BoxCollider2D>();
    Types::Register<CircleCollider2D>();
    Types::Register<CapsuleCollider2D>();
    Types::Register<PolygonCollider2D>();
    Types::Register<EdgeCollider2D>();
    Types::Register<Camera>();
    Types::Register<ShapeRenderer>();
    Types::Register<TextMesh>();
    Types::Register<RectTransform>();
    Types::Register<Canvas>();
    Types::Register<Image>();
    Types::Register<Text>();
    Types::Register<Button>();
    Types::Register<Toggle>();
    Types::Register<Slider>();
    Types::Register<Joystick>();
    Types::Register<EventTrigger>();
    Types::Register<RectMask2D>();
    Types::Register<CanvasGroup>();
    Types::Register<SafeArea>();
    Types::Register<ScrollRect>();
    // The showcase scene's controller is registered with the engine's own components, not by the
    // scene that uses it.
    Types::Register<SandboxController>();
    Types::Register<Tilemap>();
    Types::Register<Terrain>();
    Types::Register<SceneSettings>();
}

}  // namespace ln
