/*
 * Keeps hit points and shows them on a bar. TakeDamage takes the points off, calls the virtual Die
 * at 0, then has HpBarScale tween the bar. For a living enemy ShowHPBarWhenHit starts timeCd,
 * which Update counts down to hide the bar again. Awake must run before Start, since isPlayer
 * decides whether the bar is hidden.
 */
#include "game/challenge/Stat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

LN_DEFINE_TYPE(Stat)
void Stat::Describe(ln::TypeBuilder<Stat>& t) {
    t.Field("maxHp", &Stat::maxHp)
        .Field("Level", &Stat::Level)
        .Field("hpBar", &Stat::hpBar)
        .Field("currenHP", &Stat::currenHP)
        .Field("isDied", &Stat::isDied)
        .Field("HPObjTurnOffWhenDie", &Stat::HPObjTurnOffWhenDie)
        .Field("isPlayer", &Stat::isPlayer)
        .Field("timeTurnOffHp", &Stat::timeTurnOffHp)
        .Field("timeCd", &Stat::timeCd)
        .Message("PushUpEnemy", &Stat::PushUpEnemy)
        .Message("Die", &Stat::Die);
}

void Stat::Awake() { isPlayer = gameObject().CompareTag("Player"); }

void Stat::Start() {
    currenHP = maxHp;
    if (!isPlayer)
        if (ln::GameObject* bar = HPObjTurnOffWhenDie.get()) bar->SetActive(false);
}

void Stat::Update() {
    // Stopping at 0 hides the bar once per countdown, not every frame.
    if (isPlayer || timeCd <= 0.0f) return;
    timeCd -= ln::Time::deltaTime();
    if (timeCd <= 0.0f)
        if (ln::GameObject* bar = HPObjTurnOffWhenDie.get()) bar->SetActive(false);
}

void Stat::TakeDamage(int damage, bool /*enemyFall*/) {
    currenHP -= damage;
    if (currenHP <= 0) {
        if (ln::GameObject* bar = HPObjTurnOffWhenDie.get()) bar->SetActive(false);
        currenHP = 0;
        // Runs before the isDied test below, so a killing hit does not show the bar again.
        Die();
    }
    HpBarScale(static_cast<float>(currenHP), maxHp);
    if (!isPlayer && !isDied) ShowHPBarWhenHit();
}

void Stat::Die() { isDied = true; }

void Stat::HpBarScale(float currenHPValue, int maxHP) {
    ln::Transform* bar = hpBar.get();
    if (!bar) return;
    // 30 of 120 points give 0.25; a maxHP of 0 or less gives an empty bar, not a division by zero.
    const float fraction = maxHP > 0 ? std::max(0.0f, currenHPValue / static_cast<float>(maxHP)) : 0.0f;
    ln::Tweens::Kill(bar);
    ln::Tweens::ScaleX(*bar, fraction, kHpBarTweenTime);
}

void Stat::ShowHPBarWhenHit() {
    timeCd = timeTurnOffHp;
    if (ln::GameObject* bar = HPObjTurnOffWhenDie.get()) bar->SetActive(true);
}

void Stat::ResetStat() {
    currenHP = maxHp;
    isDied = false;
    timeCd = 0.0f;
    if (ln::Transform* bar = hpBar.get()) {
        // A tween still running would overwrite the full scale set next.
        ln::Tweens::Kill(bar);
        const ln::Vec3 s = bar->localScale();
        bar->SetLocalScale({1.0f, s.y, s.z});
    }
    if (ln::GameObject* bar = HPObjTurnOffWhenDie.get()) bar->SetActive(false);
}

}  // namespace game
