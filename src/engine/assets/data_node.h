#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/scene/math.h"

namespace Engine {

class GameObject;

/// A fault in designer data. Its text names the file and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a data file that knows where it stands. Every `As…` throws `DataError` for a value of another kind.
class DataNode {
public:
    using Parameters = std::map<std::string, DataNode, std::less<>>;
    using Member = std::pair<std::string_view, DataNode>;

    /// The top of a document; `file` names it in errors.
    DataNode(std::shared_ptr<const Json> document, std::string file);
    static DataNode Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    /// A number, or the name of one of the theme's sizes.
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    /// "#rrggbb", "#rrggbbaa" or a theme colour's name, each with an optional "@0.5" for the alpha; or [r, g, b, a].
    Color AsColor() const;
    /// An array of that many numbers, or one number for them all.
    void AsFloats(std::span<float> values) const;
    const Json& Raw() const { return *value; }

    std::vector<DataNode> Elements() const;
    std::vector<Member> Members() const;
    /// None when this is no object or lacks the member.
    std::optional<DataNode> Find(std::string_view key) const;
    /// A member that must be there.
    DataNode operator[](std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    const std::string& File() const;

    /// The object whose component is being read; references are resolved from there.
    GameObject* Owner() const { return owner; }
    DataNode OwnedBy(GameObject* object) const;
    /// Below the result, a text "$name" stands for that parameter's value.
    DataNode WithParameters(Parameters parameters) const;
    /// The same value under another name in errors.
    DataNode Renamed(std::string newPath) const;
    const std::string& Path() const { return path; }

private:
    struct Source;

    DataNode Child(const Json& child, std::string childPath) const;
    DataNode MemberNode(const Json& child, std::string_view key) const;

    std::shared_ptr<const Source> source;
    const Json* value;
    std::string path;
    GameObject* owner = nullptr;
};

}  // namespace Engine
