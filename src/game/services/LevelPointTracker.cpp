/*
 * Reports a zone's first entry by the player, using a stored key to remember it across runs. Start
 * must have found the MainEventsLog, which supplies the level name; without it an entry is ignored
 * and no key is written.
 */
#include "game/services/LevelPointTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "game/core/MainEventsLog.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

LN_DEFINE_TYPE(LevelPointTracker)

void LevelPointTracker::Describe(ln::TypeBuilder<LevelPointTracker>&) {}

void LevelPointTracker::Start() {
    if (ln::GameObject* controller = ln::GameObject::FindWithTag("MainEventLog")) log_ = controller->GetComponent<MainEventsLog>();
}

void LevelPointTracker::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    const MainEventsLog* log = log_.get();
    if (!log) return;
    const std::string key = log->currentLevel + "_" + gameObject().name;
    // Only the key's existence counts, not its value, so deleting the key makes the zone report
    // again.
    if (ln::Prefs::HasKey(key)) return;
    ln::Prefs::SetInt(key, 1);
    const std::string name = AnalyticsEvents::LogVersioned(AnalyticsEvents::kPointLevel, key);
    ln::Log::Line(name + ": " + key);
}

}  // namespace game
