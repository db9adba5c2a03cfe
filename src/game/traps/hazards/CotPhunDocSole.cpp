#include "game/traps/hazards/CotPhunDocSole.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

LN_DEFINE_TYPE(CotPhunDocSole)

void CotPhunDocSole::Describe(ln::TypeBuilder<CotPhunDocSole>& t) {
    t.Field("PhunPart", &CotPhunDocSole::PhunPart)
        .Field("PhunSau", &CotPhunDocSole::PhunSau)
        .Field("phunTime", &CotPhunDocSole::phunTime)
        .Field("delayt", &CotPhunDocSole::delayt)
        .Field("DocSat", &CotPhunDocSole::DocSat);
    t.Message("phun", &CotPhunDocSole::phun)
        .Message("NgungPhun", &CotPhunDocSole::NgungPhun)
        .Message("DocSatOn", &CotPhunDocSole::DocSatOn)
        .Message("DocSatOff", &CotPhunDocSole::DocSatOff);
}

void CotPhunDocSole::Start() {
    if (PhunSau) Invoke("phun", phunTime);
    else phun();
}

void CotPhunDocSole::phun() {
    if (ln::ParticleSystem* jet = PhunPart.get()) jet->Play(true);
    Invoke("DocSatOn", delayt);
    Invoke("NgungPhun", phunTime);
}

void CotPhunDocSole::NgungPhun() {
    if (ln::ParticleSystem* jet = PhunPart.get()) jet->Stop(true);
    Invoke("DocSatOff", delayt);
    Invoke("phun", phunTime);
}

void CotPhunDocSole::DocSatOn() {
    if (ln::GameObject* zone = DocSat.get()) zone->SetActive(true);
}

void CotPhunDocSole::DocSatOff() {
    if (ln::GameObject* zone = DocSat.get()) zone->SetActive(false);
}

}  // namespace game
