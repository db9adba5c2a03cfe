// The poison spout that can be plugged: while nothing covers its mouth the poison stream DocRoi
// (a trigger tagged "TrapDoc") pours; a block pushed over the mouth (anything on `layer` within 2
// units above Trigger) plugs it: the stream goes off and the overflow DocTran (optional) shows,
// in the same frame. Decided every frame; it flows again as soon as the mouth is clear.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class CotPhunDoc : public TrapBase {
    LN_TYPE(CotPhunDoc, TrapBase)

public:
    // How far above the mouth a block plugs the spout, units.
    static constexpr float kPlugReach = 2.0f;

    ln::Ref<ln::Transform> DocRoi;   // the falling poison stream
    ln::Ref<ln::Transform> DocTran;  // the overflow shown while plugged (optional)
    ln::Ref<ln::Transform> Trigger;  // the spout's mouth
    ln::LayerMask layer;             // what can plug the spout (not the stream's own layer)
    ln::Vec2 dir{0, 1};              // up
    bool bichan = false;             // plugged

    void Start() override;
    void Update() override;
};

}  // namespace game
