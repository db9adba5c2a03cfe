// The component types of the boot scene, the lobby, the level map and the story scenes,
// registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/lobby/ChatStory.h"
#include "game/lobby/CotTruyen.h"
#include "game/lobby/CotTruyenEnd.h"
#include "game/lobby/FirstScene.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelChoiseCanvas.h"
#include "game/lobby/LevelSelectButton.h"
#include "game/lobby/LobbyAudio.h"
#include "game/lobby/MainBtn.h"
#include "game/lobby/MainSlideLevels.h"
#include "game/lobby/NextPageButton.h"
#include "game/lobby/PlayButton.h"
#include "game/lobby/Quit.h"
#include "game/lobby/RateLater.h"
#include "game/lobby/RateNo.h"
#include "game/lobby/RateOk.h"
#include "game/lobby/ScrollNumb.h"
#include "game/lobby/StoryCaption.h"
#include "game/lobby/UnlockAll.h"
#include "game/lobby/mainlv.h"

namespace game {

void RegisterLobbyTypes() {
    // The boot scene and the lobby.
    ln::Types::Register<FirstScene>();
    ln::Types::Register<mainlv>();
    ln::Types::Register<LobbyAudio>();
    ln::Types::Register<MainBtn>();
    // Sprite buttons (SpriteButton and RateButton name the families; only their members are placed).
    ln::Types::Register<SpriteButton>();
    ln::Types::Register<Quit>();
    ln::Types::Register<RateButton>();
    ln::Types::Register<RateOk>();
    ln::Types::Register<RateNo>();
    ln::Types::Register<RateLater>();
    ln::Types::Register<NextPageButton>();
    // The level map and its progress tools.
    ln::Types::Register<MainSlideLevels>();
    ln::Types::Register<LevelButton>();
    ln::Types::Register<PlayButton>();
    ln::Types::Register<ScrollNumb>();
    ln::Types::Register<LevelChoiseCanvas>();
    ln::Types::Register<UnlockAll>();
    ln::Types::Register<LevelSelectButton>();
    // The story scenes.
    ln::Types::Register<CotTruyen>();
    ln::Types::Register<CotTruyenEnd>();
    ln::Types::Register<ChatStory>();
    ln::Types::Register<StoryCaption>();
}

}  // namespace game
