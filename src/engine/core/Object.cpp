#include "engine/core/Object.h"

#include <cassert>

namespace ln {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The registry lives for the whole process; freed slots are reused with a new generation so a
// stale handle can never resolve to the slot's next tenant.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    std::uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = this;
    handle_ = ObjectHandle{index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[handle_.index];
    assert(s.object == this);
    s.object = nullptr;
    ++s.generation;
    r.freeList.push_back(handle_.index);
    --r.live;
}

Object* Object::Resolve(ObjectHandle h) {
    const Registry& r = registry();
    if (h.index == 0 || h.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return registry().live; }

}  // namespace ln
