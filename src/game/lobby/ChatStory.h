// The serpent's dialogue in its arena: when the conversation's animation ends, Chien tells the
// serpent boss to start fighting ("ChienLuon").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ChatStory : public ln::Behaviour {
    LN_TYPE(ChatStory, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> orochi;  // the serpent boss

    void Chien();
};

}  // namespace game
