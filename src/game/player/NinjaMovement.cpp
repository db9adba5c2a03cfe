// The ninja's set-up, frame and physics ticks, jumps, contact bookkeeping and input operations.
//
// The ninja keeps its own record of ground and wall contact (IsGrounded, WallTouch and the two
// lists of objects that make them), built from the contact callbacks: the engine's normal points
// from the other collider toward the ninja, so ground under him reads (0, 1) and a wall on his left
// (1, 0). The stay callback comes on every physics step while a pair touches; the two counters
// OnCollisionStayCounter and OnCollisionBugThreshold notice when the callbacks stop coming while
// the record still says grounded or walled, and clear it (the stuck-contact guard).
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "game/core/AnimatorParams.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/GlobalVariable.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/NinjaSkin.h"
#include "game/player/SkeletonPlayerScript.h"
#include "game/player/XacChetChay.h"
#include "game/weapons/FiTieuPool.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace game {

namespace {

// A jump holds the upward speed while this budget lasts; it loses 0.1 per second of physics time,
// so 0.02 is 0.2 s of hold.
constexpr float kJumpBudget = 0.02f;
constexpr float kJumpBudgetPerSecond = 0.1f;
// The wall kick of a wall jump, as a multiple of JumpForce, and the force that holds the ninja on
// a surface when he lands (and while he stays) and on a gripped wall.
constexpr float kWallKickFactor = 32.0f;
constexpr float kLandPressForce = 300.0f;
constexpr float kWallStickForce = 100.0f;
// The late wall-jump window opened when the ninja slides off a wall, in seconds.
constexpr float kLateWallJumpWindow = 0.16f;
// Physics ticks after which a contact the record missed is taken late, and after which a record
// that no callback confirms any more is cleared.
constexpr int kLateFixTicks = 5;
constexpr int kStuckContactTicks = 5;
// The slide down a gripped wall: this fraction of the world gravity, as a vertical speed.
constexpr float kWallSlideGravityFraction = 0.01f;
constexpr float kJoystickThreshold = 0.1f;

}  // namespace

// ---- set-up ----

void NinjaMovementScript::Start() {
    // The well-known objects of the level stand in for references the level did not set.
    if (!MainEventsLog_script)
        if (ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog")) MainEventsLog_script = go->GetComponent<MainEventsLog>();
    if (!effectController)
        if (ln::GameObject* go = ln::GameObject::FindWithTag("Effect")) effectController = go->GetComponent<EffectController>();
    if (!joystick) joystick = ln::GameObject::FindObjectOfType<ln::Joystick>(true);
    MainEventsLog* log = MainEventsLog_script.get();

    // 1. The debug switch.
    if (ln::Toggle* toggle = btnCheckDie.get()) {
        ln::Ref<NinjaMovementScript> self(this);
        toggle->onValueChanged.AddListener([self](bool value) {
            if (NinjaMovementScript* ninja = self.get()) ninja->ToggleChangeValue(value);
        });
    }
    // 2. The level fades in; it hands over control when the fade ends.
    if (log) log->FadeIn();
    // 3. Action state.
    const float now = ln::Time::time();
    dashing = isDieing = dangphattiengtreo = Btn_Left_bool = isTransing = false;
    Btn_Right_bool = canFi = canSkillFi = canAnBV = stoping = true;
    PlayerSpeedtg = PlayerSpeed;
    tgbv = tgtrans = now - 1.0f;
    timeToDash = timeToTrans = now;
    timeCheckingAdd = 0.0f;
    // 4.
    if (log) DashCoolDown = log->dashCoolDown;
    // 5. The equipped hero's state machine, trail and kill-all effect.
    if (ln::GameObject* sprite = MySpriteOBJ.get()) {
        if (NinjaSkin* skin = sprite->GetComponent<NinjaSkin>()) {
            AnimatorController = skin->GetSkinAnimator();
            NinjaAnimatorController = skin->GetSkinAnimator();
            if (ln::Animator* anim = AnimatorController.get())
                if (auto* skeleton = anim->gameObject().GetComponent<SkeletonPlayerScript>()) trainLine = skeleton->trailLine;
            skillKillAllVfx = skin->GetPartcleSystemKillAllSkill();
        }
    }
    // 6.
    if (log) {
        timeTrans = log->transTime;
        TransCoolDown = log->transCoolDown;
        timeBV = log->timeBV;
    }
    // 7.
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
    // 8. The look-ahead point and its mirror for facing left.
    if (ln::GameObject* target = camTarget.get()) {
        camTargetStartPos = target->transform().localPosition();
        camTargetStartIventPos = {-camTargetStartPos.x, camTargetStartPos.y, 0.0f};
    }
    // 9.
    DoubleJump = true;
    Ground_X_MIN = -0.75f;
    Ground_X_MAX = 0.75f;
    Ground_Y_MIN = 0.5f;
    Ground_Y_MAX = 1.0f;
    // 10. The start point is the first rebirth point.
    ActiveCheckpoint = transform().position();
    // 11. The platform root that carries the ninja on moving ground and walls.
    if (ln::GameObject* tmpl = NinjaPlatformRootTemplate.get()) {
        ln::GameObject* root = ln::Instantiate(*tmpl, ln::Vec3{0, 0, 0}, 0.0f);
        root->name = "NINJA_PlatformRoot";
        root->SetActive(true);
        platformRoot_ = root->GetComponent<NinjaPlatformRoot>();
    }
    // 12.
    PlayerLooksRight = true;
    if (ln::GameObject* sprite = MySpriteOBJ.get()) MySpriteOriginalScale = sprite->transform().localScale();
    // 13. The corpse.
    if (ln::GameObject* corpse = ragdollTotal.get()) caiXac = corpse->GetComponent<XacChetChay>();
    // 14. The shuriken pools.
    if (ln::GameObject* pool = ln::GameObject::FindWithTag("Pool")) fiPool = pool->GetComponent<FiTieuPool>();
    if (ln::GameObject* pool = ln::GameObject::FindWithTag("PoolSkill")) skillFiPool = pool->GetComponent<SkillFiTieuPool>();
    // 15.
    Freezz = Checking = false;
    // 16.
    if (ln::GameObject* cam = ln::GameObject::FindWithTag("Cam")) cameraScript = cam->GetComponent<CameraFollowTarget>();
    // 17.
    LoadDisguiseSprite();
    // 18.
    body_ = GetComponent<ln::Rigidbody2D>();
    LockRotation();
}

// The disguise chosen in the shop: "sheet/sprite" names one sprite of a sheet, anything else a
// sprite by its own name. Anything that does not lead to exactly one sprite leaves the disguise
// object as it is.
void NinjaMovementScript::LoadDisguiseSprite() {
    ln::GameObject* disguise = Transformer.get();
    if (!disguise) return;
    ln::SpriteRenderer* renderer = disguise->GetComponent<ln::SpriteRenderer>();
    if (!renderer) return;
    const std::string inUse = ln::Prefs::GetString(GlobalVariable::TransInUse);
    const ln::Sprite* sprite = nullptr;
    if (const auto slash = inUse.find('/'); slash != std::string::npos) {
        const std::string sheet = inUse.substr(0, slash);
        const std::string name = inUse.substr(slash + 1);
        // Sprite names are unique over every sheet, so the sheet holds that name once or not at all.
        if (const ln::SpriteAtlas* atlas = ln::Assets::FindAtlas(sheet)) {
            const ln::Sprite* found = ln::Assets::FindSprite(name);
            if (found && found->atlas == atlas) sprite = found;
        }
    } else if (!inUse.empty()) {
        sprite = ln::Assets::FindSprite(inUse);
    }
    if (sprite) renderer->SetSprite(sprite);
}

// ---- frame tick ----

void NinjaMovementScript::Update() {
    const float dt = ln::Time::deltaTime();
    // 1. The late wall-jump window runs out.
    if (walljump_count >= 0.0f) walljump_count -= dt;
    // 2. The camera look-ahead point eases toward the side the ninja faces.
    if (ln::GameObject* target = camTarget.get()) {
        const ln::Vec3 goal = isDieing ? ln::Vec3{0, 0, 0} : (PlayerLooksRight ? camTargetStartPos : camTargetStartIventPos);
        const float t = ln::Mathf::Clamp01(timeToMoveTarget * dt);
        const ln::Vec3 current = target->transform().localPosition();
        target->transform().SetLocalPosition(current + (goal - current) * t);
    }
    // 3. The wall-slide sound plays while gripping a wall in the air.
    if (WallTouch && !IsGrounded) {
        if (!dangphattiengtreo) {
            if (ln::AudioSource* wall = AudioSource_Wall.get()) wall->Play();
            dangphattiengtreo = true;
        }
    } else if (dangphattiengtreo) {
        if (ln::AudioSource* wall = AudioSource_Wall.get()) wall->Stop();
        dangphattiengtreo = false;
    }
    // 4. The checkpoint skill's hold.
    CheckingTick(dt);
    // 5. The on-screen joystick.
    if (ln::Joystick* stick = joystick.get())
        if (stick->gameObject().activeInHierarchy()) ReadJoystick();
}

// The joystick shares the two move flags with the buttons and only clears what it set itself.
void NinjaMovementScript::ReadJoystick() {
    const float h = joystick->Horizontal();
    if (h > kJoystickThreshold && !Btn_Right_bool) {
        isPressJoystick = true;
        Btn_Left_bool = false;
        Btn_Right_bool = true;
    } else if (h < -kJoystickThreshold && !Btn_Left_bool) {
        isPressJoystick = true;
        Btn_Left_bool = true;
        Btn_Right_bool = false;
    } else if (h > -kJoystickThreshold && h < kJoystickThreshold && isPressJoystick) {
        isPressJoystick = false;
        Btn_Left_bool = false;
        Btn_Right_bool = false;
    }
}

// ---- physics tick ----

void NinjaMovementScript::FixedUpdate() {
    const float dt = ln::Time::deltaTime();
    if (!Freezz && !Checking) {
        // 1-2. The dash moves the ninja; otherwise the move flags do.
        if (dashing) DashStep(dt);
        else PhysicsMove(dt);
        if (ln::Rigidbody2D* body = body_.get()) {
            // 3. No gravity while dashing or standing on ground (not on a wall). The body parked
            // out of view while dying also floats, so it waits there for the return to the
            // checkpoint instead of dropping back into the level.
            const bool floating = dashing || isDieing || (IsGrounded && !WallTouch);
            const float scale = floating ? 0.0f : gravityScalef;
            if (body->gravityScale() != scale) body->SetGravityScale(scale);
            // 4. A slow slide down a gripped wall.
            if (!IsGrounded && WallTouch) body->SetVelocityY(kWallSlideGravityFraction * ln::Physics2D::gravity().y);
            // 5. The jump hold.
            if (Btn_Jump_bool && JumpForceCount > 0.0f) {
                body->SetVelocityY(JumpForce);
                JumpForceCount -= kJumpBudgetPerSecond * dt;
            }
        }
        // 6. The stuck-contact guard: a record of ground or wall that no contact callback has
        // confirmed for five ticks is cleared.
        if (OnCollisionStayCounter != 0) OnCollisionStayCounter = 0;
        else OnCollisionBugThreshold += 1;
        if (OnCollisionBugThreshold >= kStuckContactTicks && (IsGrounded || WallTouch)) {
            IsGrounded = false;
            DJ_available = true;
            WallTouch = false;
            Unparent();
            GroundedToObjectsList.clear();
            WalledToObjectsList.clear();
            OnCollisionBugThreshold = 0;
            FixStateTimer = 0;
            OnCollisionStayCounter = 1;
        }
    }
    // The body parked out of view while dying stays where it was put, whatever pushes were still
    // pending, also when a trap held him as he died (part A does not run then).
    if (isDieing)
        if (ln::Rigidbody2D* body = body_.get()) {
            if (body->gravityScale() != 0.0f) body->SetGravityScale(0.0f);
            body->SetVelocity({0.0f, 0.0f});
        }
    PhysicsAnimate();
}

void NinjaMovementScript::PhysicsMove(float dt) {
    ln::Rigidbody2D* body = body_.get();
    const ln::Vec2 right = NinjaVisualRoot ? NinjaVisualRoot->transform().right() : ln::Vec2{1, 0};
    if (Btn_Right_bool && !Btn_Left_bool) {
        if (!PlayerLooksRight && !WallTouch) {
            Face(true);
            if (!isTransing && body) body->SetVelocityX(maxVelocity);
        }
        if (stoping && !WallTouch) {
            stoping = false;
            if (!isTransing && body) body->SetVelocityX(maxVelocity);
        }
        AddForce(right * (PlayerSpeed * dt));
    } else if (Btn_Left_bool && !Btn_Right_bool) {
        if (PlayerLooksRight && !WallTouch) {
            Face(false);
            if (!isTransing && body) body->SetVelocityX(-maxVelocity);
        }
        if (stoping && !WallTouch) {
            stoping = false;
            if (!isTransing && body) body->SetVelocityX(-maxVelocity);
        }
        AddForce(right * (-PlayerSpeed * dt));
    } else if (!Btn_Left_bool && !Btn_Right_bool) {
        if (body) body->SetVelocityX(0.0f);
        stoping = true;
    }
    // Both flags: no force, and the ninja keeps whatever speed he has.
}

// Part B of the physics tick: the skin's parameters, the shield flag and the disguise's end.
void NinjaMovementScript::PhysicsAnimate() {
    const ln::Vec2 v = Velocity();
    float horizontal = 0.0f;
    if (JustPressedSpace > 0) --JustPressedSpace;
    else horizontal = 4.0f * (v.x * v.x + v.y * v.y);
    const float vertical = (!Btn_Jump_bool && IsGrounded) ? 0.0f : v.y;
    if (ln::Animator* anim = NinjaAnimatorController.get()) {
        anim->SetBool(anim::Grounded, IsGrounded);
        anim->SetFloat(anim::VerticalSpeed, vertical);
        anim->SetBool(anim::Walled, WallTouch);
        anim->SetFloat(anim::HorizontalSpeed, horizontal);
    }
    const float now = ln::Time::time();
    BVed = tgbv >= now;
    if (isTransing && tgtrans < now) bienhinhnguoc();
}

// ---- jump ----

void NinjaMovementScript::Button_Jump_press() {
    if (dashing || Freezz || Checking) return;
    JustPressedSpace = 2;
    Btn_Jump_bool = true;
    MainEventsLog* log = MainEventsLog_script.get();
    const float jump = JumpForce;
    if (IsGrounded) {
        // Ground jump: the lift comes from the jump hold of the physics tick.
        IsGrounded = false;
        DJ_available = true;
        if (ln::AudioSource* a = AudioSource_Jump.get()) a->Play();
        if (log) log->playerJump();
        JumpForceCount = kJumpBudget;
        if (ln::ParticleSystem* p = JumpParticles_floor.get()) p->Emit(20);
        j2 = 0;
    } else if (DoubleJump && !WallTouch) {
        if (j2 == 2) {
            // Ledge jump: the ninja walked off the ground; the air jump stays available.
            DJ_available = true;
            if (ln::AudioSource* a = AudioSource_Jump.get()) a->Play();
            if (log) log->playerJump();
            JumpForceCount = kJumpBudget;
            const ln::Vec2 up = NinjaVisualRoot ? NinjaVisualRoot->transform().up() : ln::Vec2{0, 1};
            const ln::Vec2 v = Velocity();
            SetVelocity({v.x + up.x * jump, up.y * jump});
            if (ln::ParticleSystem* p = JumpParticles_floor.get()) p->Emit(20);
            j2 = 0;
        } else if (DJ_available) {
            // Air jump.
            DJ_available = false;
            if (ln::AudioSource* a = AudioSource_Jump.get()) a->Play();
            JumpForceCount = kJumpBudget;
            if (log) log->playerJump();
            if (ln::Rigidbody2D* body = body_.get()) body->SetVelocityY(jump);
            if (ln::ParticleSystem* p = JumpParticles_doublejump.get()) p->Emit(10);
        }
    }
    // Wall jump, also right after a ground or air jump of the same press: on the wall the ninja
    // faces away from it, so the kick along his facing pushes him off.
    if ((WallTouch || walljump_count > 0.0f) && !IsGrounded) {
        if (walljump_count <= 0.0f) NoNeedForSafeJump_bool = true;
        DJ_available = true;
        if (ln::AudioSource* a = AudioSource_Jump.get()) a->Play();
        if (log) log->playerJump();
        WallTouch = false;
        JumpForceCount = kJumpBudget;
        if (ln::ParticleSystem* p = JumpParticles_wall.get()) p->Emit(20);
        SetVelocity({0, 0});
        AddForce({(PlayerLooksRight ? 1.0f : -1.0f) * jump * kWallKickFactor, 0.0f});
    }
}

void NinjaMovementScript::Button_Jump_release() {}

// ---- contacts ----

bool NinjaMovementScript::IsCeiling(ln::Vec2 n) const { return n.y < 0.1f && n.x * n.x < 0.7225f; }

bool NinjaMovementScript::IsGround(ln::Vec2 n) const {
    return Ground_X_MIN <= n.x && n.x <= Ground_X_MAX && Ground_Y_MIN <= n.y && n.y <= Ground_Y_MAX;
}

bool NinjaMovementScript::InList(const std::vector<ln::Ref<ln::GameObject>>& list, const ln::GameObject* o) {
    for (const auto& entry : list)
        if (entry == o) return true;
    return false;
}

bool NinjaMovementScript::RemoveOne(std::vector<ln::Ref<ln::GameObject>>& list, const ln::GameObject* o) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == o) {
            list.erase(it);
            return true;
        }
    return false;
}

void NinjaMovementScript::OnCollisionEnter2D(const ln::Collision2D& collision) {
    ln::GameObject* other = collision.gameObject();
    if (other && (other->CompareTag("Trap") || other->CompareTag("TrapRock"))) NinjaBiTrapDam();
    // Whether the ninja came into this contact falling: a wall is gripped only then, so a wall
    // met while rising is not gripped (the late fix of the stay callback grips it once he falls).
    const ln::Vec2 incoming = Velocity();
    const bool cameFalling = incoming.y < 0.0f;
    if (!IsGrounded) {
        const bool moving = Btn_Left_bool || Btn_Right_bool;
        SetVelocity({moving ? incoming.x : incoming.x * 0.25f, -0.01f});
    }
    OnCollisionStayCounter += 1;
    OnCollisionBugThreshold = 0;
    for (const ln::ContactPoint2D& contact : collision.contacts) {
        ln::GameObject* o = contact.collider ? &contact.collider->gameObject() : other;
        const ln::Vec2 n = contact.normal;
        if (IsCeiling(n)) {
            JumpForceCount = 0.0f;
            continue;
        }
        if (IsGround(n)) {
            if (InList(GroundedToObjectsList, o)) continue;
            DJ_available = false;
            GroundedToObjectsList.emplace_back(o);
            AttachTo(o);
            IsGrounded = true;
            j2 = 2;
            AddForce(n * -kLandPressForce);
            if (WallTouch) FixStateTimer = 0;
        } else if (cameFalling && !IsGrounded) {
            SetVelocity({0, 0});
            if (InList(WalledToObjectsList, o)) continue;
            DJ_available = false;
            WalledToObjectsList.emplace_back(o);
            AttachTo(o);
            WallTouch = true;
            if (!dashing) Face(n.x > 0.0f);
        }
    }
}

void NinjaMovementScript::OnCollisionStay2D(const ln::Collision2D& collision) {
    OnCollisionStayCounter += 1;
    if (IsGrounded) {
        // The sum runs over the whole callback; each contact point divides it by its own matches.
        ln::Vec2 s{0, 0};
        for (const ln::ContactPoint2D& contact : collision.contacts) {
            const ln::GameObject* o = contact.collider ? &contact.collider->gameObject() : collision.gameObject();
            int j = 0;
            for (const auto& entry : GroundedToObjectsList)
                if (entry == o) {
                    s = s + contact.normal;
                    ++j;
                }
            if (j >= 1) {
                s = s / static_cast<float>(j);
                const bool xIn = Ground_X_MIN <= s.x && s.x <= Ground_X_MAX;
                const bool yIn = Ground_Y_MIN <= s.y && s.y <= Ground_Y_MAX;
                if (xIn || yIn) AddForce(s * -kLandPressForce);
                else AddForce(s * kWallStickForce);
            }
        }
    } else if (WallTouch) {
        const bool pressingAway = (Btn_Left_bool && !PlayerLooksRight) || (Btn_Right_bool && PlayerLooksRight);
        for (const ln::ContactPoint2D& contact : collision.contacts) {
            const ln::GameObject* o = contact.collider ? &contact.collider->gameObject() : collision.gameObject();
            ln::Vec2 sum{0, 0};
            int j = 0;
            for (const auto& entry : WalledToObjectsList)
                if (entry == o) {
                    sum = sum + contact.normal;
                    ++j;
                }
            if (j < 1) continue;
            const ln::Vec2 avg = sum / static_cast<float>(j);
            const bool xOut = avg.x < Ground_X_MIN || avg.x > Ground_X_MAX;
            const bool yOut = avg.y < Ground_Y_MIN || avg.y > Ground_Y_MAX;
            if (pressingAway) continue;
            if (xOut && yOut) AddForce(avg * -kWallStickForce);  // a true wall: stick to it
            else AddForce(avg * kWallStickForce);
        }
    } else {
        FixStateTimer += 1;
        if (FixStateTimer >= kLateFixTicks) FixContactLate(collision);
    }
}

// A contact that has gone on for five ticks without the record taking it is taken now. Entries
// are appended without a duplicate check, one per contact point.
void NinjaMovementScript::FixContactLate(const ln::Collision2D& collision) {
    for (const ln::ContactPoint2D& contact : collision.contacts) {
        ln::GameObject* o = contact.collider ? &contact.collider->gameObject() : collision.gameObject();
        const ln::Vec2 n = contact.normal;
        if (IsCeiling(n)) {
            JumpForceCount = 0.0f;
        } else if (IsGround(n)) {
            FixStateTimer = 0;
            DJ_available = false;
            GroundedToObjectsList.emplace_back(o);
            IsGrounded = true;
        } else if (Velocity().y < 0.0f) {
            FixStateTimer = 0;
            DJ_available = false;
            WalledToObjectsList.emplace_back(o);
            WallTouch = true;
            AttachTo(o);
            if (!dashing) Face(n.x > 0.0f);
        }
    }
}

void NinjaMovementScript::OnCollisionExit2D(const ln::Collision2D& collision) {
    OnCollisionStayCounter = 0;
    const ln::GameObject* o = collision.gameObject();
    // A kill empties both lists and leaves the flags set (NinjaKilledEnemy); the next contact that
    // ends is then the last one the record knows of, or the flag would outlive the ground it
    // stood for (gravity stays off while grounded: he would hang in the air).
    const bool groundCleared = IsGrounded && GroundedToObjectsList.empty();
    const bool wallCleared = WallTouch && WalledToObjectsList.empty();
    if ((RemoveOne(GroundedToObjectsList, o) && GroundedToObjectsList.empty()) || groundCleared) {
        DJ_available = true;
        IsGrounded = false;
        Unparent();
        FixStateTimer = 0;
    }
    if ((RemoveOne(WalledToObjectsList, o) && WalledToObjectsList.empty()) || wallCleared) {
        // Sliding off a wall leaves a moment to jump off it still; a wall jump does not.
        if (!NoNeedForSafeJump_bool) walljump_count = kLateWallJumpWindow;
        NoNeedForSafeJump_bool = false;
        DJ_available = true;
        Unparent();
        WallTouch = false;
        FixStateTimer = 0;
    }
}

// The platform root takes the contact object's place and the ninja rides under it.
void NinjaMovementScript::AttachTo(ln::GameObject* o) {
    Unparent();
    NinjaPlatformRoot* root = platformRoot_.get();
    if (!root || !o) return;
    root->transform().SetPosition(o->transform().position());
    root->RootedTo = o;
    transform().SetParent(&root->transform(), true);
}

void NinjaMovementScript::Unparent() {
    if (transform().parent()) transform().SetParent(nullptr, true);
}

void NinjaMovementScript::Face(bool right) {
    if (ln::GameObject* sprite = MySpriteOBJ.get()) {
        ln::Vec3 scale = MySpriteOriginalScale;
        if (!right) scale.x = -scale.x;
        sprite->transform().SetLocalScale(scale);
    }
    PlayerLooksRight = right;
}

// ---- body helpers ----

ln::Vec2 NinjaMovementScript::Velocity() const {
    ln::Rigidbody2D* body = body_.get();
    return body ? body->velocity() : ln::Vec2{0, 0};
}

void NinjaMovementScript::SetVelocity(ln::Vec2 v) {
    if (ln::Rigidbody2D* body = body_.get()) body->SetVelocity(v);
}

void NinjaMovementScript::AddForce(ln::Vec2 f) {
    if (ln::Rigidbody2D* body = body_.get()) body->AddForce(f);
}

void NinjaMovementScript::LockRotation() {
    if (ln::Rigidbody2D* body = body_.get()) body->SetFreezeRotation(true);
}

void NinjaMovementScript::SetAnimBool(ln::NameId name, bool value) {
    if (ln::Animator* anim = AnimatorController.get()) anim->SetBool(name, value);
}

void NinjaMovementScript::SetAnimTrigger(ln::NameId name) {
    if (ln::Animator* anim = AnimatorController.get()) anim->SetTrigger(name);
}

// ---- input operations ----

void NinjaMovementScript::Button_Left_press() {
    Btn_Left_bool = true;
    Btn_Right_bool = false;
}

void NinjaMovementScript::Button_Left_release() { Btn_Left_bool = false; }

void NinjaMovementScript::Button_Right_press() {
    Btn_Right_bool = true;
    Btn_Left_bool = false;
}

void NinjaMovementScript::Button_Right_release() { Btn_Right_bool = false; }

void NinjaMovementScript::StopMoving() {
    ActiveJoystick(false);
    Btn_Left_bool = false;
    Btn_Right_bool = false;
}

void NinjaMovementScript::ActiveJoystick(bool isActive) {
    if (ln::Joystick* stick = joystick.get()) stick->gameObject().SetActive(isActive);
}

void NinjaMovementScript::FootStep() {
    if (MainEventsLog* log = MainEventsLog_script.get()) log->Step();
}

void NinjaMovementScript::CritEnemy() {
    if (EffectController* fx = effectController.get()) fx->Crit();
}

}  // namespace game
