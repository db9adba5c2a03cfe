// The count-up of a number text (coins, diamonds): added at run time to the text's object. A new
// target cuts a running count short (the text jumps to that count's target) and starts counting
// from there; the text always shows the number with digit grouping ("N0": 12,345).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class Text;
}

namespace game {

class TweenChangeValue : public ln::Behaviour {
    LN_TYPE(TweenChangeValue, ln::Behaviour)

public:
    ln::Ref<ln::Text> coin;           // the text it writes to: the one on its own object (found on first use)
    float duration = 0.75f;           // seconds a large count is meant to take
    float speed = 0.01f;              // step factor
    int oldChangedValue = -1;         // target of the count in progress (-1: none yet)

    // The number shown. Setting it shows it at once (and ends a count in progress there).
    int value() const { return value_; }
    void SetValue(int v);
    // Counts towards target, one step a frame: step = speed x (target - value) / duration, at least
    // one unit, never past the target.
    void TweenValueChange(int target);
    void UpdateText();
    bool counting() const { return routine_ != 0; }

private:
    ln::Routine Count(int target, int step);

    int value_ = 0;
    ln::RoutineId routine_ = 0;
};

}  // namespace game
