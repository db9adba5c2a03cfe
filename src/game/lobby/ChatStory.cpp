/*
 * Answers the message Chien by sending ChienLuon to the object held in orochi; when that reference
 * is empty the message ends here and nothing is sent.
 */
#include "game/lobby/ChatStory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {

const ln::MessageName kChienLuon{"ChienLuon"};

}  // namespace

LN_DEFINE_TYPE(ChatStory)

void ChatStory::Describe(ln::TypeBuilder<ChatStory>& t) {
    t.Field("orochi", &ChatStory::orochi).Message("Chien", &ChatStory::Chien);
}

void ChatStory::Chien() {
    if (ln::GameObject* boss = orochi.get()) ln::SendMessage(boss, kChienLuon);
}

}  // namespace game
