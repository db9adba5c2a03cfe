/*
 * Supplies the dash tree's level key, node texts and badge, while StarTree does the selecting,
 * paying and saving. The base asks for a text whenever it shows a node, and calls OnLevelShown
 * after each selection of the next node, both on opening and after a purchase.
 */
#include "game/shop/StarTreeDash.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(StarTreeDash)

void StarTreeDash::Describe(ln::TypeBuilder<StarTreeDash>& t) {
    t.Field("dashLevel", &StarTreeDash::level)
        .Field("starTreeFi", &StarTreeDash::starTreeFi)
        .Field("starTreeHP", &StarTreeDash::starTreeHP)
        .Field("starTreeTrans", &StarTreeDash::starTreeTrans)
        .Field("shield", &StarTreeDash::shield);
}

const char* StarTreeDash::NodeText(int node) const {
    // The array's size is fixed by kNodes: a left-out entry still compiles but becomes a null
    // pointer, which ShowInfo would turn into a string. The seven steps take 7 s off in total.
    static constexpr std::array<const char*, kNodes> kTexts{
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>",
        "<size=9><size=12>C</size>OOLDOWN <size=12><color=#75944c>-1s</color></size>\n<size=12>D</size>ESTROY<size=12>B</size>EAR <size=12>T</size>RAPS</size>"};
    return node >= 1 && node <= kNodes ? kTexts[static_cast<std::size_t>(node - 1)] : "";
}

void StarTreeDash::OnLevelShown() {
    // Set both ways: level 5 hides the badge, 6 and 7 show it.
    if (ln::GameObject* badge = shield.get()) badge->SetActive(level >= 6);
}

}  // namespace game
