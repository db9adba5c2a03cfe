// The list of drawables: switching drawables off and on in any order keeps each one listed once
// exactly while it is enabled.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeRenderer.h"
#include "support/EngineFixture.h"

namespace {

class DrawSourceTest : public lntest::EngineTest {
protected:
    static bool Listed(const ln::DrawSource* s) {
        const auto& l = ln::DrawSource::worldSources();
        return std::count(l.begin(), l.end(), s) == 1;
    }
};

TEST_F(DrawSourceTest, TheLastDrawableSwitchedOffCanComeBack) {
    auto* a = ln::GameObject::Create("a")->AddComponent<ln::ShapeRenderer>();
    auto* b = ln::GameObject::Create("b")->AddComponent<ln::ShapeRenderer>();
    ASSERT_TRUE(Listed(a) && Listed(b));
    // b is last in the list: a pooled copy made and switched off at once, then handed out.
    b->gameObject().SetActive(false);
    EXPECT_FALSE(Listed(b));
    b->gameObject().SetActive(true);
    EXPECT_TRUE(Listed(b)) << "a drawable switched off as the last of the list is drawn again";
    a->gameObject().SetActive(false);
    b->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    b->gameObject().SetActive(true);
    EXPECT_TRUE(Listed(a) && Listed(b));
}

}  // namespace
