// The bee: a homing enemy (wakes within AwakeDistance, 10 by default) that flies straight at the
// ninja and stings him when he enters its trigger zone. Its collider carries "Ong", so shurikens
// strike it with green blood. Any damage kills it (OngDatChet): Hit and Hit2, and DashOver and Exp
// with green blood; dead, it reports the kill, plays "Dead" and is removed 2 s later. Its collider
// goes off as it dies, so the dead bee's "Ong" zone poisons nobody.
#pragma once

#include "game/enemies/HomingEnemy.h"

namespace ln {
class Animator;
class AudioSource;
}  // namespace ln

namespace game {

class OngDan : public HomingEnemy {
    LN_TYPE(OngDan, HomingEnemy)

public:
    static constexpr float kRemoveAfter = 2.0f;  // seconds from the death to the removal

    ln::Ref<ln::Animator> AnimatorController;  // its own; parameters "Attack" and "Dead"
    ln::Ref<ln::AudioSource> EnemyDiesAudio;   // optional death sound

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    // The death, once.
    void OngDatChet();
    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void DashOver();
    void Exp();

private:
    void GreenBlood();
};

}  // namespace game
