#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Brimvale {

/// Base of objects that an ObjectPool recycles.
struct Poolable {
    bool pooled = false;  ///< True while the object rests in a pool.
};

/// Recycles objects, the most recently returned first. It does not reset them and has no size limit.
template <typename T>
class ObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit ObjectPool(Factory factoryFunc = [] { return std::make_unique<T>(); })
        : factoryFunc(std::move(factoryFunc)) {}

    std::unique_ptr<T> Get() {
        if (unused.empty()) return factoryFunc();
        std::unique_ptr<T> object = std::move(unused.back());
        unused.pop_back();
        object->pooled = false;
        return object;
    }

    void Put(std::unique_ptr<T> object) {
        static_assert(std::derived_from<T, Poolable>);
        object->pooled = true;
        unused.push_back(std::move(object));
    }

private:
    std::vector<std::unique_ptr<T>> unused;
    Factory factoryFunc;
};

}  // namespace Brimvale
