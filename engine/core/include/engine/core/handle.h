/*
 * Stores just an ObjectId and looks the object up in ObjectRegistry on every access, so Get() can
 * turn null between two calls.
 */
#pragma once
// A generation-checked reference to an engine object. Anything kept across frames holds one of these.
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        static_assert(std::is_base_of_v<Object, T>, "handles name engine objects");
        // A null or already destroyed object leaves the zero id, which never names a live one.
        if (object && object->alive()) id_ = object->id();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    // Compares ids, so handles to two different dead objects differ although both equal nullptr.
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace engine
