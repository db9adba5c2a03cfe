/*
 * Shifts a repeating layer by whole widths to keep it around the ninja.
 */
#include "game/traps/scenery/WeatherLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(WeatherLoop)

void WeatherLoop::Describe(ln::TypeBuilder<WeatherLoop>& t) { t.Field("player", &WeatherLoop::player); }

void WeatherLoop::Start() { player = ln::GameObject::FindWithTag("Player"); }

void WeatherLoop::Update() {
    const ln::GameObject* ninja = player.get();
    if (!ninja) return;
    const float px = ninja->transform().position().x;
    // With the ninja at 100, a layer at 53 jumps to 143, inside the forward limit of 144, so the
    // next check does not throw it back. This holds because 46 and 44 add up to the width.
    if (transform().position().x < px - kBehind) transform().Translate({kWidth, 0, 0});
    if (transform().position().x > px + kAhead) transform().Translate({-kWidth, 0, 0});
}

}  // namespace game
