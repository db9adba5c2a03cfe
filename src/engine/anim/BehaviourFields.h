// Reads a state behaviour's designer values (StateMachineBehaviour::SetFields) by name into its
// members, with the types and formats of component fields (numbers, bools, strings, [x, y]
// vectors, ...):
//
//   bool Shooter::SetFields(const nlohmann::json& f, std::string& err) {
//       return ln::BehaviourFields(f, err).Read("fireRate", fireRate).Read("fire", isFire).Done();
//   }
//
// A value of the wrong type stops the reading at that field; Done() also fails on a name that no
// Read asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilder.h"

namespace ln {

class BehaviourFields {
public:
    BehaviourFields(const Json& fields, std::string& err);
    template <class T>
    BehaviourFields& Read(std::string_view name, T& member);
    bool Done();

private:
    const Json* Take(std::string_view name);
    void Failed(std::string_view name, const std::string& why);

    const Json& fields_;
    std::string& err_;
    std::vector<std::string> known_;
};

template <class T>
BehaviourFields& BehaviourFields::Read(std::string_view name, T& member) {
    if (!err_.empty()) return *this;
    if (const Json* v = Take(name)) {
        FieldContext ctx;
        std::string why;
        T value = member;
        if (FieldCodec<T>::Decode(*v, value, ctx, why)) member = std::move(value);
        else Failed(name, why);
    }
    return *this;
}

}  // namespace ln
