// The component types of the level run, registered by name.
#include "engine/core/Type.h"
#include "game/core/BindCallsToTag.h"
#include "game/core/BlackScreen.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlsScreen.h"
#include "game/core/Life.h"
#include "game/core/MainEventsLog.h"
#include "game/core/PauseAnim.h"
#include "game/core/PlayAudioSource.h"
#include "game/core/PriceTag.h"
#include "game/core/RunSummary.h"
#include "game/core/TouchControlsFade.h"
#include "game/core/TweenChangeValue.h"

namespace game {

// Each call takes the class itself as its template argument, so one of the headers above must
// declare it. A new component type listed here needs its include as well.
void RegisterCoreTypes() {
    ln::Types::Register<MainEventsLog>();
    // MainEventsLog::Start also adds this one from code, to a counter text that has none yet.
    ln::Types::Register<TweenChangeValue>();
    ln::Types::Register<BlackScreen>();
    ln::Types::Register<PauseAnim>();
    ln::Types::Register<Life>();
    ln::Types::Register<TouchControlsFade>();
    ln::Types::Register<ControlsScreen>();
    // The declaration arrives through one of the headers above, none of which bears this name.
    ln::Types::Register<ControlHandle>();
    ln::Types::Register<PriceTag>();
    ln::Types::Register<RunSummary>();
    ln::Types::Register<CameraFollowTarget>();
    ln::Types::Register<CameraShake>();
    ln::Types::Register<PlayAudioSource>();
    ln::Types::Register<BindCallsToTag>();
}

}  // namespace game
