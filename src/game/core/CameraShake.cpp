#include "game/core/CameraShake.h"

#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(CameraShake)

ln::Ref<CameraShake> CameraShake::instance;

// ShakeCamera takes three values, so it is called directly, never by name.
void CameraShake::Describe(ln::TypeBuilder<CameraShake>&) {}

void CameraShake::Awake() { instance = this; }

void CameraShake::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CameraShake::ShakeCamera(float duration, float magitude, float timeDelay) {
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(Shake(duration, magitude * ln::Settings::cameraShake(), timeDelay));
}

ln::Routine CameraShake::Shake(float duration, float magnitude, float delay) {
    if (delay > 0.0f) co_await ln::WaitForSeconds(delay);
    // The rest position is taken by the first of overlapping shakes, so a later one never keeps
    // the offset of an earlier one.
    if (activeShakes_++ == 0) restPosition_ = transform().localPosition();
    const float start = ln::Time::unscaledTime();
    while (ln::Time::unscaledTime() - start < duration) {
        transform().SetLocalPosition({ln::Random::Range(-1.0f, 1.0f) * magnitude, ln::Random::Range(-1.0f, 1.0f) * magnitude,
                                      restPosition_.z});
        co_await ln::NextFrame{};
    }
    if (--activeShakes_ == 0) transform().SetLocalPosition(restPosition_);
}

}  // namespace game
