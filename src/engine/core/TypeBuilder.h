// Building a component type's table: fields with their codecs, messages and routines.
// Include this in the .cpp that defines a type (LN_DEFINE_TYPE); headers need only Type.h.
//
// A field type is supported through FieldCodec<T>: bool, int, float, double, std::string, Vec2,
// Vec3, Color, enums (as their integer), Ref<T> (T a GameObject or component type), and
// std::vector / std::array of supported types. Modules add codecs for their own types (sprites,
// audio clips, ...) by specialising FieldCodec.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Type.h"

namespace ln {

template <class T, class Enable = void>
struct FieldCodec;  // not defined: a field of an unsupported type fails to compile

namespace detail {
// A finite number (for double fields and loaders that check their own range).
bool DecodeFloat(const Json& j, double& out, std::string& err);
// A finite number a float holds (1e39 is refused, not turned into infinity).
bool DecodeFloat32(const Json& j, float& out, std::string& err);
// A whole number (a float without fraction counts) from lo to hi.
bool DecodeInt(const Json& j, long long& out, std::string& err, long long lo = INT64_MIN, long long hi = INT64_MAX);
// Every number of a value (a number, or a list or object of them, up to three levels deep: a list
// of points) from lo to hi; false with err naming the first that is not.
bool NumbersWithin(const Json& j, double lo, double hi, std::string& err);
std::string JsonTypeName(const Json& j);
Json EncodeObjectRef(const GameObject* go);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static Json Encode(bool v) { return v; }
    static bool Decode(const Json& j, bool& out, FieldContext&, std::string& err) {
        if (!j.is_boolean()) {
            err = "expects bool, got " + detail::JsonTypeName(j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string TypeName() { return "int"; }
    static Json Encode(T v) { return static_cast<long long>(v); }
    // In the range of the field's own type: 5000000000 is refused by an int, not wrapped around.
    static bool Decode(const Json& j, T& out, FieldContext&, std::string& err) {
        using L = std::numeric_limits<T>;
        const long long lo = static_cast<long long>(L::min());
        const long long hi = static_cast<unsigned long long>(L::max()) > static_cast<unsigned long long>(INT64_MAX)
                                 ? INT64_MAX
                                 : static_cast<long long>(L::max());
        long long v = 0;
        if (!detail::DecodeInt(j, v, err, lo, hi)) return false;
        out = static_cast<T>(v);
        return true;
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string TypeName() { return "float"; }
    static Json Encode(T v) { return static_cast<double>(v); }
    static bool Decode(const Json& j, T& out, FieldContext&, std::string& err) {
        if constexpr (std::is_same_v<T, float>) {
            return detail::DecodeFloat32(j, out, err);
        } else {
            double v = 0;
            if (!detail::DecodeFloat(j, v, err)) return false;
            out = static_cast<T>(v);
            return true;
        }
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string TypeName() { return "enum"; }
    static Json Encode(T v) { return static_cast<long long>(v); }
    static bool Decode(const Json& j, T& out, FieldContext&, std::string& err) {
        using L = std::numeric_limits<std::underlying_type_t<T>>;
        const long long lo = static_cast<long long>(L::min());
        const long long hi = static_cast<unsigned long long>(L::max()) > static_cast<unsigned long long>(INT64_MAX)
                                 ? INT64_MAX
                                 : static_cast<long long>(L::max());
        long long v = 0;
        if (!detail::DecodeInt(j, v, err, lo, hi)) return false;
        out = static_cast<T>(v);
        return true;
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static Json Encode(const std::string& v) { return v; }
    static bool Decode(const Json& j, std::string& out, FieldContext&, std::string& err) {
        if (!j.is_string()) {
            err = "expects string, got " + detail::JsonTypeName(j);
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

// Vectors and colours are written as arrays ([x, y], [x, y, z], [r, g, b, a]) or objects with
// the member names ({"x":1,"y":2}); colours also as "#RRGGBB" / "#RRGGBBAA".
bool DecodeVec2(const Json& j, Vec2& out, std::string& err);
bool DecodeVec3(const Json& j, Vec3& out, std::string& err);
bool DecodeColor(const Json& j, Color& out, std::string& err);

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "Vec2"; }
    static Json Encode(Vec2 v) { return Json::array({v.x, v.y}); }
    static bool Decode(const Json& j, Vec2& out, FieldContext&, std::string& err) { return DecodeVec2(j, out, err); }
    static void Copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "Vec3"; }
    static Json Encode(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
    static bool Decode(const Json& j, Vec3& out, FieldContext&, std::string& err) { return DecodeVec3(j, out, err); }
    static void Copy(Vec3& d, const Vec3& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "Color"; }
    static Json Encode(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static bool Decode(const Json& j, Color& out, FieldContext&, std::string& err) { return DecodeColor(j, out, err); }
    static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<Ref<T>> {
    // The class name as declared (not StaticType(): two classes that refer to each other would
    // otherwise build each other's tables while their own is being built).
    static std::string TypeName() {
        if constexpr (std::is_same_v<T, GameObject>) return "Ref<GameObject>";
        else return std::string("Ref<") + T::kTypeName + ">";
    }
    static Json Encode(const Ref<T>& v) {
        T* p = v.get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return detail::EncodeObjectRef(p);
        else return detail::EncodeObjectRef(&p->gameObject());
    }
    static bool Decode(const Json& j, Ref<T>& out, FieldContext& ctx, std::string& err) {
        GameObject* go = ctx.ResolveObject(j, err);
        if (!go) {
            if (!err.empty()) return false;
            out.reset();
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            out = go;
        } else {
            T* c = go->GetComponent<T>();
            if (!c) {
                err = "object '" + go->name + "' has no " + T::StaticType().name();
                return false;
            }
            out = c;
        }
        return true;
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, const CloneMap& map) {
        if (Object* o = map.Find(s.handle())) d = static_cast<T*>(o);
        else d = s;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string TypeName() { return "list<" + FieldCodec<T>::TypeName() + ">"; }
    static Json Encode(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Encode(e));
        return a;
    }
    static bool Decode(const Json& j, std::vector<T>& out, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) {
            err = "expects a list, got " + detail::JsonTypeName(j);
            return false;
        }
        std::vector<T> tmp(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Decode(j[i], tmp[i], ctx, err)) {
                err = "item " + std::to_string(i) + ": " + err;
                return false;
            }
        }
        out = std::move(tmp);
        return true;
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& map) {
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(d[i], s[i], map);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static std::string TypeName() { return "array<" + FieldCodec<T>::TypeName() + "," + std::to_string(N) + ">"; }
    static Json Encode(const std::array<T, N>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Encode(e));
        return a;
    }
    static bool Decode(const Json& j, std::array<T, N>& out, FieldContext& ctx, std::string& err) {
        if (!j.is_array() || j.size() != N) {
            err = "expects a list of " + std::to_string(N) + ", got " + detail::JsonTypeName(j);
            return false;
        }
        std::array<T, N> tmp{};
        for (std::size_t i = 0; i < N; ++i)
            if (!FieldCodec<T>::Decode(j[i], tmp[i], ctx, err)) {
                err = "item " + std::to_string(i) + ": " + err;
                return false;
            }
        out = tmp;
        return true;
    }
    static void Copy(std::array<T, N>& d, const std::array<T, N>& s, const CloneMap& map) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(d[i], s[i], map);
    }
};

namespace detail {

template <class P>
struct ParamOf {
    using type = std::remove_cv_t<std::remove_reference_t<P>>;
};

template <class P>
constexpr ParamKind ParamKindOf() {
    using T = typename ParamOf<P>::type;
    if constexpr (std::is_same_v<T, bool>) return ParamKind::Bool;
    else if constexpr (std::is_same_v<T, int>) return ParamKind::Int;
    else if constexpr (std::is_same_v<T, float>) return ParamKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return ParamKind::String;
    else if constexpr (std::is_same_v<T, Vec2>) return ParamKind::Vec2;
    else if constexpr (std::is_same_v<T, Vec3>) return ParamKind::Vec3;
    else if constexpr (std::is_same_v<T, GameObject*>) return ParamKind::Object;
    else static_assert(sizeof(T) == 0, "unsupported message parameter type");
}

// Converts a message argument to a parameter: exact types, int to float, and between the two
// vector sizes; nothing else.
template <class P>
std::optional<typename ParamOf<P>::type> ArgAs(const MessageArg& a) {
    using T = typename ParamOf<P>::type;
    if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&a)) return *f;
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (auto* v = std::get_if<Vec2>(&a)) return *v;
        if (auto* v = std::get_if<Vec3>(&a)) return Vec2{v->x, v->y};
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (auto* v = std::get_if<Vec3>(&a)) return *v;
        if (auto* v = std::get_if<Vec2>(&a)) return Vec3{v->x, v->y, 0};
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        if (auto* r = std::get_if<Ref<GameObject>>(&a)) return r->get();
        return std::nullopt;
    } else {
        if (auto* v = std::get_if<T>(&a)) return *v;
        return std::nullopt;
    }
}

}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class T, class Owner>
    TypeBuilder& Field(std::string name, T Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "field of another class");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<T>::TypeName();
        f.get = [member](const Component& c) -> Json {
            return FieldCodec<T>::Encode(static_cast<const C&>(c).*member);
        };
        f.set = [member](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
            return FieldCodec<T>::Decode(j, static_cast<C&>(c).*member, ctx, err);
        };
        f.copy = [member](Component& d, const Component& s, const CloneMap& map) {
            FieldCodec<T>::Copy(static_cast<C&>(d).*member, static_cast<const C&>(s).*member, map);
        };
        lastField_ = Replace(info_.fields_, std::move(f));
        return *this;
    }

    // A field kept in a plain struct member of the class (a group of related state): registered
    // under its own name, read and written as if it stood on the class itself.
    //   t.Field("isDashFill", &MainEventsLog::dashGauge, &Gauge::running);
    template <class T, class G, class Owner>
    TypeBuilder& Field(std::string name, G Owner::*group, T G::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "field of another class");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<T>::TypeName();
        f.get = [group, member](const Component& c) -> Json {
            return FieldCodec<T>::Encode(static_cast<const C&>(c).*group.*member);
        };
        f.set = [group, member](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
            return FieldCodec<T>::Decode(j, static_cast<C&>(c).*group.*member, ctx, err);
        };
        f.copy = [group, member](Component& d, const Component& s, const CloneMap& map) {
            FieldCodec<T>::Copy(static_cast<C&>(d).*group.*member, static_cast<const C&>(s).*group.*member, map);
        };
        lastField_ = Replace(info_.fields_, std::move(f));
        return *this;
    }

    // A field reached through accessor functions (engine components with side effects on set).
    template <class T>
    TypeBuilder& Property(std::string name, T (C::*getter)() const, void (C::*setter)(T)) {
        using V = std::remove_cv_t<std::remove_reference_t<T>>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<V>::TypeName();
        f.get = [getter](const Component& c) -> Json { return FieldCodec<V>::Encode((static_cast<const C&>(c).*getter)()); };
        f.set = [getter, setter](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
            V v = (static_cast<C&>(c).*getter)();
            if (!FieldCodec<V>::Decode(j, v, ctx, err)) return false;
            (static_cast<C&>(c).*setter)(v);
            return true;
        };
        f.copy = [getter, setter](Component& d, const Component& s, const CloneMap& map) {
            V v = (static_cast<C&>(d).*getter)();
            FieldCodec<V>::Copy(v, (static_cast<const C&>(s).*getter)(), map);
            (static_cast<C&>(d).*setter)(v);
        };
        lastField_ = Replace(info_.fields_, std::move(f));
        return *this;
    }

    // Limits every number of the field declared last (a number, a vector, a list of points) to
    // lo..hi, as its use needs: a value outside is refused wherever data sets it (prefabs, level
    // properties, the console), with the field named, before it reaches the component.
    //   t.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius).Range(0, 1e6);
    TypeBuilder& Range(double lo, double hi) {
        if (lastField_ >= info_.fields_.size()) return *this;  // no field declared yet
        FieldInfo& f = info_.fields_[lastField_];
        f.set = [inner = std::move(f.set), lo, hi](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
            return detail::NumbersWithin(j, lo, hi, err) && inner(c, j, ctx, err);
        };
        return *this;
    }

    template <class Owner, class R, class... A>
    TypeBuilder& Message(std::string name, R (Owner::*fn)(A...)) {
        static_assert(std::is_base_of_v<Owner, C>, "message of another class");
        static_assert(sizeof...(A) <= 1, "a message takes at most one argument");
        MessageInfo m;
        m.id = InternName(name);
        m.name = std::move(name);
        if constexpr (sizeof...(A) == 0) {
            m.param = ParamKind::None;
            // A receiver without a parameter accepts any argument and ignores it.
            m.call = [fn](Component& c, const MessageArg&) {
                (static_cast<C&>(c).*fn)();
                return true;
            };
        } else {
            using P = std::tuple_element_t<0, std::tuple<A...>>;
            m.param = detail::ParamKindOf<P>();
            m.call = [fn](Component& c, const MessageArg& a) {
                auto v = detail::ArgAs<P>(a);
                if (!v) return false;
                (static_cast<C&>(c).*fn)(*v);
                return true;
            };
        }
        Replace(info_.messages_, std::move(m));
        return *this;
    }

    template <class Owner, class... A>
    TypeBuilder& Routine(std::string name, ln::Routine (Owner::*fn)(A...)) {
        static_assert(std::is_base_of_v<Owner, C>, "routine of another class");
        static_assert(sizeof...(A) <= 1, "a routine started by name takes at most one argument");
        RoutineInfo r;
        r.id = InternName(name);
        r.name = std::move(name);
        if constexpr (sizeof...(A) == 0) {
            r.param = ParamKind::None;
            r.start = [fn](Component& c, const MessageArg&, ln::Routine& out) {
                out = (static_cast<C&>(c).*fn)();
                return true;
            };
        } else {
            using P = std::tuple_element_t<0, std::tuple<A...>>;
            r.param = detail::ParamKindOf<P>();
            r.start = [fn](Component& c, const MessageArg& a, ln::Routine& out) {
                auto v = detail::ArgAs<P>(a);
                if (!v) return false;
                out = (static_cast<C&>(c).*fn)(*v);
                return true;
            };
        }
        Replace(info_.routines_, std::move(r));
        return *this;
    }

    static TypeInfo Build(std::string name) {
        TypeInfo info;
        info.name_ = std::move(name);
        if constexpr (!std::is_same_v<C, Component>) {
            const TypeInfo& base = C::Super::StaticType();
            info.base_ = &base;
            info.fields_ = base.fields_;
            info.messages_ = base.messages_;
            info.routines_ = base.routines_;
        }
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info.create_ = []() -> Component* { return new C(); };
        TypeBuilder<C> b(info);
        C::Describe(b);
        return info;
    }

private:
    // A derived class's entry of the same name replaces the base's. Returns the entry's index.
    template <class E>
    static std::size_t Replace(std::vector<E>& list, E&& e) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].name == e.name) {
                list[i] = std::move(e);
                return i;
            }
        list.push_back(std::move(e));
        return list.size() - 1;
    }

    TypeInfo& info_;
    std::size_t lastField_ = static_cast<std::size_t>(-1);
};

}  // namespace ln

// Defines a class's StaticType(); the registry name is the class name as written.
#define LN_DEFINE_TYPE(Class) LN_DEFINE_TYPE_AS(Class, #Class)
// Same, with an explicit registry name (for classes inside namespaces: "MyPooler.ObjectPooler").
#define LN_DEFINE_TYPE_AS(Class, Name)                                                    \
    const ::ln::TypeInfo& Class::StaticType() {                                           \
        static const ::ln::TypeInfo info = ::ln::TypeBuilder<Class>::Build(Name);         \
        return info;                                                                      \
    }
