#pragma once

#include <cstddef>

namespace Bench {

/// Counts this thread's heap allocations from its construction on, those of libraries included.
class AllocationCounter {
public:
    AllocationCounter() : start(Total()) {}

    std::size_t Count() const { return Total() - start; }

private:
    static std::size_t Total();

    std::size_t start;
};

}  // namespace Bench
