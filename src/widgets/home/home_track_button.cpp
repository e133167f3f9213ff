/*
 * Writes a track tile's state to its labels and objects and, for part of it, to the animator
 * through Push. The time setters format the seconds for the label but push the plain number. The
 * track type and the ghost flag arrive separately yet share one animator parameter, so either
 * setter works it out again from both stored values.
 */
#include "widgets/home/home_track_button.h"

#include "core/util/format_utils.h"
#include "widgets/common/ui.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

std::string Countdown(int seconds) {
    return FormatUtils::FormatDuration(static_cast<float>(seconds), "00");
}

}  // namespace

void HomeTrackButton::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f.Required("activateTrackButton", ActivateTrackButton);
    f.Required("trackNameField", trackNameField);
    f.Required("trackCostField", TrackCostField);
    f("rotationRemainingField", rotationRemainingField);
    f("rotationRemainingFieldLocked", rotationRemainingFieldLocked);
    f("attemptsCountField", attemptsCountField);
    f("attemptsCooldownField", attemptsCooldownField);
    f("bonusRemainingField", bonusRemainingField);
    f("bonusAmountField", BonusAmountField);
    f("lockOverlay", lockOverlay);
    f("TrackImageObject", TrackImageObject);
    f("TrackRecordObject", TrackRecordObject);
    f("TrackRecordTextObject", TrackRecordTextObject);
    f("NewTrackHighlight", NewTrackHighlight);
}

void HomeTrackButton::SetTrackImage(SpritePtr picture) {
    // The null test has to precede the move, which may leave the pointer empty. A null picture
    // hides the image.
    SetShown(TrackImageObject, picture != nullptr);
    SetPicture(TrackImageObject, std::move(picture));
}

void HomeTrackButton::SetTrackIsAvailable(bool value) {
    // The getter answers from this copy, not from the animator.
    trackIsAvailable = value;
    Push("TrackIsAvailable", value);
}

void HomeTrackButton::SetVirtualGoodIsLocked(bool value) {
    virtualGoodIsLocked = value;
    Push("VirtualGoodIsLocked", value);
    SetShown(lockOverlay, value);
}

void HomeTrackButton::SetTrackType(TrackType type) {
    trackType = type;
    PushTrackType();
}

void HomeTrackButton::SetGhostTrack(bool value) {
    // The real type stays stored while the flag is on, so clearing the flag pushes that type again
    // without another SetTrackType call.
    ghostTrack = value;
    PushTrackType();
}

// Nothing in this class counts down. The caller has to repeat the call as time passes, and the
// same goes for the cooldown and the bonus time.
void HomeTrackButton::SetRotationRemaining(int seconds) {
    SetText(rotationRemainingField, Countdown(seconds));
    SetText(rotationRemainingFieldLocked, Countdown(seconds));
    Push("RotationRemaining", seconds);
}

void HomeTrackButton::SetAttemptsCount(int count) {
    SetText(attemptsCountField, std::to_string(count));
    Push("AttemptsCount", count);
}

void HomeTrackButton::SetAttemptsCooldown(int seconds) {
    SetText(attemptsCooldownField, Countdown(seconds));
    Push("AttemptsCooldown", seconds);
}

void HomeTrackButton::SetBonusRemaining(int seconds) {
    SetText(bonusRemainingField, Countdown(seconds));
    Push("BonusRemaining", seconds);
}

}  // namespace Brimvale
