/*
 * Runs a jet as two methods that schedule each other by name: phun starts the particles and books
 * NgungPhun, which stops them and books phun again. Each also books the matching switch of the
 * lethal zone.
 */
#include "game/traps/hazards/CotPhunDocSole.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

namespace {

const ln::MessageName kPhun{"phun"};
const ln::MessageName kDocSatOn{"DocSatOn"};
const ln::MessageName kNgungPhun{"NgungPhun"};
const ln::MessageName kDocSatOff{"DocSatOff"};

}  // namespace

LN_DEFINE_TYPE(CotPhunDocSole)

void CotPhunDocSole::Describe(ln::TypeBuilder<CotPhunDocSole>& t) {
    t.Field("PhunPart", &CotPhunDocSole::PhunPart)
        .Field("PhunSau", &CotPhunDocSole::PhunSau)
        .Field("phunTime", &CotPhunDocSole::phunTime)
        .Field("delayt", &CotPhunDocSole::delayt)
        .Field("DocSat", &CotPhunDocSole::DocSat);
    // These strings must match the MessageName constants above, which are what Invoke is given.
    t.Message("phun", &CotPhunDocSole::phun)
        .Message("NgungPhun", &CotPhunDocSole::NgungPhun)
        .Message("DocSatOn", &CotPhunDocSole::DocSatOn)
        .Message("DocSatOff", &CotPhunDocSole::DocSatOff);
}

void CotPhunDocSole::Start() {
    if (PhunSau) Invoke(kPhun, phunTime);
    else phun();
}

void CotPhunDocSole::phun() {
    if (ln::ParticleSystem* jet = PhunPart.get()) jet->Play(true);
    // With the defaults 1.5 and 0.2, a jet started at 0 s is lethal from 0.2 s to 1.7 s, stops at
    // 1.5 s and starts again at 3.0 s.
    Invoke(kDocSatOn, delayt);
    Invoke(kNgungPhun, phunTime);
}

void CotPhunDocSole::NgungPhun() {
    if (ln::ParticleSystem* jet = PhunPart.get()) jet->Stop(true);
    Invoke(kDocSatOff, delayt);
    Invoke(kPhun, phunTime);
}

void CotPhunDocSole::DocSatOn() {
    if (ln::GameObject* zone = DocSat.get()) zone->SetActive(true);
}

void CotPhunDocSole::DocSatOff() {
    if (ln::GameObject* zone = DocSat.get()) zone->SetActive(false);
}

}  // namespace game
