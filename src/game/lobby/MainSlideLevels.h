// One region's strip on the level map: a horizontally scrolling row of its 15 level buttons, the
// region's scroll total out of 30, and its boss button, which opens once the region holds 30 of its
// 45 scrolls. When the strip is shown it glides to its highest unlocked level. An optional gate
// keeps the region's first level locked until another region (`requiredKey`) holds
// `requiredValue` scrolls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ln

namespace game {

class MainSlideLevels : public ln::Behaviour {
    LN_TYPE(MainSlideLevels, ln::Behaviour)

public:
    static constexpr int kLevels = 15;
    static constexpr int kBossScrolls = 30;     // scrolls that open the region's boss
    static constexpr float kGlideSeconds = 1.0f;

    ln::Ref<ln::RectTransform> content;
    ln::Ref<ln::ScrollRect> scrollRect;
    std::string bigLevelName;                 // "Truc", "Rung", "Nui" or "Hell"
    ln::Ref<ln::Text> scrollTongText;         // the region total, "12/30"
    bool required = false;                    // the gate
    std::string requiredKey;
    int requiredValue = 0;
    ln::Ref<ln::GameObject> firstLevel;       // the region's first level button
    ln::Ref<ln::Text> requiredText;           // what the gate asks for (set-up text)
    std::vector<float> target;                // a scroll position per level
    ln::Ref<ln::GameObject> UnlockBoss;       // the locked boss sign
    ln::Ref<ln::GameObject> FightBoss;        // the boss button
    int scrollTong = 0;
    std::string lvMax;                        // the last key the glide examined
    bool tg = false;                          // the highest unlocked level has been found

    // The gate, before the level buttons read their keys.
    void Awake() override;
    void Start() override;
    // Shown again: the glide runs again (once the region has been displayed).
    void OnEnable() override;

    void SetScrollTong();
    void AutoScroll();
    void SlideLevel(float position);
    void CheckCanFightBoss(int totalScroll);
    // "BossWolf", "BossFly", "BossDracula", "BossOrochi" by region; "" for any other name.
    static std::string GetSceneBossName(const std::string& region);

    // The scroll position the last glide ends at, and the remembered entry of `target`.
    float glideTarget() const { return glideTarget_; }
    float foundTarget() const { return foundTarget_; }

private:
    // The sum of a region's fifteen scroll keys.
    static int RegionScrolls(const std::string& region);

    bool started_ = false;
    float glideTarget_ = 0.0f;
    float foundTarget_ = 0.0f;
    ln::Vec2 contentPosition_{};
};

}  // namespace game
