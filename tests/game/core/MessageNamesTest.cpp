// The by-name messages the game sends are interned constants (game/core/MessageNames.h and each
// class's own), and each one names an operation that some class of the game declares: a misspelt
// name fails here rather than going unanswered in play.
#include <set>
#include <string>

#include "engine/core/Type.h"
#include "game/GameTest.h"

namespace {

class MessageNamesTest : public lntest::GameTest {};

TEST_F(MessageNamesTest, EveryNameTheGameSendsIsAnOperationSomeClassDeclares) {
    // Sent to receivers that come with parts of the game still to be built; each leaves this list
    // when its receiver lands (the test then says so).
    const std::set<std::string> awaited = {
        "ChienLuon",     // the serpent boss, told by the ending story to fight
        "OnClick_IE",    // the lobby's sprite buttons (the level's answer only press and release)
    };
    auto declared = [](ln::NameId id) {
        for (const ln::TypeInfo* t : ln::Types::All())
            if (t->FindMessage(id) || t->FindRoutine(id)) return true;
        return false;
    };
    ASSERT_FALSE(ln::MessageName::Declared().empty());
    for (const ln::NameId id : ln::MessageName::Declared()) {
        const std::string& name = ln::NameOf(id);
        if (awaited.count(name)) EXPECT_FALSE(declared(id)) << name << " is declared now: take it off the awaited list";
        else EXPECT_TRUE(declared(id)) << "no class of the game declares '" << name << "'";
    }
}

}  // namespace
