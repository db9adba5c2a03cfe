// The hit table shared by the shurikens (FiTieu), their companion blades (FiTieuPhu) and the
// samurai's stationary blade (SamuraiSkillSword): what a probe ray touched is told apart by the
// touched collider's tag, the touched object gets a by-name "Hit" with the touch point, and the
// effect service shows the matching burst. Each behaviour decides for itself what a "Boss" touch
// does and whether it vanishes afterwards; the golden shuriken has a table of its own.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace ln {
class GameObject;
class Transform;
struct RaycastHit2D;
}  // namespace ln

namespace game {

class EffectController;

// The kinds of thing a shuriken tells apart, by collider tag.
enum class ShurikenTarget { Wall, Enemy, Boss, Metal, Wood, ThungGo, Su, Trap, Ong, PL, DraculaHeart, Other };

// The kind for a collider tag ("TrapRock" and every unlisted tag are Other).
ShurikenTarget ShurikenTargetOf(std::string_view tag);

namespace shuriken {

// The force of the push a shuriken gives a "PL" object (newtons, applied at the touch point).
constexpr float kPushForce = 200000.0f;

// The damage messages, interned once: "Hit" for shurikens and blades, "Hit2" for the golden one.
ln::NameId HitMessage();
ln::NameId Hit2Message();

// Sends the by-name damage message with the touch point; objects without a receiver ignore it.
void SendHit(ln::GameObject& target, ln::Vec2 point, ln::NameId message = HitMessage());

// Applies one row of the common table for every kind but Boss: the message, the burst, and for
// "PL" the push (only when the touched object has a physics body: plPush applied at the point).
// A "DraculaHeart" is told by its own operation and bleeds at the heart's position.
void ApplyCommonRow(EffectController& fx, ShurikenTarget kind, const ln::RaycastHit2D& hit, ln::Vec2 plPush);

// Moves a transform by a vector given in its own axes: turned by its rotation, not scaled, so a
// mirrored left-flying copy still moves the way its direction says.
void TranslateInOwnAxes(ln::Transform& t, ln::Vec3 localDelta);

// The x of a 2D direction compared the way the blades do: true when dir is (-1, 0).
bool IsLeft(ln::Vec2 dir);

}  // namespace shuriken
}  // namespace game
