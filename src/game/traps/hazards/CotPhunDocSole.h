// The alternating poison jet: it sprays for phunTime seconds and pauses for phunTime seconds,
// forever (a period of 2 x phunTime). The lethal zone DocSat (a trigger tagged "TrapDoc") comes on
// delayt seconds after the visible jet PhunPart starts and goes off delayt seconds after it
// stops. With PhunSau set the jet starts one phase late, so two jets with opposite PhunSau take
// turns.
//
// Steps: set-up: phun after phunTime with PhunSau, else at once. phun: the jet plays; DocSatOn
// after delayt, NgungPhun after phunTime. NgungPhun: the jet stops; DocSatOff after delayt, phun
// after phunTime. The scheduled calls are never cancelled.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class ParticleSystem;
}

namespace game {

class CotPhunDocSole : public TrapBase {
    LN_TYPE(CotPhunDocSole, TrapBase)

public:
    ln::Ref<ln::ParticleSystem> PhunPart;  // the visible jet
    bool PhunSau = false;                  // start one phase late
    float phunTime = 1.5f;                 // a spray phase and a pause phase, seconds
    float delayt = 0.2f;                   // lag of the lethal zone behind the jet, seconds
    ln::Ref<ln::GameObject> DocSat;        // the lethal zone (switched off in the prefab)

    void Start() override;

    void phun();
    void NgungPhun();
    void DocSatOn();
    void DocSatOff();
};

}  // namespace game
