// The HUD's paid-skill price labels and the equipped hero's skill icon.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Image;
class Text;
struct Sprite;
}  // namespace ln

namespace game {

class SkillValueTxt : public ln::Behaviour {
    LN_TYPE(SkillValueTxt, ln::Behaviour)

public:
    ln::Ref<ln::Text> amountShieldDmTxt, amountKillAllDmTxt, amountCheckPointDmTxt;
    ln::Ref<ln::Image> imgSkill;
    std::vector<const ln::Sprite*> spritesSkill;  // one icon per hero

    void Start() override;
};

}  // namespace game
