#include "game/weapons/ShurikenHit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MessageNames.h"
#include "game/effects/EffectController.h"

namespace game {

ShurikenTarget ShurikenTargetOf(std::string_view tag) {
    if (tag == "Wall") return ShurikenTarget::Wall;
    if (tag == "Enemy") return ShurikenTarget::Enemy;
    if (tag == "Boss") return ShurikenTarget::Boss;
    if (tag == "Metal") return ShurikenTarget::Metal;
    if (tag == "Wood") return ShurikenTarget::Wood;
    if (tag == "ThungGo") return ShurikenTarget::ThungGo;
    if (tag == "Su") return ShurikenTarget::Su;
    if (tag == "Trap") return ShurikenTarget::Trap;
    if (tag == "Ong") return ShurikenTarget::Ong;
    if (tag == "PL") return ShurikenTarget::PL;
    if (tag == "DraculaHeart") return ShurikenTarget::DraculaHeart;
    return ShurikenTarget::Other;
}

namespace shuriken {

ln::NameId HitMessage() { return msg::Hit; }

ln::NameId Hit2Message() { return msg::Hit2; }

void SendHit(ln::GameObject& target, ln::Vec2 point, ln::NameId message) {
    ln::SendMessage(&target, message, point, ln::SendMessageOptions::DontRequireReceiver);
}

void ApplyCommonRow(EffectController& fx, ShurikenTarget kind, const ln::RaycastHit2D& hit, ln::Vec2 plPush) {
    ln::GameObject& target = hit.collider->gameObject();
    const ln::Vec2 p = hit.point;
    switch (kind) {
        case ShurikenTarget::Wall: SendHit(target, p); fx.ToeDat(p); break;
        case ShurikenTarget::Enemy:
        case ShurikenTarget::Boss: SendHit(target, p); fx.ToeMau(p); break;
        case ShurikenTarget::Metal: SendHit(target, p); fx.ToeLua(p); break;
        case ShurikenTarget::Wood: SendHit(target, p); fx.ToeGo(p); break;
        case ShurikenTarget::ThungGo: {
            // The barrel's chips fly from the barrel itself, not from where the ray met it.
            const ln::Vec2 at = target.transform().position();
            SendHit(target, p);
            fx.ToeThungGo(at);
            break;
        }
        case ShurikenTarget::Su: SendHit(target, p); fx.ToeSu(p); break;
        case ShurikenTarget::Trap: SendHit(target, p); fx.ToeLua(p); break;
        case ShurikenTarget::Ong: SendHit(target, p); fx.ToeMauXanh(p); break;
        case ShurikenTarget::PL:
            // Loose planks: no damage message, only the earth burst and, with a body, a shove.
            fx.ToeDat(p);
            if (auto* body = target.GetComponent<ln::Rigidbody2D>()) body->AddForceAtPosition(plPush, p);
            break;
        case ShurikenTarget::DraculaHeart: {
            // The vampire's heart is told directly; it bleeds where the heart is. An object tagged as
            // the heart that cannot take the hit is a level fault the log names, never a silent miss.
            const ln::Vec2 at = target.transform().position();
            ln::SendMessage(&target, msg::IsHit, {}, ln::SendMessageOptions::RequireReceiver);
            fx.ToeMau(at);
            break;
        }
        case ShurikenTarget::Other: fx.ToeDat(p); break;
    }
}

void TranslateInOwnAxes(ln::Transform& t, ln::Vec3 d) {
    const float a = t.rotation() * ln::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    t.Translate({c * d.x - s * d.y, s * d.x + c * d.y, d.z});
}

bool IsLeft(ln::Vec2 dir) { return (dir - ln::Vec2{-1.0f, 0.0f}).SqrMagnitude() < 1e-10f; }

}  // namespace shuriken
}  // namespace game
