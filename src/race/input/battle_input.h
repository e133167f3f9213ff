#pragma once

#include <cstdint>
#include <vector>

#include "items/item_set.h"

namespace Brimvale {

/// Where a racer's controls come from. There is no steering: a driver only chooses throttle, brake and drift.
///
/// The layout of the control byte is part of the ghost record format.
class IBattleInput {
public:
    static constexpr std::uint8_t DecelerateBit = 1;
    static constexpr std::uint8_t AccelerateBit = 2;
    static constexpr std::uint8_t DownShiftBit = 4;
    static constexpr std::uint8_t UpShiftBit = 8;
    static constexpr std::uint8_t BoostBit = 16;  ///< The throttle button. Without it the car only cruises.
    static constexpr std::uint8_t DriftBit = 32;
    static constexpr std::uint8_t DriftLeftBit = 64;  ///< With neither side chosen, a drift follows the next bend.
    static constexpr std::uint8_t DriftRightBit = 128;

    virtual ~IBattleInput() = default;

    /// Makes one set of button flags for each item slot.
    virtual void Initialize(const Item::ItemSet& items);
    virtual void Reset() { Current = 0; }
    /// Called once per race tick, before the physics step.
    virtual void Tick() {}

    void ClearAIHint();
    void SetAIHint(bool gas, bool brake, bool drift);
    /// Replaces the whole control byte with the hint, if there is one.
    void ApplyAIHintIfAvailable(bool disallowDrift);

    bool Accelerate() const { return Has(AccelerateBit); }
    bool Decelerate() const { return Has(DecelerateBit); }
    bool UpShift() const { return Has(UpShiftBit); }
    bool DownShift() const { return Has(DownShiftBit); }
    bool Boost() const { return Has(BoostBit); }
    bool Drift() const { return Has(DriftBit); }
    bool DriftLeft() const { return Has(DriftLeftBit); }
    bool DriftRight() const { return Has(DriftRightBit); }

    void SetAccelerate(bool on) { Set(AccelerateBit, on); }
    void SetDecelerate(bool on) { Set(DecelerateBit, on); }
    void SetUpShift(bool on) { Set(UpShiftBit, on); }
    void SetDownShift(bool on) { Set(DownShiftBit, on); }
    void SetBoost(bool on) { Set(BoostBit, on); }
    void SetDrift(bool on) { Set(DriftBit, on); }
    void SetDriftLeft(bool on) { Set(DriftLeftBit, on); }
    void SetDriftRight(bool on) { Set(DriftRightBit, on); }

    // One flag per item slot. The item runner clears each press and release that it has seen.
    std::vector<bool> ItemButtonDownFlags;
    std::vector<bool> ItemButtonUpFlags;
    std::vector<bool> ReleaseCheckFlags;  ///< The slot's item reacts to a release.

    std::uint8_t Current = 0;  ///< The control byte.
    bool AIHintAvailable = false;
    std::uint8_t AIHint = 0;  ///< What the learned hint tables would do here, as a control byte.

protected:
    explicit IBattleInput(int numItems = 0)
        : ItemButtonDownFlags(numItems), ItemButtonUpFlags(numItems), ReleaseCheckFlags(numItems) {}

private:
    bool Has(std::uint8_t bit) const { return (Current & bit) != 0; }
    void Set(std::uint8_t bit, bool on) { Current = static_cast<std::uint8_t>(on ? Current | bit : Current & ~bit); }
};

}  // namespace Brimvale
