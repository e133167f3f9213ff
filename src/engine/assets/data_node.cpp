/*
 * Reads JSON values with checks on their kind, and reports faults with the file and path. A node
 * is a light copyable view: a pointer into the document, its path, its owner and a shared source
 * that keeps the document alive. Descending goes through `Child`, which extends the path and swaps
 * "$name" texts for arguments. Sizes and colours may also be names that are looked up in the
 * theme.
 */
#include "engine/assets/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/assets.h"
#include "engine/base/json.h"

namespace Engine {
namespace {

std::optional<Color> ParseHexColor(std::string_view digits) {
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), bits, 16);
    // The whole text must be hexadecimal and of a permitted length; a partial parse such as
    // "12345g" is refused.
    if (error != std::errc() || end != digits.end() || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get an opaque alpha appended: ff8000 becomes ff8000ff, which splits into 255,
    // 128, 0 and 255.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    return Color::FromRgba(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

// Only an entry that is itself a number counts. The readers below call themselves on the result,
// and this ends that recursion after one step.
std::optional<DataNode> ThemeSize(const DataNode& name) {
    const auto size = name.IsString() ? Assets::FindInTheme("sizes", name.AsString()) : std::nullopt;
    return size && size->IsNumber() ? size : std::nullopt;
}

}  // namespace

// Shared by the nodes of a document. As `value` is a raw pointer into `Document`, each node must
// hold its source for as long as it is used.
struct DataNode::Source {
    std::shared_ptr<const Json> Document;
    std::string File;
    Parameters Arguments;
};

// `value` is taken from `source`, since `document` has been moved from by then. This relies on
// `source` being declared before `value`.
DataNode::DataNode(std::shared_ptr<const Json> document, std::string file)
    : source(std::make_shared<Source>(Source{std::move(document), std::move(file), {}})),
      value(source->Document.get()) {}

DataNode DataNode::Parse(std::string_view text, std::string file) {
    try {
        return {std::make_shared<Json>(ParseJson(text)), file};
    } catch (const std::runtime_error& error) {
        // `file` was passed on as a copy, so it is still intact for this message.
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

bool DataNode::IsNull() const {
    return value->is_null();
}

bool DataNode::IsBool() const {
    return value->is_boolean();
}

bool DataNode::IsNumber() const {
    return value->is_number();
}

bool DataNode::IsString() const {
    return value->is_string();
}

bool DataNode::IsArray() const {
    return value->is_array();
}

bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return value->get<bool>();
}

int64_t DataNode::AsInteger() const {
    if (const auto size = ThemeSize(*this)) return size->AsInteger();
    if (!value->is_number_integer()) Fail("expected a whole number");
    return value->get<int64_t>();
}

double DataNode::AsNumber() const {
    if (const auto size = ThemeSize(*this)) return size->AsNumber();
    if (!IsNumber()) Fail("expected a number or the name of a size in the theme");
    const auto number = value->get<double>();
    // Keeps the narrowing in `AsFloat` within the range of a float.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return number;
}

const std::string& DataNode::AsString() const {
    if (!IsString()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

Color DataNode::AsColor() const {
    if (IsArray()) {
        // Starting from ones makes the alpha 1 when only three numbers are given. Any length other
        // than three is read as four, so a wrong one fails in `AsFloats`.
        Vec4 channels(1);
        AsFloats({&channels.x, value->size() == 3 ? 3u : 4u});
        return Color::FromRgba(channels);
    }
    const std::string_view text = AsString();
    const size_t at = text.find('@');
    std::string_view name = text.substr(0, at);
    const auto themed = Assets::FindInTheme("colors", name);
    // The theme is asked first, and its entry replaces the name. That entry is not looked up
    // again, so it has to be a hex colour.
    if (themed) name = themed->AsString();

    auto color = name.starts_with('#') ? ParseHexColor(name.substr(1)) : std::nullopt;
    if (!color) Fail(fmt::format("\"{}\" is neither \"#rrggbb\" nor a colour of the theme", text));
    // The parsed number goes straight into the alpha, and so overrides one from "#rrggbbaa" or
    // from the theme.
    if (at != std::string_view::npos &&
        std::from_chars(text.begin() + at + 1, text.end(), color->a).ec != std::errc()) {
        Fail("expected an alpha after \"@\"");
    }
    return *color;
}

void DataNode::AsFloats(std::span<float> values) const {
    if (!IsArray()) {
        std::ranges::fill(values, AsFloat());
        return;
    }
    // The sizes must match exactly, because the transform below writes one float per element
    // without checking the span's end.
    if (value->size() != values.size()) Fail(fmt::format("expected {} numbers", values.size()));
    std::ranges::transform(Elements(), values.begin(), &DataNode::AsFloat);
}

std::vector<DataNode> DataNode::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<DataNode> elements;
    // The size before the insertion is the element's index, which gives paths such as "Tracks[2]".
    for (const Json& element : *value) elements.push_back(Child(element, fmt::format("{}[{}]", path, elements.size())));
    return elements;
}

// The keys are views into the document, so they must not outlive it.
std::vector<DataNode::Member> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<Member> members;
    for (auto member = value->begin(); member != value->end(); ++member) {
        members.emplace_back(member.key(), MemberNode(*member, member.key()));
    }
    return members;
}

// A member whose value is null still counts as found.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) return std::nullopt;
    const auto member = value->find(key);
    if (member == value->end()) return std::nullopt;
    return MemberNode(*member, key);
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

void DataNode::Fail(std::string_view problem) const {
    // Gives, for example, "shop.json: Tracks[0].Curve: expected a list"; at the top of a document
    // the empty path is left out.
    throw DataError(fmt::format("{}: {}{}{}", File(), path, path.empty() ? "" : ": ", problem));
}

const std::string& DataNode::File() const {
    return source->File;
}

DataNode DataNode::OwnedBy(GameObject* object) const {
    DataNode node = *this;
    node.owner = object;
    return node;
}

// A new source is made so that other nodes of the document keep their own arguments. The document
// itself is shared, so `value` stays valid. Earlier arguments are replaced, not merged.
DataNode DataNode::WithParameters(Parameters parameters) const {
    DataNode node = *this;
    node.source = std::make_shared<Source>(Source{source->Document, source->File, std::move(parameters)});
    return node;
}

DataNode DataNode::Renamed(std::string newPath) const {
    DataNode node = *this;
    node.path = std::move(newPath);
    return node;
}

DataNode DataNode::Child(const Json& child, std::string childPath) const {
    // For "$title" the argument "title" takes the place of the child. It keeps its own file and
    // path, so that errors point to where it was written, but takes on this node's owner. A text
    // without a matching argument stays as it is.
    if (const auto* text = child.get_ptr<const std::string*>(); text && text->starts_with('$')) {
        const auto argument = source->Arguments.find(std::string_view(*text).substr(1));
        if (argument != source->Arguments.end()) return argument->second.OwnedBy(owner);
    }
    // Copying this node hands its source, and with it the arguments, and its owner down to the
    // child.
    DataNode node = Renamed(std::move(childPath));
    node.value = &child;
    return node;
}

// Joins names with dots, as in "Panel.Size"; directly below the top there is no leading dot.
DataNode DataNode::MemberNode(const Json& child, std::string_view key) const {
    return Child(child, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
}

}  // namespace Engine
