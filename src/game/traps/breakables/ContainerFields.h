// The container record's entries in a class's table (include in the .cpp that describes a
// container class).
#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

template <class C>
void DescribeContainer(ln::TypeBuilder<C>& t) {
    t.Field("loai", &C::loai)
        .Field("tienTo", &C::tienTo)
        .Field("tuiTien", &C::tuiTien)
        .Field("tuiTienTo", &C::tuiTienTo)
        .Field("enemy", &C::enemy)
        .Field("bonus", &C::bonus)
        .Field("phiTieu", &C::phiTieu)
        .Field("spec", &C::spec)
        .Field("force", &C::force);
    t.Message("Hit", &C::Hit).Message("Hit2", &C::Hit2).Message("DashOver", &C::DashOver).Message("Exp", &C::Exp);
}

}  // namespace game
