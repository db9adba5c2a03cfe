/*
 * Stands a soldier in place and has it throw bombs at the ninja. Update checks the window and the
 * delay and triggers the animation, whose release event calls Nem to search for a launch speed and
 * spawn the bomb. The hand's rotation, set in Start, gives both the aim and the bomb their
 * direction. Hit and iDied end it, and EnemyDead stops further throws.
 */
#include "game/enemies/LinhNemBom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AnimatorParams.h"
#include "game/enemies/SoldierFields.h"

namespace game {

namespace {
// The aim's predictor.
constexpr float kAimAccuracy = 0.95f;
constexpr int kAimIterations = 150;
constexpr float kAimLineWidth = 0.025f;
}  // namespace

LN_DEFINE_TYPE(LinhNemBom)

void LinhNemBom::Describe(ln::TypeBuilder<LinhNemBom>& t) {
    t.Field("startPoint", &LinhNemBom::startPoint)
        .Field("outL", &LinhNemBom::outL)
        .Field("anim", &LinhNemBom::anim)
        .Field("maufun", &LinhNemBom::maufun)
        .Field("nhinTrai", &LinhNemBom::nhinTrai)
        .Field("nemDelay", &LinhNemBom::nemDelay)
        .Field("quaBomTrai", &LinhNemBom::quaBomTrai)
        .Field("quaBomPhai", &LinhNemBom::quaBomPhai)
        .Field("gocban", &LinhNemBom::gocban)
        .Field("force", &LinhNemBom::force)
        .Field("player", &LinhNemBom::player)
        .Field("PlayerScript", &LinhNemBom::PlayerScript)
        .Field("mainEvent", &LinhNemBom::mainEvent)
        .Field("nemTime", &LinhNemBom::nemTime)
        .Field("xMax", &LinhNemBom::xMax)
        .Field("active", &LinhNemBom::active)
        .Field("EnemyDead", &LinhNemBom::EnemyDead)
        .Field("layer", &LinhNemBom::layer);
    t.Message("Hit", &LinhNemBom::Hit)
        .Message("Hit2", &LinhNemBom::Hit2)
        .Message("DashOver", &LinhNemBom::DashOver)
        .Message("Exp", &LinhNemBom::Exp)
        .Message("Nem", &LinhNemBom::Nem)
        .Message("NemBom", &LinhNemBom::NemBom);
}

void LinhNemBom::Start() {
    FindLevelObjects(false);
    tp.accuracy = kAimAccuracy;
    tp.iterationLimit = kAimIterations;
    tp.drawDebugOnPrediction = false;
    tp.lineWidth = kAimLineWidth;
    tp.layerMask = layer;
    if (const ln::Transform* limit = outL.get()) xMax = limit->position().x;
    // With gocban at 45, facing left gives 180 - 45 = 135 degrees, so the hand's right axis points
    // up and to the left.
    if (ln::Transform* hand = startPoint.get()) hand->SetRotation(nhinTrai ? 180.0f - gocban : gocban);
}

void LinhNemBom::Update() {
    if (EnemyDead) return;
    if (!ActivationWindow()) return;
    // The delay counts from the trigger, not from the bomb's release: with nemTime 10 and nemDelay
    // 3, the next throw needs a time above 13.
    if (NinjaInWindow() && ln::Time::time() > nemTime + nemDelay) {
        SetAnimTrigger(anim::Nem);
        nemTime = ln::Time::time();
    }
}

bool LinhNemBom::NinjaInWindow() const {
    const ln::Transform* hand = startPoint.get();
    if (!hand || !player) return false;
    const ln::Vec3 ninja = player->position();
    const float hx = hand->position().x;
    // Bounds are exclusive. With the hand at x 10, facing left with xMax 2 accepts 2 to 9, and
    // facing right with xMax 20 accepts 9 to 20.
    const bool across = nhinTrai ? xMax < ninja.x && ninja.x < hx - kHandClearance
                                 : hx - kHandClearance < ninja.x && ninja.x < xMax;
    return across && ninja.y < kThrowCeiling;
}

void LinhNemBom::Nem() {
    ln::Transform* hand = startPoint.get();
    if (!hand || !player) return;
    force = 0.0f;
    const ln::Vec3 from = hand->position();
    const ln::Vec2 axis = hand->right();
    // Read at the release frame, so the aim follows any move the ninja made since the animation
    // was triggered.
    const float ninjaX = player->position().x;
    const float frame = ln::Time::unscaledDeltaTime();
    float s = from.x;
    // The smallest multiple of 0.5 (at most 12) whose landing point reaches the ninja or passes
    // the far limit.
    auto landing = [&](float divisor) {
        // Each try adds 0.5 and leaves the result in force, so the last speed tried is the one the
        // bomb gets.
        force += kForceStep;
        tp.Predict2D({from.x, from.y}, axis * force, ln::Physics2D::gravity() / divisor, 0.0f, frame);
        return tp.endPoint().x;
    };
    if (!nhinTrai) {
        if (s < xMax) {
            do {
                // Tested before each try, so at most 12 / 0.5 = 24 predictions run. A ninja level
                // with the hand or behind it ends the search at once, with force still 0.
                if (s >= ninjaX || force >= kForceLimit) break;
                s = landing(kGravityDivisorRight);
            } while (s < xMax);
        }
    } else if (s > xMax) {
        // The same search with the comparisons mirrored, since landing points now move toward
        // smaller x.
        do {
            if (s <= ninjaX || force >= kForceLimit) break;
            s = landing(kGravityDivisorLeft);
        } while (s > xMax);
    }
    const ln::GameObject* bomb = (nhinTrai ? quaBomTrai : quaBomPhai).get();
    if (!bomb) return;
    ln::GameObject* copy = ln::Instantiate(*bomb, from, 0.0f);
    // Makes the bomb live even if its template is kept inactive in the level.
    copy->SetActive(true);
    if (auto* body = copy->GetComponent<ln::Rigidbody2D>()) body->SetVelocity(axis * force);
}

void LinhNemBom::NemBom() { Nem(); }

void LinhNemBom::Hit(ln::Vec2) {
    if (EnemyDead) return;
    // Set before iDied so that a second hit returns above and the kill is reported once.
    EnemyDead = true;
    iDied();
    CritCue();
}

void LinhNemBom::iDied() {
    ReportKill();
    SetAnimTrigger(anim::Die);
    DisableOwnColliders();
    if (ln::Transform* blood = maufun.get()) {
        blood->gameObject().SetActive(true);
        ln::Destroy(&blood->gameObject(), kBloodLifetime);
    }
    ln::Destroy(&gameObject(), kRemoveAfter);
}

}  // namespace game
