// A boss started by the ninja walking into a trigger zone (TriggerBossIntro): the wolf.
#pragma once

namespace game {

class BossIntro {
public:
    // Starts the boss's intro.
    virtual void PlayIntro() = 0;

protected:
    ~BossIntro() = default;
};

}  // namespace game
