#pragma once

namespace Brimvale {

/// Base of a plain process-wide object, made on first use. Safe to ask for from several threads.
template <typename T>
class LazySingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace Brimvale
