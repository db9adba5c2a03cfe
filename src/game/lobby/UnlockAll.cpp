/*
 * Writes the numbered levels' stored values in one pass at start.
 */
#include "game/lobby/UnlockAll.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"

namespace game {

LN_DEFINE_TYPE(UnlockAll)

void UnlockAll::Describe(ln::TypeBuilder<UnlockAll>&) {}

void UnlockAll::Start() {
    // The key is the bare number, and whatever value it held is overwritten.
    for (int i = 1; i <= kNumberedLevels; ++i) ln::Prefs::SetInt(std::to_string(i), 2);
    ln::Prefs::Save();
}

}  // namespace game
