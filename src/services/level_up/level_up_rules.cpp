/*
 * Turns the server's configuration texts into LevelUpRules. Parse runs four independent passes,
 * over cars, value multipliers, display names and paths, and each writes its own container of the
 * same rules object. For a path, ReadPath hands one line at a time to a PathParser, which checks
 * the key on the left of the equal sign and then reads the targets on the right. Problems go to
 * the logger and not to the caller, so a partly bad configuration still yields rules.
 */
#include "services/level_up/level_up_rules.h"

#include <fmt/format.h>

#include <optional>

#include "core/global_game_constants.h"
#include "core/logging/logger.h"
#include "core/util/text.h"
#include "services/config/cloud_configuration.h"

namespace Brimvale {
namespace {

// The FinalResult line and the levels 1 to 10. Another count is logged, but the lines are still
// read.
constexpr size_t kLinesPerPath = 11;

/// The two trimmed halves of a text that holds the separator exactly once.
std::optional<std::pair<std::string_view, std::string_view>> SplitPair(std::string_view text, char separator) {
    const auto parts = Text::Split(text, separator);
    // A text such as "a=b=c" has three parts and is refused. The halves are views, so the text
    // must outlive them.
    if (parts.size() != 2) return std::nullopt;
    return std::pair(Text::Trim(parts[0]), Text::Trim(parts[1]));
}

/// Reads the lines of one path, such as "3 = Speed +1.5%, Gadget1 +Enabled".
class PathParser {
public:
    PathParser(const std::string& pathShortCode, ILogger& logger) : pathShortCode(pathShortCode), logger(logger) {}

    /// Level 0 stands for the "FinalResult" line. After an error the entry holds what could be read.
    LevelUpEntry ParseLevelUpLine(std::string_view line, int expectedLevel) {
        LevelUpEntry entry;
        const auto sides = SplitPair(line, '=');
        if (!sides) Report(fmt::format("Invalid level up line \"{}\"", line));
        // The key is checked before any value is read, so a line in the wrong place adds nothing
        // to the entry.
        if (!sides || !CheckKey(line, sides->first, expectedLevel)) return entry;

        for (std::string_view item : Text::Split(sides->second, ',')) {
            item = Text::Trim(item);
            // Lets a stray comma pass without an error.
            if (item.empty()) continue;
            const auto words = SplitPair(item, ' ');
            if (!words) {
                Report(
                    fmt::format("Invalid level up line \"{}\". Expected a comma separated list of \"target +value\" "
                                "entries on the right side of the equal sign",
                                line));
                // An item that is not two words ends the line, but the items before it are kept. A
                // bad name or value, in contrast, costs just that one item.
                break;
            }
            if (const auto value = ParseValue(words->first, words->second)) entry.TargetValuePairs.push_back(*value);
        }
        return entry;
    }

private:
    bool CheckKey(std::string_view line, std::string_view key, int expectedLevel) {
        const auto level = Text::Parse<int>(key);
        // Level 0 is never written as a number: its key must be the word FinalResult.
        if (expectedLevel == 0) {
            if (key == "FinalResult") return true;
            Report(fmt::format(
                "Unexpected level up line \"{}\", when the expected the first line should be for FinalResult", line));
        } else if (!level) {
            Report(
                fmt::format("Invalid level up line \"{}\", should value before equal sign should be either "
                            "FinalResult or a specific level number",
                            line));
        } else if (*level != expectedLevel) {
            // Levels must follow each other without gaps. Where level 3 is due, a line that starts
            // with "4 =" is refused, and its entry stays empty.
            Report(
                fmt::format("Unexpected level up line \"{}\", for the level {}, when the expected the next line in "
                            "order should be for level {}",
                            line, *level, expectedLevel));
        } else {
            return true;
        }
        return false;
    }

    std::optional<LevelUpValue> ParseValue(std::string_view name, std::string_view text) {
        const LevelUpTarget target = ParseLevelUpTarget(name);
        // The word "None" in the text ends up here too, since it parses to the same value as an
        // unknown name.
        if (target == LevelUpTarget::None) {
            Report(
                fmt::format("Invalid level up target name string \"{}\". The string does not match any of the "
                            "expected enum values",
                            name));
            return std::nullopt;
        }
        const auto value = IsGadget(target) ? ParseSwitch(text) : ParsePercentage(text);
        if (!value) return std::nullopt;
        return LevelUpValue{target, *value};
    }

    std::optional<float> ParseSwitch(std::string_view text) {
        // The signs let a gadget's switches be summed like percentages: one +Enabled and a later
        // -Enabled add up to 0.
        if (text == "+Enabled") return 1.0f;
        if (text == "-Enabled") return -1.0f;
        Report(fmt::format("Invalid level up boolean value string \"{}\". Expected +Enabled or -Enabled", text));
        return std::nullopt;
    }

    std::optional<float> ParsePercentage(std::string_view text) {
        // Passing both tests takes at least two characters, so the length below cannot wrap
        // around. For "+1.5%" the part between the sign and the percent character is "1.5", which
        // gives 1.5. A text that starts with a minus is refused.
        if (text.starts_with('+') && text.ends_with('%')) {
            if (const auto number = Text::Parse<float>(text.substr(1, text.size() - 2))) return number;
        }
        Report(fmt::format("Invalid level up percentage value string \"{}\". Expecting +<number>% format, e.g. +5%",
                           text));
        return std::nullopt;
    }

    void Report(const std::string& problem) { logger.LogError(problem + ", in level up path " + pathShortCode + "."); }

    // Held by reference, so the parser must not outlive the configuration entry it was made for.
    const std::string& pathShortCode;
    ILogger& logger;
};

void ReadCar(const CarBackendConfiguration& car, LevelUpRules& rules, ILogger& logger) {
    // The first entry for a car wins, because emplace leaves an existing key alone.
    if (!rules.PathShortCodesByCar.emplace(car.ShortCode, car.LevelUpPath).second) {
        logger.LogError("Duplicate car configuration entry for " + car.ShortCode + ".");
    }
}

void ReadValueMapping(std::string_view entry, LevelUpRules& rules, ILogger& logger) {
    const auto sides = SplitPair(entry, '=');
    if (!sides) {
        logger.LogError(fmt::format(
            "Invalid level up value mapping configuration entry \"{}\", expected levelUpTarget=Value pair.", entry));
        return;
    }
    const auto [name, numberText] = *sides;
    const auto number = Text::Parse<float>(numberText);
    const LevelUpTarget target = ParseLevelUpTarget(name);
    // The number is checked before the target, so an entry with both wrong is logged once, for its
    // number.
    if (!number) {
        logger.LogError(
            fmt::format("Invalid level up value mapping value string for level up target {}, \"{}\" is not "
                        "a valid floating point value.",
                        name, numberText));
    } else if (target == LevelUpTarget::None) {
        logger.LogError(
            fmt::format("Invalid level up value mapping target name string \"{}\". The string does not "
                        "match any of the expected enum values.",
                        name));
    } else {
        // Here a later entry for the same target replaces the earlier one without a message,
        // unlike cars and names, where the first stays.
        rules.ValueMultipliers[target] = *number;
    }
}

void ReadName(std::string_view entry, LevelUpRules& rules, ILogger& logger) {
    const auto sides = SplitPair(entry, '=');
    if (!sides) {
        logger.LogError(
            fmt::format("Invalid level up name configuration entry \"{}\", expected shortCode=name pair.", entry));
    } else if (!rules.NamesByShortCode.emplace(sides->first, sides->second).second) {
        logger.LogError(fmt::format("Duplicate name configuration entry for {}.", sides->first));
    }
}

void ReadPath(const CarLevelUpConfiguration& source, LevelUpRules& rules, ILogger& logger) {
    // Leaves before a path is added, and guarantees that the FinalResult line at index 0 exists
    // below.
    if (source.Levels.empty()) {
        logger.LogError("Missing level up configuration lines for level up path " + source.ShortCode + ".");
        return;
    }
    if (source.Levels.size() != kLinesPerPath) {
        logger.LogError("Unexpected number of level up configuration lines for level up path " + source.ShortCode +
                        ".");
    }
    PathParser parser(source.ShortCode, logger);
    // The path is filled in place. The reference holds because nothing else is added to Paths
    // before this function ends.
    LevelUpPath& path = rules.Paths.emplace_back();
    path.ShortCode = source.ShortCode;
    path.FinalResult = parser.ParseLevelUpLine(source.Levels[0], 0);
    for (size_t level = 1; level < source.Levels.size(); ++level) {
        // An entry is added even when its line was bad, so that index 0 remains level 1, index 1
        // level 2 and so on.
        path.LevelUps.push_back(parser.ParseLevelUpLine(source.Levels[level], static_cast<int>(level)));
    }
    // Has to come last, since it subtracts the increments of all levels from the final totals.
    path.CalculateInitialEntry();
}

}  // namespace

LevelUpRules LevelUpRules::Parse(const GlobalGameConstants& constants, ILogger& logger) {
    // Stands in when there is no global configuration: the car and path loops then use its lists,
    // while multipliers and names still come from the constants. It must live as long as the
    // reference below.
    const CloudConfiguration none;
    const CloudConfiguration& lists = constants.GlobalConfiguration ? *constants.GlobalConfiguration : none;

    LevelUpRules rules;
    for (const auto& car : lists.CarBackendConfigurations) ReadCar(car, rules, logger);
    for (const auto& entry : constants.LevelUpValueMapping) ReadValueMapping(entry, rules, logger);
    for (const auto& entry : constants.LevelUpNames) ReadName(entry, rules, logger);
    for (const auto& path : lists.CarLevelUps) ReadPath(path, rules, logger);
    return rules;
}

}  // namespace Brimvale
