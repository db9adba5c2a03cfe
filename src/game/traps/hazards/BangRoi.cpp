/*
 * Keeps a pool of ice shards and launches a series of them when OnEnterTrigger is called. That
 * call records the ninja's position and starts the EnterTrigger routine, which calls PlayEff for
 * each shard; PlayEff draws an aim, takes the next slot through GetIceEff and switches the shard
 * on. Awake has to fill the pool first, and index carries over from one series to the next.
 */
#include "game/traps/hazards/BangRoi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/traps/hazards/IceEffMoveScript.h"

namespace game {

LN_DEFINE_TYPE(BangRoi)

void BangRoi::Describe(ln::TypeBuilder<BangRoi>& t) {
    t.Field("iceEffTemplate", &BangRoi::iceEffTemplate)
        .Field("maxPool", &BangRoi::maxPool)
        .Field("iceEffList", &BangRoi::iceEffList)
        .Field("player", &BangRoi::player)
        .Field("targetRotate", &BangRoi::targetRotate)
        .Field("posPlayer", &BangRoi::posPlayer)
        .Field("waitTime", &BangRoi::waitTime)
        .Field("index", &BangRoi::index);
    t.Routine("EnterTrigger", &BangRoi::EnterTrigger);
}

void BangRoi::Awake() {
    if (ln::GameObject* ninja = FindNinja()) player = &ninja->transform();
    // Entries set through the registered field are dropped, so the pool holds just the copies made
    // below.
    iceEffList.clear();
    const ln::GameObject* shard = iceEffTemplate.get();
    if (!shard) return;
    for (int i = 0; i < maxPool; ++i) {
        ln::GameObject* copy = ln::Instantiate(*shard, &transform());
        copy->SetActive(false);
        iceEffList.emplace_back(copy);
    }
}

void BangRoi::OnEnterTrigger() {
    if (const ln::Transform* p = player.get()) posPlayer = p->position();
    StartRoutine(EnterTrigger());
}

ln::Routine BangRoi::EnterTrigger() {
    for (int i = 0; i < kShards; ++i) {
        PlayEff();
        // The wait follows the last shard too: at 1.2 s the shards start at about 0, 1.2 and so on
        // up to 7.2 s, and the routine ends near 8.4 s.
        co_await ln::WaitForSeconds(waitTime);
    }
}

// The aim is taken from where the ninja was when he entered, not where he is now.
void BangRoi::PlayEff() {
    const int ahead = ln::Random::RangeInclusive(kAheadMin, kAheadMax);
    // With posPlayer.x = 20 and ahead = 5 the aim is (25, 0, 0); y stays 0 whatever the ninja's
    // height.
    targetRotate = {posPlayer.x + static_cast<float>(ahead), 0.0f, 0.0f};
    IceEffMoveScript* shard = GetIceEff();
    if (!shard) return;
    // Start and aim are set before the shard is switched on, so it has both when it comes on.
    shard->SetTarget(RandomPosBangRoi(), targetRotate);
    shard->gameObject().SetActive(true);
}

IceEffMoveScript* BangRoi::GetIceEff() {
    if (iceEffList.empty()) return nullptr;
    // Wraps on use: in a pool of 7, index 7 goes back to 0. A negative index set through the
    // registered field is caught as well.
    if (index >= static_cast<int>(iceEffList.size()) || index < 0) index = 0;
    ln::GameObject* shard = iceEffList[static_cast<std::size_t>(index)].get();
    ++index;
    return shard ? shard->GetComponent<IceEffMoveScript>() : nullptr;
}

// Without a camera (a test stage) the shard starts as high above the trap as it would above a
// view of the default size.
ln::Vec3 BangRoi::RandomPosBangRoi() const {
    if (const ln::Camera* cam = ln::Camera::main()) {
        const float x = cam->ViewportToWorldPoint({kStartViewX, 1.0f, 0.0f}).x;
        // Only y is kept from this second view point: a view top at y = 6 gives a start at y = 11.
        const float y = cam->ViewportToWorldPoint({kStartViewY, 1.0f, 0.0f}).y + kStartAbove;
        return {x, y, 0.0f};
    }
    const ln::Vec3 own = transform().position();
    return {own.x, own.y + 10.0f + kStartAbove, 0.0f};
}

}  // namespace game
