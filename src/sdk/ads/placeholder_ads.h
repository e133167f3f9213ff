#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Sdk {

enum class AdResult { Failed, Skipped, Finished };

/// A rewarded-video service whose one video is a few seconds of placeholder, which the game draws itself.
/// For the main thread only.
class PlaceholderAds {
public:
    using Placement = std::optional<std::string>;  ///< None is the default placement.

    static constexpr double kVideoSeconds = 5;

    /// Without a game ID every placement is disabled.
    void Initialize(const std::string& gameId, bool /*testMode*/) { initialized = !gameId.empty(); }

    bool IsDisabled(const Placement& placement) const { return !initialized || DisabledPlacements.contains(placement); }
    bool IsReady(const Placement& placement) const { return !IsDisabled(placement) && HasVideo && !onResult; }

    /// Throws std::logic_error unless ready. The result comes from a later Update.
    void Show(const Placement& placement, std::function<void(AdResult)> callback);
    void Update();

    // For the view.
    bool IsShowing() const { return onResult && !result; }
    double SecondsLeft() const;
    void Skip();

    // For fault injection.
    std::set<Placement> DisabledPlacements;
    bool HasVideo = true;
    bool FailsToPlay = false;

private:
    bool initialized = false;
    double endsAt = 0;  ///< Steady seconds.
    std::optional<AdResult> result;
    std::function<void(AdResult)> onResult;
};

}  // namespace Sdk
