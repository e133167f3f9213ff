/*
 * Copies, compares and writes out tuning objects through lists of named pointers to their fields.
 * Copy and TestEquality share ForEachDifference, which pairs fields by name and reports those that
 * differ, while overloads of AreEqual, Brief and Literal handle each field type. Serialize works
 * apart from these two and fills a text template, tag by tag.
 */
#include "core/dormant/tuning_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/util/format.h"
#include "engine/base/files.h"
#include "foundation/scalar.h"

namespace Brimvale {
namespace {

constexpr float kTolerance = 0.001f;

bool AreEqual(int a, int b) {
    return a == b;
}
bool AreEqual(float a, float b) {
    return Math::Util::IsAlmostEqual(a, b, kTolerance);
}
bool AreEqual(const std::vector<float>& a, const std::vector<float>& b) {
    // Lists of different length are unequal; otherwise elements are compared pairwise within the
    // tolerance. The lambda is needed because an overloaded name cannot be passed as an argument.
    return std::ranges::equal(a, b, [](float x, float y) { return AreEqual(x, y); });
}

std::string Brief(auto number) {
    return fmt::to_string(number);
}
std::string Brief(const std::vector<float>& /*numbers*/) {
    // A changed list shows only that it changed, as in "Gears (...) -> (...)".
    return "(...)";
}

std::string Literal(int number) {
    return std::to_string(number);
}
std::string Literal(float number) {
    return Format("{0:0.000}", number);
}
std::string Literal(const std::vector<float>& numbers) {
    std::string text;
    // Elements get an "f" suffix and are separated by commas, and an empty list gives empty text.
    // A lone float gets no suffix, so the template has to supply any that is needed around its
    // tag.
    for (const float number : numbers) text += (text.empty() ? "" : ", ") + Literal(number) + "f";
    return text;
}

/// Calls `visit(name, sourceValue, targetValue)` for each field that differs.
void ForEachDifference(const TuningFields& source, const TuningFields& target, auto visit) {
    for (const TuningField& from : source) {
        const auto to = std::ranges::find(target, from.Name, &TuningField::Name);
        // Fields that only one side has are passed over, whichever side it is.
        if (to == target.end()) continue;
        // Equal indices mean the same pointer type, so std::get below cannot throw. Fields earlier
        // in the list have already been visited by the time this throws.
        if (to->Value.index() != from.Value.index()) throw std::logic_error("Unsupported field type encountered.");
        const auto compare = [&]<typename T>(T* sourceValue) {
            // The list is const but the pointers in it lead to mutable fields, which is how Copy
            // writes to the target.
            T& targetValue = *std::get<T*>(to->Value);
            if (!AreEqual(*sourceValue, targetValue)) visit(from.Name, *sourceValue, targetValue);
        };
        std::visit(compare, from.Value);
    }
}

}  // namespace

void CopyValuesWithReflection::Copy(const TuningFields& source, const TuningFields& target) {
    // Only differing fields are assigned, so a float within the tolerance keeps the target's
    // value: copying 1.0004 over 1.0 leaves 1.0.
    ForEachDifference(source, target, [](std::string_view /*name*/, const auto& from, auto& to) { to = from; });
}

bool CopyValuesWithReflection::TestEquality(const TuningFields& source, const TuningFields& target,
                                            bool outputDifferencesString, std::string& diffString) {
    std::vector<std::string> differences;
    ForEachDifference(source, target, [&](std::string_view name, const auto& from, const auto& to) {
        // The target comes first, as the old value: a target of 3 and a source of 4 read "3 -> 4".
        differences.push_back(fmt::format("{} {} -> {}", name, Brief(to), Brief(from)));
    });
    // The caller's string is overwritten in either case, and emptied when no text is wanted.
    diffString = outputDifferencesString ? fmt::format("{}", fmt::join(differences, ", ")) : "";
    return differences.empty();
}

void SerializeWithTemplate::Serialize(const TuningFields& fields, const std::filesystem::path& resultPath,
                                      const std::filesystem::path& templatePath) {
    // All replacing happens in memory, so a missing tag throws before the result file is touched.
    // Tags that match no field stay in the text.
    std::string content = Engine::ReadFile(templatePath);
    for (const TuningField& field : fields) {
        ReplaceInContent(content, field.Name,
                         std::visit([](const auto* value) { return Literal(*value); }, field.Value));
    }
    Engine::WriteFileAtomically(resultPath, content);
}

void SerializeWithTemplate::ReplaceInContent(std::string& content, std::string_view tagName,
                                             std::string_view replacement) {
    // The closing brackets keep the tag for "Mass" from matching inside a longer name such as
    // "MassFront".
    const std::string tag = fmt::format("<<<{}>>>", tagName);
    std::size_t at = content.find(tag);
    if (at == std::string::npos) throw std::logic_error("Template file is missing the expected tag: " + tag);
    // The search resumes behind the inserted text, so a replacement that contains the tag is not
    // expanded again and the loop ends.
    for (; at != std::string::npos; at = content.find(tag, at + replacement.size()))
        content.replace(at, tag.size(), replacement);
}

}  // namespace Brimvale
