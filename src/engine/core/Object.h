// Every engine object (game objects and their components) has a slot in one registry, addressed
// by an index and a generation. Ref<T> holds that pair instead of a pointer: once the object is
// destroyed its slot's generation moves on and every Ref to it reads as null ("its reference is
// gone"), so no behaviour ever follows a dangling pointer across frames.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace ln {

struct ObjectHandle {
    std::uint32_t index = 0;       // 0 is never a live slot
    std::uint32_t generation = 0;  // bumped each time the slot is freed

    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle handle() const { return handle_; }
    // A number unique among live objects; stable for the object's life (used by replies and logs).
    std::uint32_t instanceId() const { return handle_.index; }

    // The live object for a handle, or null once that object is gone.
    static Object* Resolve(ObjectHandle h);
    // Number of live objects (for tests and diagnostics).
    static std::size_t LiveCount();

protected:
    Object();

private:
    ObjectHandle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* p) {             // NOLINT(google-explicit-constructor)
        if (p) handle_ = static_cast<const Object*>(p)->handle();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    T* get() const {
        Object* o = Object::Resolve(handle_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_ = {}; }
    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

}  // namespace ln
