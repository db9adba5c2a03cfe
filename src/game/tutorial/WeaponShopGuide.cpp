/*
 * Plays the shop previews by switching prepared objects on and off. A throw restarts one shuriken,
 * while a disguise hides the ninja and starts ExitTrans, which later brings him back and raises
 * CanPlayGuide. The field exitTrans_ holds the id of that pending routine, or 0 when there is
 * none. OnDisable drops the listeners of CanPlayGuide, so they have to be added again each time
 * the stage is shown.
 */
#include "game/tutorial/WeaponShopGuide.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

LN_DEFINE_TYPE(WeaponShopGuide)

void WeaponShopGuide::Describe(ln::TypeBuilder<WeaponShopGuide>& t) {
    t.Field("player", &WeaponShopGuide::player)
        .Field("fiPos", &WeaponShopGuide::fiPos)
        .Field("fiTieus", &WeaponShopGuide::fiTieus)
        .Field("divineItems", &WeaponShopGuide::divineItems)
        .Field("eff", &WeaponShopGuide::eff)
        .Field("CanPlayGuide", &WeaponShopGuide::CanPlayGuide)
        .Field("indexTypeFiTieu", &WeaponShopGuide::indexTypeFiTieu)
        .Field("timeExitTrans", &WeaponShopGuide::timeExitTrans);
    t.Message("EnterRunFi", &WeaponShopGuide::EnterRunFi).Message("EnterTrans", &WeaponShopGuide::EnterTrans);
    t.Routine("RunFi", &WeaponShopGuide::RunFi);
}

namespace {
// An index outside the list gives null, just as an empty entry does, so callers need a single
// test.
ln::GameObject* At(const std::vector<ln::Ref<ln::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}
}  // namespace

void WeaponShopGuide::EnterRunFi(int index) {
    indexTypeFiTieu = index;
    ln::GameObject* fi = At(fiTieus, index);
    if (!fi) return;
    if (ln::Transform* from = fiPos.get()) fi->transform().SetPosition(from->position());
    // A star still in the air is thrown again from the hand: its flight starts over.
    fi->SetActive(false);
    fi->SetActive(true);
    if (ln::Animator* a = player.get()) a->SetTrigger("Fi");
}

void WeaponShopGuide::EnterTrans(int index) {
    if (ln::Animator* a = player.get()) a->gameObject().SetActive(false);
    Puff();
    if (ln::GameObject* item = At(divineItems, index)) item->SetActive(true);
    // Without this stop, a disguise shown 2 s after another would be ended by the older timer
    // after 1 s instead of 3.
    if (exitTrans_ != 0) StopRoutine(exitTrans_);
    exitTrans_ = StartRoutine(ExitTrans());
}

ln::Routine WeaponShopGuide::ExitTrans() {
    co_await ln::WaitForSeconds{timeExitTrans};
    HideDivineItems();
    Puff();
    if (ln::Animator* a = player.get()) a->gameObject().SetActive(true);
    // Cleared before the event, because a listener may call EnterTrans at once and store a new id
    // that must not be wiped.
    exitTrans_ = 0;
    CanPlayGuide.Invoke(true);
}

ln::Routine WeaponShopGuide::RunFi() {
    co_await ln::WaitForSeconds{0.5f};
    // The index is read after the wait, so a shuriken chosen during the half second is the one
    // thrown.
    EnterRunFi(indexTypeFiTieu);
}

void WeaponShopGuide::OnDisable() {
    exitTrans_ = 0;  // routines stop with the object
    CanPlayGuide.RemoveAllListeners();
    // A preview cut short never reaches the end of ExitTrans, so its cleanup is repeated here.
    if (ln::Animator* a = player.get()) a->gameObject().SetActive(true);
    HideDivineItems();
}

void WeaponShopGuide::HideDivineItems() {
    for (const auto& item : divineItems)
        if (ln::GameObject* go = item.get()) go->SetActive(false);
}

void WeaponShopGuide::Puff() {
    if (ln::ParticleSystem* p = eff.get()) p->Play();
}

}  // namespace game
