// Run-time type information of components: each class declares, in one table beside the class,
// its fields (by the names level data and the console use), the messages it answers by name and
// the routines that can be started by name. Names are interned to small ids when a type is built,
// so sending a message costs an id comparison per declared entry, not a string hash per frame.
//
// Declaring a class:
//
//   class Spinner : public ln::Behaviour {
//       LN_TYPE(Spinner, ln::Behaviour)
//   public:
//       float speed = 90.0f;
//       void Hit(ln::Vec2 p);
//       ln::Routine Blink();
//   };
//
//   // Spinner.cpp (include "engine/core/TypeBuilder.h")
//   LN_DEFINE_TYPE(Spinner)
//   void Spinner::Describe(ln::TypeBuilder<Spinner>& t) {
//       t.Field("speed", &Spinner::speed).Message("Hit", &Spinner::Hit).Routine("Blink", &Spinner::Blink);
//   }
//
// and list the class once in its module's type table (Types::Register<Spinner>()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {

class Component;
class GameObject;
class Routine;
using Json = nlohmann::json;

// An interned name (message, routine or field name). 0 is "no name".
using NameId = std::uint32_t;
NameId InternName(std::string_view name);
const std::string& NameOf(NameId id);

// The name of a message, routine or invoke as code sends it, interned once where it is declared
// (a constant beside its senders), so that no send hashes a string:
//
//   const ln::MessageName kBackToCP{"BackToCP"};
//   ...  Invoke(kBackToCP, 2.0f);   ln::SendMessage(target, kBackToCP);
//
// Every name declared this way is listed (Declared()), so a test can check that each one is an
// operation some registered type declares: a misspelt name fails that test, not a frame in play.
class MessageName {
public:
    explicit MessageName(std::string_view text);
    NameId id() const { return id_; }
    operator NameId() const { return id_; }  // NOLINT(google-explicit-constructor)
    const std::string& text() const { return NameOf(id_); }

    // Every message name declared so far, in the order of declaration (repeats included).
    static const std::vector<NameId>& Declared();

private:
    NameId id_;
};

// The argument of a by-name message: none, bool, int, float, string, 2-vector, 3-vector or object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Ref<GameObject>>;
const char* MessageArgKindName(const MessageArg& arg);

// Maps objects of an original tree to their copies while a tree is instantiated, so references
// inside the copied tree point at the copies and references outside it stay as they were.
class CloneMap {
public:
    void Add(const Object* original, Object* copy);
    Object* Find(ObjectHandle original) const;

private:
    std::vector<std::pair<ObjectHandle, Object*>> pairs_;
};

// Resolves the object references written in data (scene files, prefabs, console values).
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Accepts null, an instance id, a path string ("/A/B", "name:N", "tag:T", "type:C") or {"ref": ...}.
    // Returns null and sets err when the reference names nothing; a null reference is not an error.
    virtual GameObject* ResolveObject(const Json& ref, std::string& err);
};

struct FieldInfo {
    std::string name;
    std::string typeName;  // "float", "int", "Vec2", "list<float>", "Ref<GameObject>", ...
    std::function<Json(const Component&)> get;
    // Sets the field from a JSON value; false with err set on a wrong type or bad reference.
    std::function<bool(Component&, const Json&, FieldContext&, std::string& err)> set;
    // Copies the field from one component to another of the same type, remapping references.
    std::function<void(Component& dst, const Component& src, const CloneMap&)> copy;
};

enum class ParamKind { None, Bool, Int, Float, String, Vec2, Vec3, Object };

struct MessageInfo {
    std::string name;
    NameId id = 0;
    ParamKind param = ParamKind::None;
    // Returns false (and does nothing) when the argument cannot be converted to the parameter.
    std::function<bool(Component&, const MessageArg&)> call;
};

struct RoutineInfo {
    std::string name;
    NameId id = 0;
    ParamKind param = ParamKind::None;
    std::function<bool(Component&, const MessageArg&, Routine& out)> start;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool abstract() const { return create_ == nullptr; }
    // A new, unattached instance (null for abstract types).
    std::unique_ptr<Component> Create() const;
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }

    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MessageInfo>& messages() const { return messages_; }
    const std::vector<RoutineInfo>& routines() const { return routines_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MessageInfo* FindMessage(NameId id) const;
    const RoutineInfo* FindRoutine(NameId id) const;

private:
    template <class C>
    friend class TypeBuilder;

    std::string name_;
    const TypeInfo* base_ = nullptr;
    Component* (*create_)() = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<MessageInfo> messages_;
    std::vector<RoutineInfo> routines_;
};

// The table of every component type known by name (prefab loaders, the console).
namespace Types {
void Add(const TypeInfo& type);
template <class C>
void Register() { Add(C::StaticType()); }
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();
}  // namespace Types

template <class C>
class TypeBuilder;

}  // namespace ln

// Declares the run-time type of a component class; put it first in the class body.
#define LN_TYPE(Class, BaseClass)                                             \
public:                                                                       \
    using Super = BaseClass;                                                  \
    [[maybe_unused]] static constexpr const char* kTypeName = #Class;         \
    static const ::ln::TypeInfo& StaticType();                                \
    const ::ln::TypeInfo& GetType() const override { return StaticType(); }   \
    static void Describe(::ln::TypeBuilder<Class>& t);                        \
                                                                              \
private:
