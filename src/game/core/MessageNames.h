// The by-name messages that pass between the game's objects (the damage protocol, the ninja's
// hazards and gates, the touch relays), each interned once. Senders use these constants; the
// receivers declare the same names in their Describe tables, and a test checks that every name
// here is declared by some class of the game. A class's own scheduled operations (Invoke,
// routines by name) are constants at the top of its .cpp.
#pragma once

#include "engine/core/Type.h"

namespace game::msg {

// Damage, to whatever a hit, a dash or a blast reached.
inline const ln::MessageName Hit{"Hit"};            // a shuriken's hit, with the hit point
inline const ln::MessageName Hit2{"Hit2"};          // a skill shuriken's hit, with the hit point
inline const ln::MessageName DashOver{"DashOver"};  // the dashing ninja passed through it
inline const ln::MessageName IsHit{"IsHit"};        // the vampire's heart was hit

// To the ninja, from the gates he passes (with the gate's object).
inline const ln::MessageName CongFinish{"CongFinish"};
inline const ln::MessageName CongBai1{"CongBai1"};
inline const ln::MessageName CongPortal{"CongPortal"};

// To what the ninja's death or a trigger zone involves.
inline const ln::MessageName KilledPlayer{"KilledPlayer"};  // the kill zone that killed him
inline const ln::MessageName Active{"Active"};              // a boss gate or trap woken by a trigger
inline const ln::MessageName NangKhien{"NangKhien"};        // a thorn soldier raises his shield

// The world-touch relays of CameraTouchControl, with the finger's index.
inline const ln::MessageName OnPress_IE{"OnPress_IE"};
inline const ln::MessageName OnClick_IE{"OnClick_IE"};
inline const ln::MessageName OnRelease_IE{"OnRelease_IE"};

}  // namespace game::msg
