// By-name messages and fields read and written by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "support/EngineFixture.h"

namespace {

// Checks the two ways of reaching a component by name: sending it a message, and setting or
// reading one of its fields from JSON. Describe fills a type table with names and member pointers;
// SendMessage and FindField look names up there, convert the value to the member's type or refuse
// it with an error text. Soldier offers a field of many kinds, HitCounter answers the same message
// with a different signature, and Elite shows that a derived table includes its base's entries.
// The final pair of classes refer to each other and need no engine.
enum class DirFly { Left = 0, Right = 1 };

class Soldier : public ln::Behaviour {
    LN_TYPE(Soldier, ln::Behaviour)
public:
    int hp = 3;
    float speed = 2.5f;
    bool isDie = false;
    std::string nameTag = "guard";
    // Kept out of Describe, as is dashOvers: the tests read these members directly to see that a
    // message arrived.
    ln::Vec2 lastHit{};
    DirFly dir = DirFly::Left;
    ln::Color tint = ln::Color::white();
    ln::Ref<ln::GameObject> markerA;
    std::vector<ln::Vec3> path;
    int dashOvers = 0;

    // Lowers hp by one per delivery, so a message that was refused leaves hp at 3.
    void Hit(ln::Vec2 p) {
        lastHit = p;
        --hp;
    }
    void DashOver() { ++dashOvers; }
};
LN_DEFINE_TYPE(Soldier)
void Soldier::Describe(ln::TypeBuilder<Soldier>& t) {
    // The strings are the names callers use, and they need not be looked for anywhere else: a
    // member that is not listed here cannot be reached by name.
    t.Field("hp", &Soldier::hp)
        .Field("speed", &Soldier::speed)
        .Field("isDie", &Soldier::isDie)
        .Field("nameTag", &Soldier::nameTag)
        .Field("dir", &Soldier::dir)
        .Field("tint", &Soldier::tint)
        .Field("markerA", &Soldier::markerA)
        .Field("path", &Soldier::path)
        .Message("Hit", &Soldier::Hit)
        .Message("DashOver", &Soldier::DashOver);
}

// A second behaviour on the same object that also answers "Hit".
class HitCounter : public ln::Behaviour {
    LN_TYPE(HitCounter, ln::Behaviour)
public:
    int hits = 0;
    void Hit() { ++hits; }  // takes no parameter: accepts the message and ignores its argument
};
LN_DEFINE_TYPE(HitCounter)
void HitCounter::Describe(ln::TypeBuilder<HitCounter>& t) { t.Message("Hit", &HitCounter::Hit); }

class Elite : public Soldier {
    LN_TYPE(Elite, Soldier)
public:
    int armour = 2;
};
LN_DEFINE_TYPE(Elite)
void Elite::Describe(ln::TypeBuilder<Elite>& t) { t.Field("armour", &Elite::armour); }

class MessageFieldTest : public lntest::EngineTest {};

TEST_F(MessageFieldTest, MessageReachesEveryReceiverOnTheObject) {
    ln::GameObject* go = ln::GameObject::Create("soldier");
    auto* s = go->AddComponent<Soldier>();
    auto* c = go->AddComponent<HitCounter>();
    // The return value counts the behaviours that took the message. Both do, though only one of
    // them has a parameter.
    EXPECT_EQ(ln::SendMessage(go, "Hit", ln::Vec2{1, 2}), 2);
    EXPECT_EQ(s->hp, 2);
    EXPECT_EQ(s->lastHit, (ln::Vec2{1, 2}));
    EXPECT_EQ(c->hits, 1);
    // A 3-vector argument reaches a 2-vector parameter; disabled behaviours still receive.
    s->SetEnabled(false);
    // The third component is dropped, so (4, 5, 6) arrives as (4, 5).
    ln::SendMessage(go, "Hit", ln::Vec3{4, 5, 6});
    EXPECT_EQ(s->lastHit, (ln::Vec2{4, 5}));
}

TEST_F(MessageFieldTest, MissingReceiverIsSilentUnlessRequired) {
    ln::GameObject* go = ln::GameObject::Create("crate");
    ln::Log::Capture log;
    // The empty braces mean no argument. With this option a message nobody takes returns 0 and
    // logs nothing; the default option logs it as well.
    EXPECT_EQ(ln::SendMessage(go, "Exp", {}, ln::SendMessageOptions::DontRequireReceiver), 0);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ln::SendMessage(go, "Exp"), 0);
    EXPECT_TRUE(log.Contains("SendMessage Exp has no receiver!"));

    // An inactive object receives nothing; a wrong argument type is reported, not delivered.
    auto* s = ln::GameObject::Create("s")->AddComponent<Soldier>();
    log.Clear();
    ln::SendMessage(&s->gameObject(), "Hit", std::string("oops"));
    // Still the starting value, so Hit was not called with some default in place of the string.
    EXPECT_EQ(s->hp, 3);
    EXPECT_TRUE(log.Contains("expects Vec2, got string"));
    s->gameObject().SetActive(false);
    EXPECT_EQ(ln::SendMessage(&s->gameObject(), "DashOver", {}, ln::SendMessageOptions::DontRequireReceiver), 0);
    EXPECT_EQ(s->dashOvers, 0);
}

TEST_F(MessageFieldTest, FieldsByNameWithTheirTypesChecked) {
    ln::GameObject* marker = ln::GameObject::Create("MarkerA");
    auto* s = ln::GameObject::Create("s")->AddComponent<Soldier>();
    const ln::TypeInfo& type = s->GetType();
    ln::FieldContext ctx;
    // One attempt to set a field. The rows run in order on the same soldier, so the values checked
    // afterwards are those of the last accepted row for that field.
    struct Case {
        const char* field;
        ln::Json value;
        const char* error;  // "" when the value is accepted
    };
    const Case cases[] = {
        {"hp", 5, ""},
        {"hp", 2.0, ""},  // a whole float is an int
        {"hp", 2.5, "expects int, got float"},
        {"hp", 1e42, "expects int, got float"},  // whole, but beyond any int
        {"hp", "five", "expects int, got string"},
        {"speed", 4, ""},
        {"speed", true, "expects float, got bool"},
        {"isDie", 1, "expects bool, got int"},
        {"nameTag", "archer", ""},
        {"dir", 1, ""},
        {"tint", "#FF000080", ""},
        {"tint", "red", "expects a colour"},
        {"markerA", "/MarkerA", ""},
        {"markerA", "/Nowhere", "no object at '/Nowhere'"},
        {"path", ln::Json::array({ln::Json::array({1, 2}), ln::Json::array({3, 4, 5})}), ""},
        {"path", ln::Json::array({ln::Json::array({1})}), "item 0: expects Vec3"},
    };
    for (const Case& c : cases) {
        const ln::FieldInfo* f = type.FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        std::string err;
        const bool ok = f->set(*s, c.value, ctx, err);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.field << " = " << c.value.dump() << ": " << err;
        // The expected text may be any part of the message. For accepted rows it is empty, and an
        // empty string is found in anything, so there the check on ok does the work.
        EXPECT_NE(err.find(c.error), std::string::npos) << c.field << ": got '" << err << "'";
    }
    // Set by the 2.0 row. The refused rows after it, 2.5, 1e42 and "five", left it alone.
    EXPECT_EQ(s->hp, 2);
    EXPECT_EQ(s->speed, 4.0f);
    EXPECT_EQ(s->nameTag, "archer");
    EXPECT_EQ(s->dir, DirFly::Right);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(s->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->markerA.get(), marker);
    // The two-number point was accepted as a Vec3. The later list with a bad item was refused as a
    // whole, or the size would no longer be 2.
    EXPECT_EQ(s->path.size(), 2u);
    EXPECT_EQ(type.FindField("hpp"), nullptr) << "unknown names are not silently accepted";
    // Object references are written out as a path under "ref", in the form that setting accepts.
    EXPECT_EQ(type.FindField("markerA")->get(*s)["ref"], "/MarkerA");
    // Soldier's Describe does not mention this field; it comes from the base behaviour.
    EXPECT_EQ(type.FindField("enabled")->typeName, "bool");
}

TEST_F(MessageFieldTest, DerivedTypesInheritFieldsAndMessages) {
    const ln::TypeInfo& t = Elite::StaticType();
    EXPECT_TRUE(t.IsA(Soldier::StaticType()));
    EXPECT_TRUE(t.IsA(ln::Behaviour::StaticType()));
    EXPECT_NE(t.FindField("hp"), nullptr);
    EXPECT_NE(t.FindField("armour"), nullptr);
    auto* e = ln::GameObject::Create("elite")->AddComponent<Elite>();
    ln::SendMessage(&e->gameObject(), "DashOver");
    EXPECT_EQ(e->dashOvers, 1);
    ln::Types::Register<Elite>();
    // Compares addresses: the registry must hand out the same table as StaticType, not a second
    // one with equal contents.
    EXPECT_EQ(ln::Types::Find("Elite"), &t);
    auto made = t.Create();
    // The cast checks the real class of the new object, which must be Elite and not merely one of
    // its bases.
    EXPECT_NE(dynamic_cast<Elite*>(made.get()), nullptr);
}

}  // namespace

namespace {

// Two classes that hold references to each other, as a level's controller and its ninja do.
class Partner;
// Partner is only declared at this point, so Ref has to work as a member with an incomplete type.
class Leader : public ln::Behaviour {
    LN_TYPE(Leader, ln::Behaviour)
public:
    ln::Ref<Partner> partner;
};
class Partner : public ln::Behaviour {
    LN_TYPE(Partner, ln::Behaviour)
public:
    ln::Ref<Leader> leader;
};
// Both tables are defined after both classes are complete. Keep it so when adding a class to the
// pair.
LN_DEFINE_TYPE(Leader)
void Leader::Describe(ln::TypeBuilder<Leader>& t) { t.Field("partner", &Leader::partner); }
LN_DEFINE_TYPE(Partner)
void Partner::Describe(ln::TypeBuilder<Partner>& t) { t.Field("leader", &Partner::leader); }

// Naming the type of a reference field must not require the other class's finished table. If it
// did, building either table would call for the other without end.
TEST(TypeTableTest, ClassesThatReferToEachOtherBuildTheirTables) {
    EXPECT_EQ(Leader::StaticType().FindField("partner")->typeName, "Ref<Partner>");
    EXPECT_EQ(Partner::StaticType().FindField("leader")->typeName, "Ref<Leader>");
}

}  // namespace
