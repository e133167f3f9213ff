#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/math.h"

namespace Engine {

/// The words of one script line after its command. Asking for one that is missing or malformed throws.
class ScriptArguments {
public:
    explicit ScriptArguments(std::vector<std::string> words) : words(std::move(words)) {}

    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    /// A number of seconds, which cannot be negative.
    double Duration(size_t index) const;
    double NumberOr(size_t index, double fallback) const { return index < words.size() ? Number(index) : fallback; }

private:
    std::vector<std::string> words;
};

/// Plays the running program through real input events, one command a line. See docs/testing.md for the commands.
class ScriptPlayer {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr double kDefaultTimeoutSeconds = 20;

    struct Host {
        std::function<void()> RunFrame;  ///< One frame of `kFrameSeconds`.
        std::function<void(const std::string& file)> SaveScreenshot;
    };
    using Command = std::function<void(const ScriptArguments&)>;

    /// Errors count from here on. `dump` writes to `output`.
    ScriptPlayer(Host host, std::ostream& output);

    void AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }

    /// Throws `std::runtime_error`, naming the line, when a command fails, a wait times out, an error is logged that
    /// was not expected, or an expected one never is.
    void Play(const std::string& script, const std::string& scriptName);

    // For commands.
    void RunFrames(int count);
    void WaitUntil(const std::function<bool()>& done, double timeoutSeconds, const std::string& what);

private:
    struct Finger {
        int Id = 0;
        Vec2 Position{0};
    };
    struct ExpectedError {
        std::string Text;
        bool Seen = false;
    };

    void AddStandardCommands();
    void RunLine(const std::string& line);
    void Wait(double seconds);
    void CheckErrors();
    void Hold(const std::string& target);
    void Release(const std::string& target);
    void Drag(const std::string& target, Vec2 distance);

    Host host;
    std::ostream& output;
    std::map<std::string, Command> commands;
    std::map<std::string, Finger> fingers;  ///< By the target that each holds.
    int lastFingerId = 0;

    std::vector<ExpectedError> expectedErrors;
    std::mutex errorsMutex;
    std::vector<std::string> uncheckedErrors;
    LogListener listener;
};

}  // namespace Engine
