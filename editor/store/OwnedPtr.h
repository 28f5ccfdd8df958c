#pragma once

#include <type_traits>

// Owns at most one heap object. A worker hands a callback message to a
// window inside one; whoever ends up with the holder frees the message by
// deleting the holder.
template <typename T>
class OwnedPtr
{
    static_assert(std::has_virtual_destructor_v<T>, "OwnedPtr holds objects with a virtual destructor");

public:
    OwnedPtr() = default;
    ~OwnedPtr() { delete object_; }
    OwnedPtr(const OwnedPtr&) = delete;
    OwnedPtr& operator=(const OwnedPtr&) = delete;

    // Deletes the object held (if any) and takes the new one.
    void Reset(T* object)
    {
        if (object == object_)
            return;
        delete object_;
        object_ = object;
    }

    T* Get() const { return object_; }

private:
    T* object_ = nullptr;
};
