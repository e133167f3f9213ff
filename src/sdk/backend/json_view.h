#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json_fwd.h"

namespace Sdk {

/// Reads JSON from outside without ever throwing. A missing member, a null, a value of another type and a number that
/// does not fit all read as absent. The value viewed must outlive the view.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Engine::Json& value) : value(&value) {}

    JsonView operator[](std::string_view key) const;

    bool IsObject() const;
    bool IsList() const;
    const Engine::Json& Raw() const;  ///< Null when absent.

    std::optional<std::string> Text() const;
    std::optional<bool> Flag() const;
    std::optional<int64_t> Int64() const;  ///< A fraction is dropped.
    std::optional<int32_t> Int32() const;
    std::optional<float> Float() const;

    std::vector<JsonView> Elements() const;
    std::vector<std::pair<std::string, JsonView>> Members() const;  ///< In the order written.

private:
    const Engine::Json* value = nullptr;
};

}  // namespace Sdk
