// The parameters of the game's animator controllers that code sets (assets/anim/), each name
// interned once: a frame's calls pass the id, no string (ln::Animator's id forms).
#pragma once

#include "engine/core/Type.h"

namespace game::anim {

// The ninja's controller.
inline const ln::NameId Grounded = ln::InternName("Grounded");
inline const ln::NameId VerticalSpeed = ln::InternName("VerticalSpeed");
inline const ln::NameId Walled = ln::InternName("Walled");
inline const ln::NameId HorizontalSpeed = ln::InternName("HorizontalSpeed");
inline const ln::NameId Dashing = ln::InternName("Dashing");
inline const ln::NameId Dash = ln::InternName("Dash");
inline const ln::NameId Fing = ln::InternName("Fing");
inline const ln::NameId Fi = ln::InternName("Fi");
inline const ln::NameId Checking = ln::InternName("Checking");

// The ninja's corpse (XacChetChay), by the way he died.
inline const ln::NameId Doc = ln::InternName("Doc");
inline const ln::NameId Xien = ln::InternName("Xien");
inline const ln::NameId Chay = ln::InternName("Chay");
inline const ln::NameId Giat = ln::InternName("Giat");

// The soldiers' controllers.
inline const ln::NameId Follow = ln::InternName("Follow");
inline const ln::NameId Attack = ln::InternName("Attack");
inline const ln::NameId Die = ln::InternName("Die");
inline const ln::NameId Died = ln::InternName("Died");
inline const ln::NameId Up = ln::InternName("Up");
inline const ln::NameId Action = ln::InternName("Action");
inline const ln::NameId Nem = ln::InternName("Nem");

// Level objects, panels and effects.
inline const ln::NameId Hit = ln::InternName("Hit");
inline const ln::NameId Hit1 = ln::InternName("Hit1");
inline const ln::NameId Show = ln::InternName("Show");
inline const ln::NameId FadeIn = ln::InternName("FadeIn");
inline const ln::NameId IsDefence = ln::InternName("IsDefence");
inline const ln::NameId IsDuoc2 = ln::InternName("IsDuoc2");

// Traps.
inline const ln::NameId die = ln::InternName("die");
inline const ln::NameId attack = ln::InternName("attack");

}  // namespace game::anim
