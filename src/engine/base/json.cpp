/*
 * Turns the JSON library's parse failures into short runtime errors. The other readers build on
 * `ParseJson`: one puts the file's name before its message, the other swaps the error for a
 * discarded value.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"

namespace Engine {

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Stops the parser as soon as it goes too deep. This is not a library exception, so it
        // passes both handlers below unchanged.
        if (depth > kMaxJsonDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        const auto line = std::ranges::count(text.substr(0, error.byte), '\n') + 1;
        throw std::runtime_error(fmt::format("malformed JSON at line {}", line));
    } catch (const Json::exception&) {
        // A number too large for a double, such as 1e999, ends up here.
        throw std::runtime_error("a JSON number is out of range");
    }
}

Json TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::runtime_error&) {
        return Json::value_t::discarded;
    }
}

Json ReadJsonFile(const std::filesystem::path& file, std::size_t mostBytes) {
    const std::string text = ReadFile(file, mostBytes);
    try {
        return ParseJson(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string ToText(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace Engine
