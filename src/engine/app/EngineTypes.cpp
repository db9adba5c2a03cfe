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

namespace ln {

// One line per engine component type; each module adds its own.
void RegisterEngineTypes() {
    Types::Register<Transform>();
    Types::Register<SpriteRenderer>();
    Types::Register<Animator>();
    Types::Register<ParticleSystem>();
    Types::Register<AudioSource>();
    Types::Register<Rigidbody2D>();
    Types::Register<Collider2D>();
    Types::Register<BoxCollider2D>();
    Types::Register<CircleCollider2D>();
    Types::Register<CapsuleCollider2D>();
    Types::Register<PolygonCollider2D>();
    Types::Register<EdgeCollider2D>();
    Types::Register<Tilemap>();
    Types::Register<Terrain>();
    Types::Register<SceneSettings>();
}

}  // namespace ln
