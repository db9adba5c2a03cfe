/*
 * Runs the arena's waves from a table in data until the last is beaten. The codecs at the top turn
 * wave entries to and from JSON and refuse malformed ones. Update is a small state machine:
 * nextWave starts SpawnWave and goes to wait, the routine counts down, drops the enemies and sets
 * inCombat, and an empty field moves waveIndex on. Spawned enemies are parented to this object, so
 * its child count tells whether the wave still stands. After the last wave Win slows time and asks
 * the HUD for the result.
 */
#include "game/challenge/StateManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/UIInGame.h"
#include "game/core/CameraShake.h"

namespace ln {

// An entry of a wave in data: {"name": "skeleton", "amount": 3}; the name is a pool name
// ("skeleton", "kingSkeleton", "spider") or its number (0, 1, 2).
template <>
struct FieldCodec<game::StateManager::Enemy> {
    static std::string TypeName() { return "WaveEnemy"; }
    // Writes the name form even for an entry that was read as a number.
    static Json Encode(const game::StateManager::Enemy& e) {
        return Json{{"name", game::ObjectPoolNameTag(e.name)}, {"amount", e.amount}};
    }
    static bool Decode(const Json& j, game::StateManager::Enemy& out, FieldContext& ctx, std::string& err) {
        if (!j.is_object() || !j.contains("name") || !j.contains("amount")) {
            err = "expects a wave entry {\"name\", \"amount\"}, got " + detail::JsonTypeName(j);
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "name" && it.key() != "amount") {
                err = "unknown wave entry member '" + it.key() + "'";
                return false;
            }
        // Filled here and assigned to out at the end, so a failed decode leaves out unchanged.
        game::StateManager::Enemy e;
        const Json& name = j["name"];
        if (name.is_string()) {
            bool found = false;
            for (const auto n : {game::ObjectPoolName::skeleton, game::ObjectPoolName::kingSkeleton, game::ObjectPoolName::spider})
                if (name.get<std::string>() == game::ObjectPoolNameTag(n)) {
                    e.name = n;
                    found = true;
                }
            if (!found) {
                err = "name: no enemy pool '" + name.get<std::string>() + "' (skeleton, kingSkeleton or spider)";
                return false;
            }
        } else {
            long long v = 0;
            // The range is tested before the cast, so a number outside the three pools never
            // becomes a pool name.
            if (!detail::DecodeInt(name, v, err) || v < 0 || v > 2) {
                err = "name: expects skeleton, kingSkeleton, spider or 0..2";
                return false;
            }
            e.name = static_cast<game::ObjectPoolName>(v);
        }
        if (!FieldCodec<int>::Decode(j["amount"], e.amount, ctx, err)) {
            err = "amount: " + err;
            return false;
        }
        // 0 is accepted and drops nobody.
        if (e.amount < 0) {
            err = "amount: expects 0 or more, got " + std::to_string(e.amount);
            return false;
        }
        out = e;
        return true;
    }
    static void Copy(game::StateManager::Enemy& d, const game::StateManager::Enemy& s, const CloneMap&) { d = s; }
};

// A wave in data: {"enemies": [...]}.
template <>
struct FieldCodec<game::StateManager::Wave> {
    static std::string TypeName() { return "Wave"; }
    static Json Encode(const game::StateManager::Wave& w) {
        return Json{{"enemies", FieldCodec<std::vector<game::StateManager::Enemy>>::Encode(w.enemies)}};
    }
    static bool Decode(const Json& j, game::StateManager::Wave& out, FieldContext& ctx, std::string& err) {
        // Exactly one member is allowed, so a stray extra is reported and not ignored.
        if (!j.is_object() || !j.contains("enemies") || j.size() != 1) {
            err = "expects a wave {\"enemies\": [...]}, got " + j.dump();
            return false;
        }
        game::StateManager::Wave w;
        if (!FieldCodec<std::vector<game::StateManager::Enemy>>::Decode(j["enemies"], w.enemies, ctx, err)) {
            err = "enemies: " + err;
            return false;
        }
        out = std::move(w);
        return true;
    }
    static void Copy(game::StateManager::Wave& d, const game::StateManager::Wave& s, const CloneMap&) { d = s; }
};

}  // namespace ln

namespace game {

namespace {
constexpr float kFirstWait = 1.0f;
constexpr float kCountFrom = 0.5f, kCountTo = 1.5f, kCountGrowTime = 0.9f;
// The fade runs from 0.7 to 1.0 s, so a number is gone when the next appears after kCountStep.
constexpr float kCountFadeDelay = 0.7f, kCountFadeTime = 0.3f, kCountStep = 1.0f;
constexpr float kBannerFadeTime = 0.3f, kBannerScale = 2.5f, kBannerGrowTime = 0.7f;
// The banner grows until 0.7 s, jumps and shrinks until 1.2 s, is tinted from 1.3 to 1.8 s, and
// the wait before the enemies ends at 2.5 s.
constexpr float kBannerSettleDelay = 0.7f, kBannerJumpPower = 2.0f, kBannerJumpTime = 0.5f, kBannerShrinkTime = 0.5f;
constexpr float kBannerTintDelay = 1.3f, kBannerTintTime = 0.5f;
constexpr float kBannerWait = 2.5f;
constexpr float kBannerShakeTime = 0.1f, kBannerShakeMagnitude = 0.05f;
constexpr float kMaxSpawnGap = 2.0f;  // seconds between two enemies of a wave, at most

// The tick of a count and the gong of a banner: the text's own source, when it has one.
void Sound(ln::Text& t) {
    if (ln::AudioSource* s = t.GetComponent<ln::AudioSource>()) s->Play();
}

// Returns the tween so that CountDown can add its delay.
ln::Tween FadeText(ln::Text* t, float alpha, float duration) {
    return ln::Tweens::ToAlpha([t] { return t->color; }, [t](ln::Color c) { t->color = c; }, alpha, duration).SetTarget(t);
}
}  // namespace

LN_DEFINE_TYPE(StateManager)
void StateManager::Describe(ln::TypeBuilder<StateManager>& t) {
    t.Field("uiInGame", &StateManager::uiInGame)
        .Field("wavesList", &StateManager::wavesList)
        .Field("waveIndex", &StateManager::waveIndex)
        .Field("state", &StateManager::state)
        .Field("spawnRadius", &StateManager::spawnRadius)
        .Field("centerCameraPoint", &StateManager::centerCameraPoint)
        .Field("countdownText", &StateManager::countdownText)
        .Field("waveText", &StateManager::waveText);
}

// Enemies count while they are children here; ReturnToPool moves them back under their pool's
// holder. Any other child would keep the wave from ending.
bool StateManager::CheckAllEnemyDie() const { return transform().childCount() == 0; }

void StateManager::Update() {
    if (state == State::finish) return;
    // Has to come before the nextWave branch: with three waves, clearing the last makes waveIndex
    // 3 and state nextWave, and the following Update wins here instead of starting a fourth.
    if (waveIndex == AmountWave() && CheckAllEnemyDie()) {
        StartRoutine(Win());
        state = State::finish;
        return;
    }
    if (state == State::nextWave) {
        StartRoutine(SpawnWave(waveIndex));
        // wait lasts through the whole spawn, so an enemy beaten before the next one drops does
        // not end the wave early.
        state = State::wait;
    } else if (state == State::inCombat && CheckAllEnemyDie()) {
        ++waveIndex;
        state = State::nextWave;
    }
}

void StateManager::CountDown(int n) {
    ln::Text* t = countdownText.get();
    if (!t) return;
    ln::Transform& tr = t->transform();
    // The previous number's tweens must stop first, or they could go on changing the scale and
    // alpha set below.
    ln::Tweens::Kill(&t->gameObject());
    t->text = std::to_string(n);
    tr.SetLocalScale({kCountFrom, kCountFrom, 1.0f});
    t->color.a = 1.0f;
    ln::Tweens::Scale(tr, {kCountTo, kCountTo, 1.0f}, kCountGrowTime).SetEase(ln::Ease::OutCirc);
    FadeText(t, 0.0f, kCountFadeTime).SetDelay(kCountFadeDelay);
    Sound(*t);
}

void StateManager::Banner(int index, ln::Color restColor) {
    ln::Text* banner = waveText.get();
    if (!banner) return;
    ln::Transform& tr = banner->transform();
    ln::Tweens::Kill(&banner->gameObject());
    if (const ln::Text* count = countdownText.get()) {
        tr.SetPosition(count->transform().position());
        // The count's alpha comes along and has faded by now, so the banner starts close to
        // invisible and the fade below brings it in.
        banner->color = count->color;
    }
    tr.SetLocalScale({1.0f, 1.0f, 1.0f});
    FadeText(banner, 1.0f, kBannerFadeTime);
    ln::Tweens::Scale(tr, {kBannerScale, kBannerScale, 1.0f}, kBannerGrowTime).SetEase(ln::Ease::OutCirc);
    banner->text = "Wave " + std::to_string(index + 1);
    Sound(*banner);
    // Jumps from the count's place, taken above, to its own parent's origin.
    ln::Tweens::LocalJump(tr, {0.0f, 0.0f, 0.0f}, kBannerJumpPower, 1, kBannerJumpTime)
        .SetDelay(kBannerSettleDelay)
        .SetEase(ln::Ease::InOutQuad)
        .OnComplete([] {
            if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kBannerShakeTime, kBannerShakeMagnitude, 0.0f);
        });
    ln::Tweens::Scale(tr, {1.0f, 1.0f, 1.0f}, kBannerShrinkTime).SetDelay(kBannerSettleDelay).SetEase(ln::Ease::InOutQuad);
    ln::Tweens::To([banner] { return banner->color; }, [banner](ln::Color c) { banner->color = c; }, restColor, kBannerTintTime)
        .SetDelay(kBannerTintDelay)
        .SetTarget(banner);
}

// The first enemy drops after 1 + 3 x 1 + 2.5 = 6.5 s. The waits stay the same when the texts are
// not set.
ln::Routine StateManager::SpawnWave(int index) {
    co_await ln::WaitForSeconds(kFirstWait);
    // Read before Banner overwrites it with the count's colour, since Banner tints back to it at
    // the end.
    const ln::Color rest = waveText ? waveText->color : ln::Color::white();
    for (int n = 3; n >= 1; --n) {
        CountDown(n);
        co_await ln::WaitForSeconds(kCountStep);
    }
    Banner(index, rest);
    co_await ln::WaitForSeconds(kBannerWait);
    // Tested after the waits, as the table may have changed by then; an index out of range goes
    // straight to inCombat.
    if (index >= 0 && index < AmountWave()) {
        MyPooler::ObjectPooler* pool = MyPooler::ObjectPooler::Instance();
        // A copy: the table is data and may be edited while the wave drops in.
        const Wave wave = wavesList[static_cast<std::size_t>(index)];
        for (const Enemy& entry : wave.enemies)
            for (int i = 0; i < entry.amount; ++i) {
                const int x = ln::Random::Range(-spawnRadius, spawnRadius);
                // A null from a spent pool skips that enemy, and the wave is smaller by one.
                if (ln::GameObject* o = pool->GetFromPool(ObjectPoolNameTag(entry.name),
                                                          {static_cast<float>(x), kSpawnHeight, 0.0f}, 0.0f))
                    o->transform().SetParent(&transform());
                // The gap also follows the last enemy, so inCombat can come up to 2 s after it
                // drops.
                co_await ln::WaitForSeconds(ln::Random::Range(0.0f, kMaxSpawnGap));
            }
    }
    state = State::inCombat;
}

ln::Routine StateManager::Win() {
    // Once the result shows (the warrior fell first), the game stays stopped behind it.
    const UIInGame* ui = uiInGame.get();
    if (ui && ui->resultShown()) co_return;
    ln::Time::SetTimeScale(kWinSlowMotion);
    // Waits in real time, because the changed time scale would stretch an ordinary wait.
    co_await ln::WaitForSecondsRealtime(kWinWait);
    if (UIInGame* board = uiInGame.get()) board->FinishGame(false);
}

}  // namespace game
