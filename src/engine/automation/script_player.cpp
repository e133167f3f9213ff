/*
 * Runs a script against the live program: each line is split into a command name and words, looked
 * up in `commands` and carried out by sending input or running frames. Waits go through
 * `RunFrames`, which has the host run a frame and then checks the errors logged so far, so they
 * are counted in frames and not by the wall clock. The log listener only collects failures;
 * `CheckErrors` judges them against `expectedErrors`. `Hold`, `Drag` and `Release` share
 * `fingers`, which ties each touched target to its finger.
 */
#include "engine/automation/script_player.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/automation/monkey.h"
#include "engine/automation/screen_query.h"
#include "engine/base/names.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr int kTapFrames = 2;
constexpr int kDragFrames = 15;

// `Hold`, `Release` and `Drag` ask here first, so a key's name wins over a label or object of the
// same name.
std::optional<Key> KeyNamed(std::string_view name) {
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        if (EnumName(static_cast<Key>(index)) == name) return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace

const std::string& ScriptArguments::Text(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("the command needs more arguments");
    return words[index];
}

double ScriptArguments::Number(size_t index) const {
    constexpr double kLargest = 1e7;
    const std::string& text = Text(index);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it cannot use, so "12px" leaves `end` at the "p"
    // and is refused. The comparison is negated so that NaN, for which it is false, is refused
    // too.
    if (error != std::errc() || *end != '\0' || !(std::abs(number) <= kLargest)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a usable number", text));
    }
    return number;
}

double ScriptArguments::Duration(size_t index) const {
    const double seconds = Number(index);
    if (seconds < 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a usable time, since it is negative", Text(index)));
    return seconds;
}

ScriptPlayer::ScriptPlayer(Host host, std::ostream& output)
    : host(std::move(host)), output(output), listener([this](LogType type, const std::string& message) {
          // `listener` is the last member, so the mutex and the list exist before it can receive a
          // message and are destroyed after it.
          const std::lock_guard lock(errorsMutex);
          if (IsFailure(type)) uncheckedErrors.push_back(message);
      }) {
    AddStandardCommands();
}

void ScriptPlayer::AddStandardCommands() {
    using Args = const ScriptArguments&;
    AddCommand("wait", [this](Args args) { Wait(args.Duration(0)); });
    AddCommand("wait-text", [this](Args args) {
        WaitUntil([&] { return ScreenQuery::ShowsText(args.Text(0)); }, args.NumberOr(1, kDefaultTimeoutSeconds),
                  "it to show");
    });
    AddCommand("wait-gone", [this](Args args) {
        WaitUntil([&] { return !ScreenQuery::ShowsText(args.Text(0)); }, args.NumberOr(1, kDefaultTimeoutSeconds),
                  "it to go");
    });
    AddCommand("tap", [this](Args args) {
        Hold(args.Text(0));
        Release(args.Text(0));
    });
    AddCommand("hold", [this](Args args) { Hold(args.Text(0)); });
    AddCommand("release", [this](Args args) { Release(args.Text(0)); });
    AddCommand("drag", [this](Args args) { Drag(args.Text(0), Vec2(args.Number(1), args.Number(2))); });
    AddCommand("type", [this](Args args) {
        Input::Current().TypeText(args.Text(0));
        RunFrames(1);
    });
    // The expectation must come before the line whose frames log the error, because errors are
    // checked after each frame.
    AddCommand("expect-error", [this](Args args) { expectedErrors.push_back({args.Text(0)}); });
    AddCommand("shot", [this](Args args) { host.SaveScreenshot(args.Text(0)); });
    AddCommand("dump", [this](Args) { ScreenQuery::Dump(output); });
    AddCommand("monkey", [this](Args args) {
        // The script gives the steps first and the seed second. The seed loses its sign and
        // fraction, so -7.9 plays as 7.
        Monkey monkey(static_cast<uint64_t>(std::abs(args.Number(1))), [this](int frames) { RunFrames(frames); });
        monkey.Play(static_cast<int>(args.Number(0)));
    });
}

void ScriptPlayer::Play(const std::string& script, const std::string& scriptName) {
    std::istringstream lines(script);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
    // Picks up errors logged since the last frame, which may still fulfil an expectation below.
    CheckErrors();
    for (const ExpectedError& expected : expectedErrors) {
        if (!expected.Seen)
            throw std::runtime_error(fmt::format("{}: \"{}\" was never logged", scriptName, expected.Text));
    }
}

void ScriptPlayer::RunLine(const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    if (!(stream >> name) || name.starts_with('#')) return;
    std::vector<std::string> words;
    // `std::quoted` keeps quoted words together: after `wait-text`, the rest `"Game over" 5`
    // yields two words, not three.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);

    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no such command");
    command->second(ScriptArguments(std::move(words)));
}

void ScriptPlayer::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        host.RunFrame();
        CheckErrors();
    }
}

void ScriptPlayer::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and 0.008 s gives none.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void ScriptPlayer::WaitUntil(const std::function<bool()>& done, double timeoutSeconds, const std::string& what) {
    // The condition is tested before the time, so one that already holds costs no frame, and a
    // timeout of 0 still gets one test.
    for (double waited = 0; !done(); waited += kFrameSeconds) {
        if (waited >= timeoutSeconds) throw std::runtime_error(fmt::format("waited {} s for {}", timeoutSeconds, what));
        RunFrames(1);
    }
}

void ScriptPlayer::CheckErrors() {
    const std::lock_guard lock(errorsMutex);
    // The list is emptied first, so no message is judged twice, even after a throw.
    for (const std::string& message : std::exchange(uncheckedErrors, {})) {
        bool known = false;
        for (ExpectedError& expected : expectedErrors) {
            // There is no early exit: one message marks every expectation whose text it contains,
            // and an expectation excuses any number of messages.
            if (message.find(expected.Text) != std::string::npos) known = expected.Seen = true;
        }
        if (!known) throw std::runtime_error("an error was logged: " + message);
    }
}

void ScriptPlayer::Hold(const std::string& target) {
    if (const auto key = KeyNamed(target)) {
        Input::Current().PressKey(*key);
    } else {
        // A player does not aim at something that is still sliding in.
        constexpr float kStillPixels = 1;
        std::optional<Vec2> point;
        // This takes two sightings in a row, a frame apart and less than a pixel from each other.
        // If the target vanishes, `point` becomes empty and the comparison starts anew.
        const auto holdsStill = [&] {
            const auto before = std::exchange(point, ScreenQuery::FindTouchPoint(target));
            return before && point && glm::distance(*before, *point) < kStillPixels;
        };
        WaitUntil(holdsStill, kDefaultTimeoutSeconds, "it to come within reach");
        fingers[target] = {++lastFingerId, *point};
        Input::Current().BeginTouch(lastFingerId, *point);
    }
    RunFrames(kTapFrames);
}

void ScriptPlayer::Release(const std::string& target) {
    if (const auto key = KeyNamed(target)) {
        Input::Current().ReleaseKey(*key);
    } else {
        // Taking the entry out makes a second release of the same target fail.
        const auto finger = fingers.extract(target);
        if (!finger) throw std::runtime_error("it is not being held");
        Input::Current().EndTouch(finger.mapped().Id);
    }
    RunFrames(kTapFrames);
}

void ScriptPlayer::Drag(const std::string& target, Vec2 distance) {
    if (KeyNamed(target)) throw std::runtime_error("a key cannot be dragged");
    // A target that was already held stays held, and its stored position moves along, so the next
    // drag goes on from there.
    const bool wasHeld = fingers.contains(target);
    if (!wasHeld) Hold(target);
    Finger& finger = fingers.at(target);
    for (int frame = 0; frame < kDragFrames; ++frame) {
        finger.Position += Ui::Canvas::UnitsToPixels().ApplyToVector(distance) / static_cast<float>(kDragFrames);
        Input::Current().MoveTouch(finger.Id, finger.Position);
        RunFrames(1);
    }
    // Resting before the finger lifts leaves a list where it was dragged to.
    RunFrames(kDragFrames);
    if (!wasHeld) Release(target);
}

}  // namespace Engine
