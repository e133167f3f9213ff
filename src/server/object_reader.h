#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Server {

using Engine::Json;

/// A member is missing or malformed. The message names it and never quotes its value, which may be a secret.
struct InvalidData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The values that a number may take, both ends included.
struct Range {
    int64_t Min = 0;
    int64_t Max = INT32_MAX;
};

/// Reads one JSON object strictly, for requests and configuration alike: whatever is wrong throws InvalidData.
/// Members read without a fallback are required. The object must outlive the reader.
class ObjectReader {
public:
    /// `path` leads up to the members in messages, such as "tracks.json: tracks[2].".
    ObjectReader(const Json& object, std::string path);

    bool Has(const std::string& key) const { return object->contains(key); }
    std::vector<std::string> Keys() const;
    const Json& Raw() const { return *object; }

    std::string Text(const std::string& key);
    std::string Text(const std::string& key, const std::string& fallback) { return Has(key) ? Text(key) : fallback; }
    int64_t Integer(const std::string& key, Range range = {});
    int64_t Integer(const std::string& key, Range range, int64_t fallback) {
        return Has(key) ? Integer(key, range) : fallback;
    }
    double Chance(const std::string& key, double fallback);  ///< From 0 to 1.
    double Number(const std::string& key, double min, double max);
    bool Flag(const std::string& key);  ///< False when absent.

    // Absent lists and objects are empty.
    std::vector<std::string> Texts(const std::string& key);
    std::vector<int64_t> Integers(const std::string& key, Range range = {});
    ObjectReader Object(const std::string& key);
    std::vector<ObjectReader> Objects(const std::string& key);

    /// The member, whatever it is.
    const Json& Member(const std::string& key);

    /// Throws for a member that nothing has read.
    void RejectUnknownKeys() const;

    /// Throws "<path><key> <problem>." unless the condition holds.
    void Check(bool condition, const std::string& key, const std::string& problem) const;

private:
    const Json& List(const std::string& key);
    int64_t CheckedInteger(const Json& value, const std::string& key, Range range) const;

    const Json* object;
    std::string path;
    std::set<std::string> readKeys;
};

}  // namespace Server
