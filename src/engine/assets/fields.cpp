/*
 * Matches the keys of a data object against the entries a record listed, and runs the matching
 * entry's type-erased function on the record's own storage. Read takes in the styles first and
 * then the object's members, each through ReadField, whose WasRead marks CheckComplete relies on
 * afterwards. CopyFrom and Remap walk the same entries without any data. Entries hold plain
 * pointers into the record, so it has to outlive its Fields.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view kStyleKey = "style";

}  // namespace

void Fields::Add(const Entry& entry) {
    entries.push_back(entry);
}

Fields::Entry* Fields::FindEntry(std::string_view key) {
    const auto entry = std::ranges::find(entries, key, &Entry::Key);
    return entry == entries.end() ? nullptr : &*entry;
}

void Fields::Read(const DataNode& node) {
    // Without a shorthand, a value that is not an object goes on to Members() like any other.
    if (!node.IsObject() && !shorthand.empty()) return ReadField(shorthand, node);

    // A record that lists a "style" field of its own keeps that key. Otherwise the styles go
    // first, so that the object's own members overwrite what they set.
    const auto styles = FindEntry(kStyleKey) ? std::nullopt : node.Find(kStyleKey);
    if (styles) ReadStyles(*styles);
    for (const auto& [key, member] : node.Members()) {
        if (!styles || key != kStyleKey) ReadField(key, member);
    }
}

void Fields::ReadStyles(const DataNode& names) {
    if (names.IsNull()) return;
    // A single name is wrapped in a list so that one loop serves both forms. Later styles
    // overwrite earlier ones.
    for (const DataNode& name : names.IsArray() ? names.Elements() : std::vector{names}) {
        const auto style = Assets::FindInTheme("styles", name.AsString());
        if (!style) name.Fail(fmt::format("the theme has no style \"{}\"", name.AsString()));
        try {
            // Going through Read lets a style name further styles, and lets its fields count
            // towards the required ones.
            Read(style->OwnedBy(names.Owner()));
        } catch (const DataError& error) {
            // Reported at the name, so the message leads to the data that uses the style.
            name.Fail(error.what());
        }
    }
}

void Fields::ReadField(std::string_view key, const DataNode& node) {
    // Aliases are tried first, so one wins over a field with the same key.
    for (const auto& [alias, read] : aliases) {
        if (alias == key) return read(node);
    }
    Entry* entry = FindEntry(key);
    if (!entry) {
        std::vector<std::string_view> keys;
        for (const Entry& known : entries) keys.push_back(known.Key);
        node.Fail(fmt::format("unknown field; the fields here are: {}", fmt::join(keys, ", ")));
    }
    entry->Read(node, entry->Value);
    entry->WasRead = true;
}

void Fields::CheckComplete(const DataNode& node) const {
    for (const Entry& entry : entries) {
        if (entry.IsRequired && !entry.WasRead) node.Fail(fmt::format("\"{}\" is missing", entry.Key));
    }
}

void Fields::CopyFrom(const Fields& source, const CloneMap& copies) {
    // Entries are paired by index, so both sides must come from the same Describe, with the same
    // fields in the same order. Copied references still point at the originals until Remap
    // redirects them.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].Copy(source.entries.at(i).Value, entries[i].Value);
    Remap(copies);
}

void Fields::Remap(const CloneMap& copies) {
    for (const Entry& entry : entries) entry.Remap(entry.Value, copies);
}

const Operation* Fields::FindOperation(std::string_view name) const {
    const auto operation = std::ranges::find(operations, name, &Engine::Operation::Name);
    return operation == operations.end() ? nullptr : &*operation;
}

// A field of another type also gives an empty span, since NumbersOf recorded none for it.
std::span<float> Fields::FindNumbers(std::string_view key) {
    const Entry* entry = FindEntry(key);
    return entry ? entry->Numbers : std::span<float>();
}

void AtNode(const DataNode& node, const std::function<void()>& action) {
    try {
        action();
    } catch (const DataError&) {
        // Passed on unchanged, which keeps the place a nested read reported instead of this outer
        // node.
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

int Detail::ReadEnumerator(const DataNode& node, std::string_view name, std::span<const std::string_view> names) {
    const auto match = std::ranges::find(names, name);
    // An empty name marks a value without an enumerator, so empty text must not match one. The
    // table starts at kLowestEnumerator: a match at index 2 gives 2 + kLowestEnumerator.
    if (!name.empty() && match != names.end()) return static_cast<int>(match - names.begin()) + kLowestEnumerator;

    std::vector<std::string_view> choices;
    std::ranges::remove_copy(names, std::back_inserter(choices), std::string_view());
    node.Fail(fmt::format("\"{}\" is not one of: {}", name, fmt::join(choices, ", ")));
}

std::vector<DataNode> Detail::ExactElements(const DataNode& node, size_t count) {
    auto elements = node.Elements();
    if (elements.size() != count) node.Fail(fmt::format("expected {} entries", count));
    return elements;
}

}  // namespace Engine
