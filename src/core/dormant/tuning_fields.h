#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Copying, comparing and writing out tuning objects field by field.
namespace Brimvale {

/// A public field of a tuning object, which lists its own: `{{"Mass", &Mass}, {"Gears", &Gears}}`.
struct TuningField {
    std::string_view Name;
    std::variant<float*, int*, std::vector<float>*> Value;
};
using TuningFields = std::vector<TuningField>;

/// Works on the fields that both objects have under one name; their types must then agree, or it throws.
/// Floats within 0.001 of each other count as equal.
namespace CopyValuesWithReflection {

void Copy(const TuningFields& source, const TuningFields& target);
/// The differences read "name target -> source", joined by commas.
bool TestEquality(const TuningFields& source, const TuningFields& target, bool outputDifferencesString,
                  std::string& diffString);

}  // namespace CopyValuesWithReflection

namespace SerializeWithTemplate {

/// Writes the template with each tag "<<<Name>>>" replaced by that field's value.
void Serialize(const TuningFields& fields, const std::filesystem::path& resultPath,
               const std::filesystem::path& templatePath);
/// Replaces every occurrence of the tag, and throws when there is none.
void ReplaceInContent(std::string& content, std::string_view tagName, std::string_view replacement);

}  // namespace SerializeWithTemplate
}  // namespace Brimvale
