/*
 * Fills in the skill labels and the skill icon once, at start. Nothing here refreshes them, so a
 * hero change made while this object is alive does not change the icon.
 */
#include "game/player/SkillValueTxt.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(SkillValueTxt)

void SkillValueTxt::Describe(ln::TypeBuilder<SkillValueTxt>& t) {
    t.Field("amountShieldDmTxt", &SkillValueTxt::amountShieldDmTxt)
        .Field("amountKillAllDmTxt", &SkillValueTxt::amountKillAllDmTxt)
        .Field("amountCheckPointDmTxt", &SkillValueTxt::amountCheckPointDmTxt)
        .Field("imgSkill", &SkillValueTxt::imgSkill)
        .Field("spritesSkill", &SkillValueTxt::spritesSkill);
}

void SkillValueTxt::Start() {
    // The diamond prices the paid skills charge.
    if (ln::Text* t = amountShieldDmTxt.get()) t->text = std::to_string(GlobalVariable::SkillShieldDiamond);
    // Each label is optional, so a HUD without one of them still gets the others.
    if (ln::Text* t = amountKillAllDmTxt.get()) t->text = std::to_string(GlobalVariable::SkillKillAllDiamond);
    if (ln::Text* t = amountCheckPointDmTxt.get()) t->text = std::to_string(GlobalVariable::SkillCheckPointDiamond);
    ln::Image* img = imgSkill.get();
    // Leaving on an empty icon list also makes the fallback to entry 0 below valid.
    if (!img || spritesSkill.empty()) return;
    int hero = ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed);
    // A saved hero with no icon falls back to the first one: with four icons, both 4 and -1 become
    // 0.
    if (hero < 0 || hero >= static_cast<int>(spritesSkill.size())) hero = 0;
    img->sprite = spritesSkill[static_cast<std::size_t>(hero)];
}

}  // namespace game
