#pragma once
// The bytes of a file or of a part of it, held in memory: the one buffer type of every layer.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ardentide {

// Leaves the elements that Bytes(n) and resize(n) add unset instead of zero-filling them: a
// state's buffer is always filled right after (by a read, an inflate, a copy), and zero-filling a
// large one first costs about as much as reading it. Give a value (Bytes(n, 0)) where zeros are
// meant.
template <typename T> struct UninitialisedAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

} // namespace ardentide
