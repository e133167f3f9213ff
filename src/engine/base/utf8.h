#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a non-empty text. An invalid byte is taken alone and gives `kReplacement`.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

/// The text without controls and invisible marks, but with each zero-width joiner that joins two emoji into one.
std::string WithoutInvisibleMarks(std::string_view text);

size_t Length(std::string_view text);
/// Valid UTF-8 of at most `maxCharacters` characters.
std::string Truncate(std::string_view text, size_t maxCharacters);

constexpr bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

constexpr char32_t kZeroWidthJoiner = U'\u200D';

/// Shows nothing itself, but can turn the text around it to read backwards, break it into lines, or make two texts that
/// look alike differ: the marks, embeddings, overrides and isolates of bidirectional text, the zero-width spaces and
/// joiners, the word joiner and its invisible siblings, the byte-order mark, the soft hyphen, the grapheme joiner, the
/// blank fillers of Hangul, the line and paragraph separators, and the annotation marks.
constexpr bool IsInvisibleMark(char32_t character) {
    return character == U'\u00AD' || character == U'\u034F' || character == U'\u061C' || character == U'\u115F' ||
           character == U'\u1160' || character == U'\u17B4' || character == U'\u17B5' ||
           (character >= U'\u180B' && character <= U'\u180F') || (character >= U'\u200B' && character <= U'\u200F') ||
           (character >= U'\u2028' && character <= U'\u202E') || (character >= U'\u2060' && character <= U'\u206F') ||
           character == U'\u3164' || character == U'\uFEFF' || character == U'\uFFA0' ||
           (character >= U'\uFFF9' && character <= U'\uFFFB');
}

/// A pictograph of the kind that a zero-width joiner joins into one emoji, or the selector that asks for one.
constexpr bool IsEmojiPart(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {U'\u00A9', U'\u00A9'}, {U'\u00AE', U'\u00AE'},        {U'\u203C', U'\u203C'}, {U'\u2049', U'\u2049'},
        {U'\u2122', U'\u2122'}, {U'\u2139', U'\u2139'},        {U'\u2194', U'\u21AA'}, {U'\u231A', U'\u23FF'},
        {U'\u24C2', U'\u24C2'}, {U'\u25AA', U'\u25FE'},        {U'\u2600', U'\u27BF'}, {U'\u2934', U'\u2935'},
        {U'\u2B05', U'\u2B55'}, {U'\u3030', U'\u3030'},        {U'\u303D', U'\u303D'}, {U'\u3297', U'\u3299'},
        {U'\uFE0F', U'\uFE0F'}, {U'\U0001F000', U'\U0001FAFF'}};
    for (const auto& [first, last] : kRanges) {
        if (character >= first && character <= last) return true;
    }
    return false;
}

}  // namespace Engine::Utf8
