/*
 * Casts a ray from the spout's mouth each frame and swaps two objects when the answer changes.
 * Update compares the result with bichan, so the objects are switched only on the frame the state
 * flips.
 */
#include "game/traps/hazards/CotPhunDoc.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"

namespace game {

LN_DEFINE_TYPE(CotPhunDoc)

void CotPhunDoc::Describe(ln::TypeBuilder<CotPhunDoc>& t) {
    t.Field("DocRoi", &CotPhunDoc::DocRoi)
        .Field("DocTran", &CotPhunDoc::DocTran)
        .Field("Trigger", &CotPhunDoc::Trigger)
        .Field("layer", &CotPhunDoc::layer)
        .Field("dir", &CotPhunDoc::dir)
        .Field("bichan", &CotPhunDoc::bichan);
}

namespace {
void Show(const ln::Ref<ln::Transform>& t, bool on) {
    if (ln::Transform* x = t.get()) x->gameObject().SetActive(on);
}
}  // namespace

void CotPhunDoc::Start() {
    // Set-up overwrites whatever dir and bichan held, so the ray points up and the spout starts
    // unplugged.
    dir = {0, 1};
    bichan = false;
    Show(DocTran, false);
}

void CotPhunDoc::Update() {
    const ln::Transform* mouth = Trigger.get();
    // Without a Trigger the ray starts from the spout's own position.
    const ln::Vec3 o = mouth ? mouth->position() : transform().position();
    const bool plugged = static_cast<bool>(ln::Physics2D::Raycast({o.x, o.y}, dir, kPlugReach, layer));
    if (plugged && !bichan) {
        bichan = true;
        Show(DocRoi, false);
        Show(DocTran, true);
    } else if (!plugged && bichan) {
        bichan = false;
        Show(DocRoi, true);
        Show(DocTran, false);
    }
}

}  // namespace game
