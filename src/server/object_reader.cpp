/*
 * Reads the members of a JSON object by key, checks their type and bounds, and throws through
 * Check with the path in front of the key. Values are fetched through Member, which notes the key
 * as read, so RejectUnknownKeys belongs after the last read. Object and Objects return readers
 * with a longer path and their own record of keys, so each nested reader needs its own
 * RejectUnknownKeys.
 */
#include "server/object_reader.h"

#include <fmt/format.h>

#include <utility>

namespace Server {

ObjectReader::ObjectReader(const Json& object, std::string path) : object(&object), path(std::move(path)) {
    if (!object.is_object()) {
        // The path "tracks.json: tracks[2]." loses its trailing separators, giving "tracks.json:
        // tracks[2] must be an object." The member is named through this, since the parameter has
        // been moved from.
        throw InvalidData(this->path.substr(0, this->path.find_last_not_of(".: ") + 1) + " must be an object.");
    }
}

std::vector<std::string> ObjectReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object->items()) keys.push_back(member.key());
    return keys;
}

const Json& ObjectReader::Member(const std::string& key) {
    Check(Has(key), key, "is missing");
    readKeys.insert(key);
    return object->at(key);
}

std::string ObjectReader::Text(const std::string& key) {
    const Json& value = Member(key);
    Check(value.is_string(), key, "must be a text");
    return value.get<std::string>();
}

int64_t ObjectReader::Integer(const std::string& key, Range range) {
    return CheckedInteger(Member(key), key, range);
}

double ObjectReader::Chance(const std::string& key, double fallback) {
    // Only a missing member takes the fallback. One that is present but null goes on to the check
    // and throws.
    if (!Has(key)) return fallback;
    const Json& value = Member(key);
    Check(value.is_number() && value >= 0 && value <= 1, key, "must be a number from 0 to 1");
    return value.get<double>();
}

double ObjectReader::Number(const std::string& key, double min, double max) {
    const Json& value = Member(key);
    Check(value.is_number() && value >= min && value <= max, key,
          fmt::format("must be a number from {} to {}", min, max));
    return value.get<double>();
}

bool ObjectReader::Flag(const std::string& key) {
    if (!Has(key)) return false;
    const Json& value = Member(key);
    Check(value.is_boolean(), key, "must be true or false");
    return value.get<bool>();
}

std::vector<std::string> ObjectReader::Texts(const std::string& key) {
    std::vector<std::string> texts;
    for (const Json& element : List(key)) {
        Check(element.is_string(), key, "must hold texts");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::vector<int64_t> ObjectReader::Integers(const std::string& key, Range range) {
    std::vector<int64_t> numbers;
    for (const Json& element : List(key)) {
        // The size so far is the index of the element being read, so a bad third element is
        // reported as key[2].
        numbers.push_back(CheckedInteger(element, fmt::format("{}[{}]", key, numbers.size()), range));
    }
    return numbers;
}

ObjectReader ObjectReader::Object(const std::string& key) {
    // Static, because the returned reader keeps a pointer to its object and would outlive a local
    // one.
    static const Json empty = Json::object();
    return {Has(key) ? Member(key) : empty, path + key + "."};
}

std::vector<ObjectReader> ObjectReader::Objects(const std::string& key) {
    std::vector<ObjectReader> readers;
    for (const Json& element : List(key))
        readers.emplace_back(element, fmt::format("{}{}[{}].", path, key, readers.size()));
    return readers;
}

void ObjectReader::RejectUnknownKeys() const {
    for (const std::string& key : Keys()) Check(readKeys.contains(key), key, "is not a known key");
}

void ObjectReader::Check(bool condition, const std::string& key, const std::string& problem) const {
    if (!condition) throw InvalidData(fmt::format("{}{} {}.", path, key, problem));
}

const Json& ObjectReader::List(const std::string& key) {
    static const Json empty = Json::array();
    const Json& list = Has(key) ? Member(key) : empty;
    Check(list.is_array(), key, "must be a list");
    return list;
}

int64_t ObjectReader::CheckedInteger(const Json& value, const std::string& key, Range range) const {
    // An unsigned value beyond the int64_t range would wrap when converted, so it is turned down
    // first. A number stored as floating point, such as 3.0, does not count as an integer either.
    const bool fits =
        value.is_number_unsigned() ? std::in_range<int64_t>(value.get<uint64_t>()) : value.is_number_integer();
    // Zero stands in for a value that does not fit, so that get is not called on a text, which
    // would throw the library's own error before Check could throw InvalidData.
    const int64_t number = fits ? value.get<int64_t>() : 0;
    Check(fits && number >= range.Min && number <= range.Max, key,
          fmt::format("must be a whole number from {} to {}", range.Min, range.Max));
    return number;
}

}  // namespace Server
