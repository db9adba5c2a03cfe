// The count-up of the coin and diamond texts: the step rule, the digit grouping, and a count cut
// short by the next one.
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/TweenChangeValue.h"

namespace {

using game::TweenChangeValue;

class TweenChangeValueTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ln::GameObject* go = ln::GameObject::Create("CoinText");
        text = go->AddComponent<ln::Text>();
        counter = go->AddComponent<TweenChangeValue>();
        Frames(1);
    }
    // Each frame's shown value while the count runs (the value right after the call first).
    std::vector<int> Run(int target, int maxFrames = 200) {
        std::vector<int> shown;
        counter->TweenValueChange(target);
        shown.push_back(counter->value());
        for (int i = 0; i < maxFrames && counter->counting(); ++i) {
            Frames(1);
            shown.push_back(counter->value());
        }
        return shown;
    }

    ln::Text* text = nullptr;
    TweenChangeValue* counter = nullptr;
};

TEST_F(TweenChangeValueTest, SmallChangesCountOneUnitAFrame) {
    counter->SetValue(100);
    EXPECT_EQ(text->text, "100");
    const std::vector<int> shown = Run(104);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(counter->value(), 104);
    // Below 75 units the step is still one a frame: 74 units take 74 frames.
    const std::vector<int> longer = Run(178);
    EXPECT_EQ(longer.front(), 105);
    EXPECT_EQ(longer[73], 178);
    // Counting down is the same, one unit a frame.
    EXPECT_EQ(Run(175).front(), 177);
}

TEST_F(TweenChangeValueTest, LargeChangesTakeAboutSeventyFiveFramesAndEndExactly) {
    const std::vector<int> shown = Run(10000);
    EXPECT_EQ(shown[0], 133);
    EXPECT_EQ(shown[1], 266);
    for (int v : shown) EXPECT_LE(v, 10000);  // never shows more than the target
    EXPECT_EQ(shown.back(), 10000);
    EXPECT_EQ(text->text, "10,000");
    EXPECT_GE(shown.size(), 75u);
    EXPECT_LE(shown.size(), 77u);
    // Down again, by the same step.
    EXPECT_EQ(Run(0).front(), 10000 - 133);
    EXPECT_EQ(text->text, "0");
}

TEST_F(TweenChangeValueTest, ASecondCountCutsTheFirstShortAtItsTarget) {
    counter->TweenValueChange(20);
    Frames(3);
    EXPECT_LT(counter->value(), 20);
    // The second pick-up: the text jumps to the first target, then counts on to the sum.
    counter->TweenValueChange(45);
    EXPECT_EQ(counter->value(), 21);
    Frames(30);
    EXPECT_EQ(counter->value(), 45);
    EXPECT_EQ(counter->oldChangedValue, 45);
    // Setting the value shows it at once and ends a count in progress.
    counter->TweenValueChange(5000);
    counter->SetValue(12345);
    Frames(5);
    EXPECT_EQ(counter->value(), 12345);
    EXPECT_EQ(text->text, "12,345");
}

}  // namespace
