/*
 * Names the sounds and groups them into arrays for code that handles a whole group. The
 * enumerators' names also become part of the text in AudioSourceKey, so renaming one changes its
 * key.
 */
#pragma once

namespace Brimvale::Audio {

/// Countdown and Victory are played once for the whole race; the others on each car.
enum class UniversalSoundName { Brake, CountdownNormal, CountdownEnd, Crash, Drift, Victory, AfterDriftBoost };

enum class UISoundName {
    NormalButtonClick,
    ItemButtonClick,
    PlayerCurrencyChange,
    ChestOpening,
    ChestReceived,
    CarReceived,
    CarLevelup,
};

enum class ItemSoundEventType { ItemUse, ItemHit, ItemEnd };

// Together with kGlobalUniversalSounds this holds each UniversalSoundName exactly once, four here
// and three there. A new enumerator has to be added to one of them by hand.
inline constexpr UniversalSoundName kCarUniversalSounds[] = {UniversalSoundName::Brake, UniversalSoundName::Crash,
                                                             UniversalSoundName::Drift,
                                                             UniversalSoundName::AfterDriftBoost};
inline constexpr UniversalSoundName kGlobalUniversalSounds[] = {
    UniversalSoundName::CountdownNormal, UniversalSoundName::CountdownEnd, UniversalSoundName::Victory};
// Has to list each UISoundName; nothing checks that it does.
inline constexpr UISoundName kUISounds[] = {
    UISoundName::NormalButtonClick, UISoundName::ItemButtonClick, UISoundName::PlayerCurrencyChange,
    UISoundName::ChestOpening,      UISoundName::ChestReceived,   UISoundName::CarReceived,
    UISoundName::CarLevelup};

}  // namespace Brimvale::Audio
