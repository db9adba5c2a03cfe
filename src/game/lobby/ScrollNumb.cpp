/*
 * Registers the marks and their two colours, and recolours the marks from a count sent as the
 * "ShowStar" message.
 */
#include "game/lobby/ScrollNumb.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

LN_DEFINE_TYPE(ScrollNumb)

void ScrollNumb::Describe(ln::TypeBuilder<ScrollNumb>& t) {
    t.Field("scroll1", &ScrollNumb::scroll1)
        .Field("scroll2", &ScrollNumb::scroll2)
        .Field("scroll3", &ScrollNumb::scroll3)
        .Field("colorGray", &ScrollNumb::colorGray)
        .Field("colorBright", &ScrollNumb::colorBright)
        .Message("ShowStar", &ScrollNumb::ShowStar);
}

void ScrollNumb::ShowStar(int count) {
    const ln::Ref<ln::Image>* marks[] = {&scroll1, &scroll2, &scroll3};
    // With count 2, marks 0 and 1 turn bright and mark 2 grey; zero or less greys all three. An
    // unset mark is skipped.
    for (int i = 0; i < 3; ++i)
        if (ln::Image* mark = marks[i]->get()) mark->color = count > i ? colorBright : colorGray;
}

}  // namespace game
