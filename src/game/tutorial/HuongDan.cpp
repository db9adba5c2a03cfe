/*
 * Opens a hint panel the first time the player enters its zone and pauses the level run, then
 * removes the zone. The stored key nameGuild carries this over to later levels and sessions: Start
 * destroys the zone if the key says it was shown.
 */
#include "game/tutorial/HuongDan.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(HuongDan)

void HuongDan::Describe(ln::TypeBuilder<HuongDan>& t) {
    t.Field("mainEvenLogScript", &HuongDan::mainEvenLogScript)
        .Field("guid", &HuongDan::guid)
        .Field("nameGuild", &HuongDan::nameGuild)
        .Field("isActive", &HuongDan::isActive);
}

void HuongDan::Start() {
    if (!mainEvenLogScript)
        if (ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog")) mainEvenLogScript = run->GetComponent<MainEventsLog>();
    if (ln::Prefs::HasKey(nameGuild)) {
        isActive = ln::Prefs::GetInt(nameGuild);
    } else {
        // On this path isActive keeps the value set on the field, and the check below still goes
        // by it.
        ln::Prefs::SetInt(nameGuild, kNotShown);
        ln::Prefs::Save();
    }
    if (isActive == kShown) ln::Destroy(&gameObject());
}

void HuongDan::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (ln::GameObject* panel = guid.get()) panel->SetActive(true);
    if (MainEventsLog* run = mainEvenLogScript.get()) run->pausing = true;
    ln::Prefs::SetInt(nameGuild, kShown);
    ln::Destroy(&gameObject());
}

}  // namespace game
