#pragma once

#include <string>
#include <vector>

#include "track/track_type.h"
#include "widgets/common/ui_types.h"
#include "widgets/results/collectible_text_pair.h"

namespace Brimvale {

class BattleScreen;

/// The parts of the display that lies over a race, as the designer names them on the hub.
struct RaceHudReferences {
    /// The button of one item slot. The race gives it its touch component, which depends on the item.
    struct ItemButton {
        ObjectRef RootObject;
        LabelRef Text;
        GraphicRef Fill;  ///< Full when the item is ready.
        ImageRef Icon;
        ImageRef Icon2;
        ObjectRef LockedOverlay;
        GroupRef Alpha;

        void Describe(Engine::Fields& f);
    };

    /// The panel that explains one kind of track during the countdown.
    struct TrackStartInfo {
        Brimvale::TrackType TrackType = Brimvale::TrackType::Normal;
        ObjectRef InfoContainer;
        /// Only for this track, which then shows none of its kind's. Empty for every track of the kind.
        std::string TrackID;
        /// Where the panel names the track's targets, if it has some, in `GoalWithTargets`.
        LabelRef Goal;
        /// "{0}" stands for the targets, lowest first: "30, 52 or 70".
        std::string GoalWithTargets;

        void Describe(Engine::Fields& f);
    };

    /// How a tracker turns a figure into text.
    struct ValueFormatter {
        std::string FormatString;  ///< "{0}" stands for the number; empty shows the number alone.
        float Factor = 0;          ///< 0 counts as 1.
        float Base = 0;
        float MinValue = 0;
        float MaxValue = 0;

        void Describe(Engine::Fields& f);
    };

    /// A panel with figures of the player's driving.
    struct AirTimeTracker {
        enum class UpdateMode { InFlight, OnFlightStart, OnFlightEnd, OnRoad, OnRoadStart, OnRoadEnd, Totals };

        std::string Name;  ///< By which the tracks switch it.
        bool IsEnabled = false;
        UpdateMode updateMode = UpdateMode::InFlight;
        ObjectRef container;
        float graceDuration = 0;  ///< Seconds for which the panel stays after its figures have stopped.
        LabelRef durationValue;
        LabelRef distanceValue;
        LabelRef distanceOnRoadValue;
        std::vector<CollectibleTextPair> collectibleTexts;  ///< For `Totals` only.
        /// The lowest of the track's targets above the figure, by `nextTargetFormat`, and hidden above the highest.
        /// The figure is the first collectible's count where there is one, else the distance on the road.
        LabelRef nextTargetValue;
        std::string nextTargetFormat = "{0}";  ///< "{0}" is the target in whole units: "1,500".
        ValueFormatter durationFormatter;
        ValueFormatter distanceFormatter;
        float minRequiredDuration = 0;        ///< Seconds.
        float minRequiredDistance = 0;        ///< Metres.
        float minRequiredDistanceOnRoad = 0;  ///< Metres.
        /// Reasons for stunt points that this tells of itself: while it is enabled, the stunt ticker leaves them out.
        std::vector<std::string> stuntReasons;

        void Describe(Engine::Fields& f);
    };

    /// The coming or running race is the tutorial. Leaving a race clears it.
    bool TutorialEnabled = false;

    Engine::Ref<BattleScreen> battle;
    ObjectRef battleCountdownGO;  ///< Carries the label of the number.
    std::vector<TrackStartInfo> trackStartInfos;
    std::vector<LabelRef> battleInputTexts;      ///< Hints that fade as the race begins.
    std::vector<ObjectRef> nameTagsKeptClearOf;  ///< Controls and gauges that no name tag may cover while shown.

    ObjectRef SpeedometerArrow;
    RectRef BoostGauge;  ///< As high as a full gauge.
    LabelRef SpeedMPH;
    LabelRef CurrentGear;
    LabelRef RPMValue;

    LabelRef battleRaceTimerValue;
    LabelRef battleRacePosition;
    LabelRef battleLapCounterValue;
    LabelRef stuntPointsText;
    LabelRef stuntPointsReasonText;

    std::vector<ItemButton> ItemButtons;
    Engine::Ref<Engine::Ui::RawImage> MiniMapImage;
    std::vector<AirTimeTracker> AirTimeTrackers;

    ObjectRef DriftingTutorialElements;
    ObjectRef AccelerationTutorialElements;
    ObjectRef NiceDriftingTutorialElement;

protected:
    void DescribeRaceHud(Engine::Fields& f);
};

}  // namespace Brimvale
