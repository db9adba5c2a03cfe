// On the level's fade object: the fade animation's events call these, and they hand over to the
// level-run controller (the object tagged "MainEventLog").
#pragma once

#include "engine/core/Component.h"

namespace game {

class BlackScreen : public ln::Behaviour {
    LN_TYPE(BlackScreen, ln::Behaviour)

public:
    // The fade-in has ended: the controller's FadeInDone.
    void okmen();
    // The first level's fade: the controller's FadeInDonelv1(i).
    void okmenlv1(int i);
};

}  // namespace game
