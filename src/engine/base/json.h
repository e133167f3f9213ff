#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/json_fwd.h"

namespace Engine {

/// Deeper texts are refused, since copying and printing a value recurse.
constexpr int kMaxJsonDepth = 96;

/// Comments are allowed. Throws `std::runtime_error`, saying where, but never quoting the text: it may hold a secret.
Json ParseJson(std::string_view text);
/// Like `ParseJson`, but gives a value that `is_discarded()` instead of throwing.
Json TryParseJson(std::string_view text);
/// Many times the largest document that a designer writes; a larger file is damaged.
constexpr std::size_t kMostJsonFileBytes = 16 << 20;

/// Throws `std::runtime_error` naming the file, also when it holds more than that many bytes.
Json ReadJsonFile(const std::filesystem::path& file, std::size_t mostBytes = kMostJsonFileBytes);
/// Never throws: invalid UTF-8 becomes the replacement character.
std::string ToText(const Json& value, int indent = -1);

}  // namespace Engine
