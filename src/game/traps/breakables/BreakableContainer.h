// The containers' shared record and burst (the barrel ThungGo and the jar CaiLo): the first damage
// message bursts the container into what it holds and removes it at once.
//
// A burst: a push direction is drawn (r uniform in [-0.5, 0.5], then (r, 1) normalised: up, tilted
// at most about 26.6 degrees either way); by kind: Tien a coin bag (the big one with tienTo), Enemy
// a soldier picked at random and turned by a whole number of degrees from 0 to 359, Bonus a pickup
// picked at random, PhiTieu the shuriken pickup, each made at the container with a push of
// direction x force on its body (when it has one); Special the special object, made there with no
// push. A missing template gives nothing; the container goes either way. The templates wait
// switched off (children of the container, or objects of the level); their copies come on.
//
// Damage arrives by name: Hit and Hit2 (shurikens, which play the splinters themselves), DashOver
// and Exp (the dash and explosions, which first play the container's own burst at it). A
// container already bursting ignores the rest: two shurikens in the same step, or a blast that
// reaches two of its colliders, burst it once.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace game {

class BreakableContainer : public TrapBase {
    LN_TYPE(BreakableContainer, TrapBase)

public:
    static constexpr float kTiltMax = 0.5f;  // the push direction's r is drawn from [-0.5, 0.5]
    static constexpr int kTurnMax = 359;     // a soldier comes out turned 0..359 degrees

    bool tienTo = false;                         // for Tien: the big coin bag
    ln::Ref<ln::GameObject> tuiTien, tuiTienTo;  // small and big coin-bag templates
    std::vector<ln::Ref<ln::GameObject>> enemy;  // soldier templates
    std::vector<ln::Ref<ln::GameObject>> bonus;  // pickup templates
    ln::Ref<ln::GameObject> phiTieu;             // shuriken pickup template
    ln::Ref<ln::GameObject> spec;                // special object template
    float force = 0.0f;                          // size of the push given to what comes out

    // The damage entry points (each class registers them).
    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void DashOver();
    void Exp();

protected:
    ~BreakableContainer() override = 0;

    // The kinds of content, in the order both containers number them.
    enum class Content { Tien = 0, Enemy = 1, Bonus = 2, PhiTieu = 3, Special = 4 };
    // The class's own `loai`.
    virtual Content Kind() const = 0;
    // The container's own burst for a dash or an explosion (ToeThungGo, ToeSu).
    virtual void PlayBurst(ln::Vec2 p) = 0;

    void Burst(bool ownEffect);
};

}  // namespace game
