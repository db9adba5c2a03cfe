// The three scroll marks under the selected level on the map: ShowStar(n) lights the first n (at
// most three) and greys the rest.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Image;
}

namespace game {

class ScrollNumb : public ln::Behaviour {
    LN_TYPE(ScrollNumb, ln::Behaviour)

public:
    ln::Ref<ln::Image> scroll1;
    ln::Ref<ln::Image> scroll2;
    ln::Ref<ln::Image> scroll3;
    ln::Color colorGray{0.35f, 0.35f, 0.35f, 0.8f};
    ln::Color colorBright{1, 1, 1, 1};

    void ShowStar(int count);
};

}  // namespace game
