#pragma once

#include <optional>

namespace Brimvale {

/// Converts a source into a destination only when the source has changed.
template <typename Dest, typename Source>
class ReflectedValue {
public:
    /// `convert` takes the destination by reference, and the source.
    template <typename Convert>
    void Reflect(Dest& dest, const Source& source, Convert convert) {
        if (cachedSource == source) return;
        cachedSource = source;
        convert(dest, source);
    }

private:
    std::optional<Source> cachedSource;
};

}  // namespace Brimvale
