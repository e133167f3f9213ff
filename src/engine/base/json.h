#pragma once

#include <nlohmann/json.hpp>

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
/// Throws `std::runtime_error` naming the file.
Json ReadJsonFile(const std::filesystem::path& file);
/// Never throws: invalid UTF-8 becomes the replacement character.
std::string ToText(const Json& value, int indent = -1);

}  // namespace Engine
