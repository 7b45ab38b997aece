// An allocator whose new memory is zero and whose values made without an argument are left
// as they came: a large buffer of zeros is not written, so its pages are touched only when
// used.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

// Only for types whose zero bytes are their value made without an argument.
template <typename T>
struct zeroed_allocator {
    using value_type = T;

    zeroed_allocator() = default;
    template <typename U>
    zeroed_allocator(const zeroed_allocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (void* memory = std::calloc(count, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    // Memory from allocate is zero already. A vector reuses its memory for such values only
    // after it was emptied, so the owner makes a new vector instead of resizing an emptied one.
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const zeroed_allocator<U>&) const noexcept {
        return true;
    }
};
