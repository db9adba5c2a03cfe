/*
 * The ring's life is one end time, timeBV, compared with the clock on each physics tick. BV moves
 * it ahead, playerDie pulls it back to now, and FixedUpdate does the following and the parking.
 */
#include "game/effects/VongBaoVe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

LN_DEFINE_TYPE(VongBaoVe)

namespace {
constexpr ln::Vec3 kOffset{0.2f, 0.0f, 0.0f};    // the ring sits a little ahead of the ninja's centre
constexpr ln::Vec3 kParked{100.0f, 100.0f, 0.0f};  // out of sight
}  // namespace

void VongBaoVe::Describe(ln::TypeBuilder<VongBaoVe>& t) {
    t.Field("timeBV", &VongBaoVe::timeBV)
        .Field("particle", &VongBaoVe::particle)
        .Field("player", &VongBaoVe::player)
        .Field("remove", &VongBaoVe::remove)
        .Message("BV", &VongBaoVe::BV)
        .Message("playerDie", &VongBaoVe::playerDie);
}

void VongBaoVe::FindPlayer() {
    if (!player) player = ln::GameObject::FindWithTag("Player");
}

void VongBaoVe::Start() {
    // An end time already past makes the first tick park the ring.
    timeBV = ln::Time::time() - 1.0f;
    remove = false;
    FindPlayer();
    particle = GetComponent<ln::ParticleSystem>();
}

void VongBaoVe::BV(float t) {
    // A new call replaces the end time: BV(5) at time 10 ends at 15, but BV(2) at 11 then ends it
    // at 13.
    timeBV = ln::Time::time() + t;
    remove = false;
    FindPlayer();
    if (ln::GameObject* p = player.get()) transform().SetPosition(p->transform().position() + kOffset);
    if (ln::ParticleSystem* ps = particle.get()) ps->Play();
}

void VongBaoVe::FixedUpdate() {
    if (timeBV > ln::Time::time()) {
        if (ln::GameObject* p = player.get()) transform().SetPosition(p->transform().position() + kOffset);
    } else if (!remove) {
        // Parks once per showing, until BV clears the flag.
        remove = true;
        transform().SetPosition(kParked);
        if (ln::ParticleSystem* ps = particle.get()) ps->Stop();
    }
}

// FixedUpdate's test is strict, so an end time equal to now counts as over.
void VongBaoVe::playerDie() { timeBV = ln::Time::time(); }

}  // namespace game
