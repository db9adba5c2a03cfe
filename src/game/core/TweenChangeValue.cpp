#include "game/core/TweenChangeValue.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

namespace game {

LN_DEFINE_TYPE(TweenChangeValue)

void TweenChangeValue::Describe(ln::TypeBuilder<TweenChangeValue>& t) {
    t.Property("value", &TweenChangeValue::value, &TweenChangeValue::SetValue)
        .Field("coin", &TweenChangeValue::coin)
        .Field("duration", &TweenChangeValue::duration)
        .Field("speed", &TweenChangeValue::speed)
        .Field("oldChangedValue", &TweenChangeValue::oldChangedValue)
        .Message("TweenValueChange", &TweenChangeValue::TweenValueChange)
        .Message("UpdateText", &TweenChangeValue::UpdateText);
}

void TweenChangeValue::SetValue(int v) {
    // A count still running would overwrite the number on its next step.
    if (routine_ != 0) {
        StopRoutine(routine_);
        routine_ = 0;
        oldChangedValue = v;
    }
    value_ = v;
    UpdateText();
}

void TweenChangeValue::UpdateText() {
    if (!coin) coin = GetComponent<ln::Text>();
    if (ln::Text* text = coin.get()) text->text = ln::FormatN0(value_);
}

void TweenChangeValue::TweenValueChange(int target) {
    // 1. A count in progress is cut short: the text jumps to its target.
    if (routine_ != 0) {
        StopRoutine(routine_);
        routine_ = 0;
        if (oldChangedValue != -1) value_ = oldChangedValue;
        UpdateText();
    }
    // 2. The new count's step: at least one unit a frame, whichever the direction.
    oldChangedValue = target;
    float step = speed * static_cast<float>(target - value_) / duration;
    if (step > 0.0f && step < 1.0f) step = 1.0f;
    if (step < 0.0f && step > -1.0f) step = -1.0f;
    if (value_ == target || !gameObject().activeInHierarchy()) {
        // Nothing to count, or no frames pass for an inactive text: it shows the target at once.
        value_ = target;
        UpdateText();
        return;
    }
    routine_ = StartRoutine(Count(target, static_cast<int>(step)));
}

ln::Routine TweenChangeValue::Count(int target, int step) {
    // 3. One step a frame until the target is reached; a step never carries the number past it.
    if (step > 0) {
        while (value_ < target) {
            value_ = value_ + step < target ? value_ + step : target;
            UpdateText();
            co_await ln::NextFrame{};
        }
    } else if (step < 0) {
        while (value_ > target) {
            value_ = value_ + step > target ? value_ + step : target;
            UpdateText();
            co_await ln::NextFrame{};
        }
    }
    value_ = target;
    UpdateText();
    routine_ = 0;
}

}  // namespace game
