// Game-wide constants: profile key names, booster prices, pick-up amounts and skill prices.
#pragma once

namespace game {

struct GlobalVariable {
    static constexpr const char* TypeFiTieuUsed = "TypeFiTieuUsed";
    static constexpr const char* SkinHeroUsed = "SkinHeroUsed";
    static constexpr const char* NameFiTieu = "tieu";  // prefix of shuriken item names
    static constexpr const char* TransInUse = "TransInUse";
    static constexpr const char* FiveLifeBoosterPref = "FiveLifeBoosterPref";
    static constexpr const char* EightLifeBoosterPref = "EightLifeBoosterPref";
    static constexpr const char* DashCoolDownBoosterPref = "DashCoolDownBoosterPref";
    static constexpr int FiveLifePriceBooster = 300;      // diamonds
    static constexpr int EightLifePriceBooster = 600;     // diamonds
    static constexpr int DashCoolDownPriceBooster = 300;  // diamonds
    static constexpr const char* NextLevel = "NextLevel";
    static constexpr const char* Life = "Life";
    static constexpr const char* TimeDashCoolDown = "TimeDashCoolDown";

    // Coin bags: a whole number from Min up to but not including Max.
    static constexpr int MinAmoutGoldDropSmallBag = 5;
    static constexpr int MaxAmoutGoldDropSmallBag = 30;
    static constexpr int MinAmoutGoldDropBigBag = 30;
    static constexpr int MaxAmoutGoldDropBigBag = 50;
    static constexpr int MinAmoutDiamondDrop = 2;
    static constexpr int MaxAmoutDiamondDrop = 5;

    // Diamonds needed for the paid skills, and granted by a diamond video.
    static constexpr int SkillCheckPointDiamond = 25;
    static constexpr int SkillKillAllDiamond = 50;
    static constexpr int SkillShieldDiamond = 35;
    static constexpr int AmountDiamondWatchAds = 25;
};

// Challenge-mode cool-downs, in seconds.
struct GlobalVariable2 {
    static constexpr float JumpCDTime = 0.2f;
    static constexpr float DashCDTime = 7.0f;
    static constexpr float Skill1CDTime = 30.0f;
    static constexpr float Skill2CDTime = 40.0f;
    static constexpr float Skill3CDTime = 10.0f;
    static constexpr float Skill4CDTime = 0.0f;
};

// Life regeneration.
struct LMConfig {
    static constexpr int BASIC_LIFE_SLOTS = 5;
    static constexpr int REFILL_LIFE_SECONDS = 300;
    static constexpr int UNLIMITED_LIVES_SECONDS = 15;
    static constexpr int MAX_EXTRA_LIFE_SLOTS = 2;
    static constexpr const char* TEXT_FULL_LIVES = "Full";
    static constexpr const char* TEXT_HOURS_LEFT = "hrs";
};

}  // namespace game
