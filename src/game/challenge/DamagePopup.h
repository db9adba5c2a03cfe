// A floating damage number (pool "DamageTxt"): set up with the damage, it pops, springs, hops
// off to one side and fades. Crits are big and yellow, heals green, plain hits in the text's own
// colour. The object carries a GenericObject that sends it back to its pool when its time is up.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class TextMesh;
}

namespace game {

enum class DamgePopupType { Heal = 0, Damage = 1, Crit = 2 };

class DamagePopup : public ln::Behaviour {
    LN_TYPE(DamagePopup, ln::Behaviour)

public:
    // World units of the text's em per unit of size (a plain hit is size 2..3).
    static constexpr float kEmPerSize = 0.2f;

    ln::Ref<ln::TextMesh> textMest;  // the world-space text
    ln::Vec3 endPos;                 // where the hop ends
    ln::Color startColor = ln::Color::white();  // the text's colour when it was made

    void Awake() override;

    // Shows `damage` here, hopping left when faceLeft, coloured and sized by type.
    void Setup(int damage, bool faceLeft, DamgePopupType type);
    // Writes txt in the start colour at size 10 (a count-down).
    void SpawnTxtCD(const std::string& txt);

private:
    void SetSize(float size);
    void SetText(int value);
    std::string text_;
};

}  // namespace game
