#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a non-empty text. An invalid byte is taken alone and gives `kReplacement`.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

size_t Length(std::string_view text);
/// Valid UTF-8 of at most `maxCharacters` characters.
std::string Truncate(std::string_view text, size_t maxCharacters);

constexpr bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

}  // namespace Engine::Utf8
