/*
 * Gives the disguise tree its node texts and binds its fields, leaving selection, prices and
 * saving to StarTree. The texts describe single steps, not totals, so a change to one step also
 * changes the sum the tree promises.
 */
#include "game/shop/StarTreeTrans.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(StarTreeTrans)

void StarTreeTrans::Describe(ln::TypeBuilder<StarTreeTrans>& t) {
    t.Field("transLevel", &StarTreeTrans::level)
        .Field("starTreeDash", &StarTreeTrans::starTreeDash)
        .Field("starTreeFi", &StarTreeTrans::starTreeFi)
        .Field("starTreeHP", &StarTreeTrans::starTreeHP);
}

const char* StarTreeTrans::NodeText(int node) const {
    // The odd nodes take off 1 + 1 + 1 + 2 = 5 s, from 12 s to 7 s; the even ones add 1 s three
    // times, from 4 s to 7 s.
    static constexpr std::array<const char*, kNodes> kTexts{
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>D</size>ISGUISE <size=15>D</size>URATION <size=15><color=#75944c>+1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>D</size>ISGUISE <size=15>D</size>URATION <size=15><color=#75944c>+1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>D</size>ISGUISE <size=15>D</size>URATION <size=15><color=#75944c>+1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-2s</color></size>"};
    return node >= 1 && node <= kNodes ? kTexts[static_cast<std::size_t>(node - 1)] : "";
}

}  // namespace game
