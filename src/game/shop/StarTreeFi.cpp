/*
 * Gives the shuriken tree its node texts and binds its fields; the purchase logic and the wallet
 * are inherited from StarTree, which calls NodeText through ShowInfo.
 */
#include "game/shop/StarTreeFi.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(StarTreeFi)

void StarTreeFi::Describe(ln::TypeBuilder<StarTreeFi>& t) {
    // The inherited level is bound under this tree's own name, and only the three other trees are
    // bound, as this one needs no refresh from itself.
    t.Field("fiLevel", &StarTreeFi::level)
        .Field("starTreeDash", &StarTreeFi::starTreeDash)
        .Field("starTreeHP", &StarTreeFi::starTreeHP)
        .Field("starTreeTrans", &StarTreeFi::starTreeTrans);
}

const char* StarTreeFi::NodeText(int node) const {
    // The steps 3 + 3 + 4 + 4 + 5 + 5 + 5 add up to 29 points, which takes the chance from 6% to
    // 35%.
    static constexpr std::array<const char*, kNodes> kTexts{
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+3%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+3%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+4%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+4%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+5%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+5%</color></size>",
        "<size=15>C</size>RITICAL <size=15><color=#75944c>+5%</color></size>"};
    return node >= 1 && node <= kNodes ? kTexts[static_cast<std::size_t>(node - 1)] : "";
}

}  // namespace game
