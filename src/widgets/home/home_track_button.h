/*
 * Declares the tile through which its owner presents one track, using setters for values and
 * public references for the button and the goods displays. The setters for name, picture, record
 * and highlight touch only scene objects, while the others drive the animator. Availability, lock,
 * type and ghost flag are also stored here; counts and times are not.
 */
#pragma once

#include "track/track_type.h"
#include "widgets/common/animated_widget.h"

namespace Brimvale {

class VirtualGoodsDisplay;

/// The tile of one track. Each setter also sets the animator parameter of its name; times are in seconds.
class HomeTrackButton final : public AnimatedWidget {
public:
    /// The "TrackType" that the animator gets for a ghost track, whatever its real type.
    static constexpr int kGhostTrackTypeHack = 99;

    // This class attaches no click handler, so whoever uses the tile has to.
    ButtonRef ActivateTrackButton;
    Engine::Ref<VirtualGoodsDisplay> TrackCostField;
    Engine::Ref<VirtualGoodsDisplay> BonusAmountField;

    void SetTrackName(std::string_view name) { SetText(trackNameField, name); }
    void SetTrackImage(SpritePtr picture);
    void SetTrackRecordVisible(bool visible) { SetShown(TrackRecordObject, visible); }
    void SetTrackRecordText(std::string_view text) { SetText(TrackRecordTextObject, text); }
    void SetNewTrackHighlightVisible(bool visible) { SetShown(NewTrackHighlight, visible); }

    bool TrackIsAvailable() const { return trackIsAvailable; }
    void SetTrackIsAvailable(bool value);
    bool VirtualGoodIsLocked() const { return virtualGoodIsLocked; }
    void SetVirtualGoodIsLocked(bool value);
    void SetTrackType(TrackType type);
    void SetGhostTrack(bool value);
    void SetRotationRemaining(int seconds);
    void SetAttemptsCount(int count);
    void SetAttemptsCooldown(int seconds);
    void SetBonusIsEnabled(bool value) { Push("BonusIsEnabled", value); }
    void SetBonusRemaining(int seconds);

    void Describe(Engine::Fields& f) override;

private:
    // The ghost flag wins over the type: 99 with it, the enumerator's own number without it.
    // Renumbering TrackType would therefore change what the animator receives.
    void PushTrackType() { Push("TrackType", ghostTrack ? kGhostTrackTypeHack : static_cast<int>(trackType)); }

    LabelRef trackNameField;
    LabelRef rotationRemainingField;
    LabelRef rotationRemainingFieldLocked;
    LabelRef attemptsCountField;
    LabelRef attemptsCooldownField;
    LabelRef bonusRemainingField;
    ObjectRef lockOverlay;
    ImageRef TrackImageObject;
    ObjectRef TrackRecordObject;
    LabelRef TrackRecordTextObject;
    ObjectRef NewTrackHighlight;

    // These starting values are not pushed by themselves. The animator learns of each one only
    // when a setter runs.
    TrackType trackType = TrackType::Normal;
    bool ghostTrack = false;
    bool trackIsAvailable = false;
    bool virtualGoodIsLocked = false;
};

}  // namespace Brimvale
