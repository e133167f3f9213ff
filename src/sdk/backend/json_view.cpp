/*
 * Looks into JSON through a pointer that may be null. Raw turns a null pointer into a JSON null,
 * so every reader needs only its own type check, and a chain of lookups runs on past the first
 * missing member.
 */
#include "sdk/backend/json_view.h"

#include <cmath>
#include <limits>

#include "engine/base/json.h"

namespace Sdk {

const Engine::Json& JsonView::Raw() const {
    static const Engine::Json absent;
    return value ? *value : absent;
}

JsonView JsonView::operator[](std::string_view key) const {
    // On a value that is no object, find also gives end(), so a lookup in a list or a number is
    // absent too.
    const auto member = Raw().find(key);
    return member == Raw().end() ? JsonView() : JsonView(*member);
}

bool JsonView::IsObject() const {
    return Raw().is_object();
}

bool JsonView::IsList() const {
    return Raw().is_array();
}

std::optional<std::string> JsonView::Text() const {
    if (!Raw().is_string()) return std::nullopt;
    return Raw().get<std::string>();
}

std::optional<bool> JsonView::Flag() const {
    if (!Raw().is_boolean()) return std::nullopt;
    return Raw().get<bool>();
}

std::optional<int64_t> JsonView::Int64() const {
    constexpr double kInt64Range = 0x1p63;
    const Engine::Json& number = Raw();
    if (!number.is_number()) return std::nullopt;
    // Above 2^63 - 1 an unsigned number would turn negative in the conversion.
    if (number.is_number_unsigned() && !std::in_range<int64_t>(number.get<uint64_t>())) return std::nullopt;
    // Converting a double out of range is undefined, so 1e19 stops here. The negated comparison
    // also catches NaN, which compares false.
    if (number.is_number_float() && !(std::abs(number.get<double>()) < kInt64Range)) return std::nullopt;
    return number.get<int64_t>();
}

std::optional<int32_t> JsonView::Int32() const {
    const auto wide = Int64();
    if (!wide || !std::in_range<int32_t>(*wide)) return std::nullopt;
    return static_cast<int32_t>(*wide);
}

std::optional<float> JsonView::Float() const {
    // Compared as a double, because 1e39 no longer fits once it is a float.
    if (!Raw().is_number() || !(std::abs(Raw().get<double>()) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return Raw().get<float>();
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!IsList()) return elements;
    for (const Engine::Json& element : Raw()) elements.emplace_back(element);
    return elements;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
    std::vector<std::pair<std::string, JsonView>> members;
    if (!IsObject()) return members;
    for (const auto& member : Raw().items()) members.emplace_back(member.key(), JsonView(member.value()));
    return members;
}

}  // namespace Sdk
