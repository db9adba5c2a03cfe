/*
 * Gives the health and shield tree its alternating node texts and binds its fields. StarTree picks
 * the node and shows the returned text beside the prices; the amounts in the texts are only words
 * and take no part in the purchase.
 */
#include "game/shop/StarTreeHP.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(StarTreeHP)

void StarTreeHP::Describe(ln::TypeBuilder<StarTreeHP>& t) {
    t.Field("hpLevel", &StarTreeHP::level)
        .Field("starTreeDash", &StarTreeHP::starTreeDash)
        .Field("starTreeFi", &StarTreeHP::starTreeFi)
        .Field("starTreeTrans", &StarTreeHP::starTreeTrans);
}

const char* StarTreeHP::NodeText(int node) const {
    // Node k is entry k - 1, so the odd nodes' life texts are entries 0, 2, 4 and 6. The shield
    // steps 2 + 2 + 3 add 7 s, from 8 s to 15 s.
    static constexpr std::array<const char*, kNodes> kTexts{
        "<size=15>M</size>AXIMUM  <size=15>L</size>IFE <size=15><color=#75944c>+1s</color></size>",
        "<size=15>S</size>HIELD <size=15>D</size>URATION <size=15><color=#75944c>+2s</color></size>",
        "<size=15>M</size>AXIMUM  <size=15>L</size>IFE <size=15><color=#75944c>+1s</color></size>",
        "<size=15>S</size>HIELD <size=15>D</size>URATION <size=15><color=#75944c>+2s</color></size>",
        "<size=15>M</size>AXIMUM  <size=15>L</size>IFE <size=15><color=#75944c>+1s</color></size>",
        "<size=15>S</size>HIELD <size=15>D</size>URATION <size=15><color=#75944c>+3s</color></size>",
        "<size=15>M</size>AXIMUM  <size=15>L</size>IFE <size=15><color=#75944c>+1s</color></size>"};
    return node >= 1 && node <= kNodes ? kTexts[static_cast<std::size_t>(node - 1)] : "";
}

}  // namespace game
