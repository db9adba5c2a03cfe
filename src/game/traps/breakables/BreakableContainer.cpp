/*
 * Turns the first damage message into a single burst. The message handlers differ only in whether
 * they ask for the container's own effect; each ends in Burst, which plays that effect, draws a
 * push, copies the template chosen by Kind() and then destroys the container. Derived classes
 * supply Kind() and PlayBurst and register the fields and messages.
 */
#include "game/traps/breakables/BreakableContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

LN_DEFINE_TYPE(BreakableContainer)

// Each container registers the record for itself.
void BreakableContainer::Describe(ln::TypeBuilder<BreakableContainer>&) {}

// Pure virtual in the header, but derived destructors still call it, so it needs this body.
BreakableContainer::~BreakableContainer() = default;

void BreakableContainer::Hit(ln::Vec2) { Burst(false); }
void BreakableContainer::Hit2(ln::Vec2) { Burst(false); }
void BreakableContainer::DashOver() { Burst(true); }
void BreakableContainer::Exp() { Burst(true); }

namespace {

ln::GameObject* MakeAt(const ln::GameObject& original, ln::Vec3 at, float degrees) {
    ln::GameObject* copy = ln::Instantiate(original, at, degrees);
    // A copy of a switched-off template starts switched off too, so it would stay hidden without
    // this.
    copy->SetActive(true);
    return copy;
}

void Push(ln::GameObject& o, ln::Vec2 force) {
    if (ln::Rigidbody2D* body = o.GetComponent<ln::Rigidbody2D>()) body->AddForce(force);
}

const ln::GameObject* PickOne(const std::vector<ln::Ref<ln::GameObject>>& list) {
    if (list.empty()) return nullptr;
    // Relies on the int Range leaving out its upper bound: with 3 entries the index must be 0, 1
    // or 2.
    return list[static_cast<std::size_t>(ln::Random::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace

void BreakableContainer::Burst(bool ownEffect) {
    // Removal waits for the end of the frame: a second blow in the meantime finds it on its way.
    if (gameObject().destroyed()) return;
    const ln::Vec3 at = transform().position();
    if (ownEffect) PlayBurst({at.x, at.y});
    // 1. Up, tilted a little to one side.
    const ln::Vec2 dir = ln::Vec2{ln::Random::Range(-kTiltMax, kTiltMax), 1.0f}.Normalized();
    // The push has length force whatever the tilt: r = 0.5 normalises to about (0.447, 0.894), so
    // a force of 100 gives (44.7, 89.4).
    const ln::Vec2 push = dir * force;
    // 2. What comes out.
    switch (Kind()) {
        case Content::Tien:
            // With tienTo set and no big bag assigned nothing comes out; the small bag is not used
            // instead.
            if (const ln::GameObject* bag = (tienTo ? tuiTienTo : tuiTien).get()) Push(*MakeAt(*bag, at, 0.0f), push);
            break;
        case Content::Enemy:
            if (const ln::GameObject* soldier = PickOne(enemy)) {
                const float turn = static_cast<float>(ln::Random::RangeInclusive(0, kTurnMax));
                Push(*MakeAt(*soldier, at, turn), push);
            }
            break;
        case Content::Bonus:
            if (const ln::GameObject* pickup = PickOne(bonus)) Push(*MakeAt(*pickup, at, 0.0f), push);
            break;
        case Content::PhiTieu:
            if (const ln::GameObject* shuriken = phiTieu.get()) Push(*MakeAt(*shuriken, at, 0.0f), push);
            break;
        case Content::Special:
            if (const ln::GameObject* special = spec.get()) MakeAt(*special, at, 0.0f);
            break;
    }
    // 3.
    ln::Destroy(&gameObject());
}

}  // namespace game
