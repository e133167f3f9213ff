#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Brimvale {

/// A first-in first-out queue for values that are produced by ticks and drained completely by frames. Draining it
/// keeps the slots, so in the steady state it allocates nothing.
template <typename T>
class ReusingQueue {
public:
    /// Appends a slot, which may still hold an old value, for the caller to overwrite.
    T& Enqueue() {
        if (tail == slots.size()) slots.emplace_back();
        return slots[tail++];
    }
    void Enqueue(const T& value) { Enqueue() = value; }

    bool TryDequeue(T& value) {
        if (Empty()) return false;
        value = slots[head++];
        if (Empty()) Clear();
        return true;
    }

    /// What is queued, oldest first.
    std::span<const T> Peek() const { return std::span(slots).subspan(head, Count()); }

    /// Makes room for this many slots, so that a queue that never holds more does not allocate again.
    void Reserve(std::size_t count) { slots.reserve(count); }
    void Clear() { head = tail = 0; }
    bool Empty() const { return head == tail; }
    std::size_t Count() const { return tail - head; }

private:
    std::vector<T> slots;
    std::size_t head = 0;
    std::size_t tail = 0;
};

}  // namespace Brimvale
