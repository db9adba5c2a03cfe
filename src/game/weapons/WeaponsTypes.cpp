// The component types of the throwing weapons and pools, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/weapons/AutoReturnPool.h"
#include "game/weapons/FiTieu.h"
#include "game/weapons/FiTieuGolden.h"
#include "game/weapons/FiTieuPhu.h"
#include "game/weapons/FiTieuPool.h"
#include "game/weapons/SamuraiSkillSword.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace game {

void RegisterWeaponsTypes() {
    ln::Types::Register<FiTieu>();
    ln::Types::Register<FiTieuPhu>();
    ln::Types::Register<FiTieuGolden>();
    ln::Types::Register<SamuraiSkillSword>();
    ln::Types::Register<FiTieuPool>();
    ln::Types::Register<SkillFiTieuPool>();
    ln::Types::Register<AutoReturnPool>();
}

}  // namespace game
