#include "game/traps/breakables/Explosive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"

namespace game {

LN_DEFINE_TYPE(Explosive)

// Each explosive registers its own fields.
void Explosive::Describe(ln::TypeBuilder<Explosive>&) {}

Explosive::~Explosive() = default;

void Explosive::Explor() {
    // The bomb is removed at the end of the frame: a second cause in the meantime finds it going.
    if (gameObject().destroyed()) return;
    const ln::Vec3 at = transform().position();
    static const ln::NameId exp = ln::InternName("Exp");
    // Receivers may burst, make or remove objects; removals wait for the end of the frame, so the
    // colliders found stay valid through the loop.
    for (ln::Collider2D* c : ln::Physics2D::OverlapCircleAll({at.x, at.y}, ExplorRadius))
        ln::SendMessage(&c->gameObject(), exp, {}, ln::SendMessageOptions::DontRequireReceiver);
    PlayBlast({at.x, at.y});
    ln::Destroy(&gameObject());
}

}  // namespace game
