// By-name messages: SendMessage(target, "Hit", point) calls the operation declared as "Hit" on
// every component of the target that declares it, in component order. Disabled behaviours receive
// messages; an inactive target receives nothing. A message nobody receives is silent unless the
// receiver is required, in which case it is logged ("SendMessage Hit has no receiver!").
#pragma once

#include <string_view>

#include "engine/core/Type.h"

namespace ln {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Returns the number of components that received the message.
int SendMessage(GameObject* target, std::string_view name, const MessageArg& arg = {},
                SendMessageOptions options = SendMessageOptions::RequireReceiver);
int SendMessage(GameObject* target, NameId name, const MessageArg& arg = {},
                SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The target and every active descendant.
int BroadcastMessage(GameObject* target, std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The target and each of its ancestors.
int SendMessageUpwards(GameObject* target, std::string_view name, const MessageArg& arg = {},
                       SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace ln
