/*
 * Turns a region's prefs keys into what its strip displays: the glide position, the scroll total
 * and the boss button. Awake applies the gate; Start and later OnEnable calls run AutoScroll,
 * which finds the highest open level, starts the glide and ends in SetScrollTong, which passes the
 * total to CheckCanFightBoss. Start and OnEnable clear tg first because the search runs only while
 * it is false. lvMax links the steps: the search leaves it on a key, and SetScrollTong sums the
 * region only if that key exists.
 */
#include "game/lobby/MainSlideLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/lobby/LevelButton.h"

namespace game {

namespace {

const ln::MessageName kCheckFirstLevel{"CheckFirstLevel"};

}  // namespace

LN_DEFINE_TYPE(MainSlideLevels)

void MainSlideLevels::Describe(ln::TypeBuilder<MainSlideLevels>& t) {
    t.Field("content", &MainSlideLevels::content)
        .Field("scrollRect", &MainSlideLevels::scrollRect)
        .Field("bigLevelName", &MainSlideLevels::bigLevelName)
        .Field("scrollTongText", &MainSlideLevels::scrollTongText)
        .Field("required", &MainSlideLevels::required)
        .Field("requiredKey", &MainSlideLevels::requiredKey)
        .Field("requiredValue", &MainSlideLevels::requiredValue)
        .Field("firstLevel", &MainSlideLevels::firstLevel)
        .Field("requiredText", &MainSlideLevels::requiredText)
        .Field("target", &MainSlideLevels::target)
        .Field("UnlockBoss", &MainSlideLevels::UnlockBoss)
        .Field("FightBoss", &MainSlideLevels::FightBoss)
        .Field("scrollTong", &MainSlideLevels::scrollTong)
        .Field("lvMax", &MainSlideLevels::lvMax)
        .Field("tg", &MainSlideLevels::tg)
        .Message("SetScrollTong", &MainSlideLevels::SetScrollTong)
        .Message("AutoScroll", &MainSlideLevels::AutoScroll)
        .Message("SlideLevel", &MainSlideLevels::SlideLevel)
        .Message("CheckCanFightBoss", &MainSlideLevels::CheckCanFightBoss);
}

int MainSlideLevels::RegionScrolls(const std::string& region) {
    int sum = 0;
    // For the region "Truc" this reads "Truc15Scroll" down to "Truc1Scroll"; the names must match
    // the key PlayButton builds from a level's name.
    for (int i = kLevels; i >= 1; --i) sum += ln::Prefs::GetInt(region + std::to_string(i) + "Scroll");
    return sum;
}

void MainSlideLevels::Awake() {
    if (!required) return;
    // With no key for the required region's first level the sum counts as 0. Reaching
    // requiredValue exactly is enough: with 20 required, 19 goes on to the check and 20 returns
    // below.
    const int sum = ln::Prefs::HasKey(requiredKey + "1") ? RegionScrolls(requiredKey) : 0;
    if (sum >= requiredValue) return;
    ln::GameObject* first = firstLevel.get();
    if (!first) return;
    // A strip shown for the first time wakes before its buttons count as active, and an inactive
    // object takes no message: its first button is told directly.
    if (LevelButton* button = first->GetComponent<LevelButton>()) button->CheckFirstLevel();
    else ln::SendMessage(first, kCheckFirstLevel);
}

void MainSlideLevels::Start() {
    started_ = true;
    lvMax = bigLevelName + "1";
    scrollTong = 0;
    tg = false;
    SetScrollTong();
    AutoScroll();
}

void MainSlideLevels::OnEnable() {
    // Until Start has run this does nothing, as Start launches the first glide itself. Later
    // showings search again, so levels opened meanwhile are found.
    if (!started_ || !ln::Prefs::HasKey(bigLevelName + "1")) return;
    if (ln::RectTransform* c = content.get()) contentPosition_ = c->anchoredPosition;
    tg = false;
    AutoScroll();
}

void MainSlideLevels::AutoScroll() {
    // 1. The highest unlocked level (the first level when none above it is open).
    int n = kLevels;
    if (!tg) {
        n = 1;
        // Counts down so that the first hit is the highest open level. Level 1 is not tested,
        // since n already holds 1 as the fallback.
        for (int i = kLevels; i >= 2; --i) {
            lvMax = bigLevelName + std::to_string(i);
            if (ln::Prefs::GetInt(lvMax) == 1) {
                n = i;
                tg = true;
                break;
            }
        }
    }
    if (n >= 1 && n <= static_cast<int>(target.size())) foundTarget_ = target[static_cast<std::size_t>(n - 1)];
    // 2. The glide that brings it into view.
    glideTarget_ = static_cast<float>(n - 1) / static_cast<float>(kLevels);
    // A glide still running is ended first, or two would set the scroll position at once. Level 8
    // ends at 7/15, about 0.47, and level 15 at 14/15, about 0.93.
    ln::Tweens::Kill(&gameObject());
    ln::Tweens::Value(0.0f, glideTarget_, kGlideSeconds, [this](float v) { SlideLevel(v); })
        .SetEase(ln::Ease::OutQuad)
        .SetTarget(&gameObject());
    // 3. The region's total.
    SetScrollTong();
}

void MainSlideLevels::SetScrollTong() {
    scrollTong = 0;
    if (ln::Prefs::HasKey(lvMax)) scrollTong = RegionScrolls(bigLevelName);
    if (ln::Text* text = scrollTongText.get()) text->text = std::to_string(scrollTong) + "/30";
    CheckCanFightBoss(scrollTong);
}

void MainSlideLevels::SlideLevel(float position) {
    if (ln::ScrollRect* view = scrollRect.get()) view->SetHorizontalNormalizedPosition(position);
}

void MainSlideLevels::CheckCanFightBoss(int totalScroll) {
    // A total of 29 returns here and 30 opens the boss. Nothing in this method locks it again, and
    // a region without a boss name is left untouched.
    if (GetSceneBossName(bigLevelName).empty() || totalScroll < kBossScrolls) return;
    if (ln::GameObject* fight = FightBoss.get()) fight->SetActive(true);
    if (ln::GameObject* locked = UnlockBoss.get()) locked->SetActive(false);
}

std::string MainSlideLevels::GetSceneBossName(const std::string& region) {
    if (region == "Truc") return "BossWolf";
    if (region == "Rung") return "BossFly";
    if (region == "Nui") return "BossDracula";
    if (region == "Hell") return "BossOrochi";
    return "";
}

}  // namespace game
