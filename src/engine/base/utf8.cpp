/*
 * Decodes and encodes UTF-8 one character at a time. `Take` is the only decoder and `Append` the
 * only encoder; the other functions run text through them, so what they return is valid even when
 * the input is not.
 */
#include "engine/base/utf8.h"

#include <array>
#include <bit>
#include <vector>

namespace Engine::Utf8 {
namespace {

/// By byte count, the lowest character that needs that many.
constexpr std::array<char32_t, 5> kLowest = {0, 0, 0x80, 0x800, 0x10000};

// The range 0xd800 to 0xdfff holds the surrogates of UTF-16, which are no characters.
bool IsCharacter(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones give the length: 0xe2 is 11100010, so three bytes. A stray following byte
    // such as 0x80 has a single one and is refused.
    const auto byteCount = static_cast<size_t>(std::countl_one(lead));
    if (byteCount < 2 || byteCount > 4 || text.size() < byteCount - 1) return kReplacement;
    char32_t character = lead & (0x7f >> byteCount);
    for (const char byte : text.substr(0, byteCount - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3f);
    }
    // Refuses overlong forms: the bytes c0 80 decode to 0, which is below the 0x80 that two bytes
    // are for.
    if (character < kLowest[byteCount] || !IsCharacter(character)) return kReplacement;
    // Only now are the following bytes taken, so after a failure above each is read again by
    // itself.
    text.remove_prefix(byteCount - 1);
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < kLowest[3] ? 1 : character < kLowest[4] ? 2 : 3;
    // For U+20AC `following` is 2: 0xff80 >> 2 ends in the byte e0, and the top bits add 2, giving
    // e2; the loop then adds 82 and ac.
    text += static_cast<char>(0xff80 >> following | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::string WithoutInvisibleMarks(std::string_view text) {
    std::vector<char32_t> characters;
    while (!text.empty()) characters.push_back(Take(text));
    std::string kept;
    char32_t last = 0;
    for (size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        // `last` is the last character kept, so of two joiners in a row between emoji only the
        // second stays.
        const bool joinsEmoji = character == kZeroWidthJoiner && IsEmojiPart(last) && at + 1 < characters.size() &&
                                IsEmojiPart(characters[at + 1]);
        if (IsControl(character) || (IsInvisibleMark(character) && !joinsEmoji)) continue;
        Append(kept, character);
        last = character;
    }
    return kept;
}

std::string Truncate(std::string_view text, size_t maxCharacters) {
    std::string kept;
    for (size_t length = 0; length < maxCharacters && !text.empty(); ++length) Append(kept, Take(text));
    return kept;
}

}  // namespace Engine::Utf8
