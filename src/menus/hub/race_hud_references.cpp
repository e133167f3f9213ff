/*
 * Passes the parts of the race display and their settings to an Engine::Fields visitor under
 * string keys. DescribeRaceHud covers the top level, where lists such as `ItemButtons` and
 * `AirTimeTrackers` go in whole, while each nested struct has a Describe of its own for the keys
 * of one element. Entries given through `f.Required` are marked as mandatory; the others use the
 * plain call. Keys match the member names, so a rename has to be made in both places.
 */
#include "menus/hub/race_hud_references.h"

#include "race_view/hud/battle_screen.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void RaceHudReferences::ItemButton::Describe(Engine::Fields& f) {
    f.Required("RootObject", RootObject);
    f("Text", Text);
    f.Required("Fill", Fill);
    f("Icon", Icon);
    f("Icon2", Icon2);
    f("LockedOverlay", LockedOverlay);
    f.Required("Alpha", Alpha);
}

void RaceHudReferences::TrackStartInfo::Describe(Engine::Fields& f) {
    f.Required("TrackType", TrackType);
    f.Required("InfoContainer", InfoContainer);
    f("TrackID", TrackID);
    f("Goal", Goal);
    f("GoalWithTargets", GoalWithTargets);
}

void RaceHudReferences::ValueFormatter::Describe(Engine::Fields& f) {
    f("FormatString", FormatString);
    f("Factor", Factor);
    f("Base", Base);
    f("MinValue", MinValue);
    f("MaxValue", MaxValue);
}

void RaceHudReferences::AirTimeTracker::Describe(Engine::Fields& f) {
    f.Required("Name", Name);
    f("IsEnabled", IsEnabled);
    f("updateMode", updateMode);
    f("container", container);
    f("graceDuration", graceDuration);
    f("durationValue", durationValue);
    f("distanceValue", distanceValue);
    f("distanceOnRoadValue", distanceOnRoadValue);
    f("collectibleTexts", collectibleTexts);
    f("nextTargetValue", nextTargetValue);
    f("nextTargetFormat", nextTargetFormat);
    // Both formatters share ValueFormatter::Describe, so a key added there applies to durations
    // and distances alike.
    f("durationFormatter", durationFormatter);
    f("distanceFormatter", distanceFormatter);
    f("minRequiredDuration", minRequiredDuration);
    f("minRequiredDistance", minRequiredDistance);
    f("minRequiredDistanceOnRoad", minRequiredDistanceOnRoad);
    f("stuntReasons", stuntReasons);
}

// `TutorialEnabled` has no entry here: it is state that changes from race to race, not a part set
// up on the hub.
void RaceHudReferences::DescribeRaceHud(Engine::Fields& f) {
    f("battle", battle);
    f("battleCountdownGO", battleCountdownGO);
    f("trackStartInfos", trackStartInfos);
    f("battleInputTexts", battleInputTexts);
    f("nameTagsKeptClearOf", nameTagsKeptClearOf);

    f("SpeedometerArrow", SpeedometerArrow);
    f("BoostGauge", BoostGauge);
    f("SpeedMPH", SpeedMPH);
    f("CurrentGear", CurrentGear);
    f("RPMValue", RPMValue);

    f("battleRaceTimerValue", battleRaceTimerValue);
    f("battleRacePosition", battleRacePosition);
    f("battleLapCounterValue", battleLapCounterValue);
    f("stuntPointsText", stuntPointsText);
    f("stuntPointsReasonText", stuntPointsReasonText);

    f("ItemButtons", ItemButtons);
    f("MiniMapImage", MiniMapImage);
    f("AirTimeTrackers", AirTimeTrackers);

    f("DriftingTutorialElements", DriftingTutorialElements);
    f("AccelerationTutorialElements", AccelerationTutorialElements);
    f("NiceDriftingTutorialElement", NiceDriftingTutorialElement);
}

}  // namespace Brimvale
