/*
 * Turns the state of the race into pedal, drift and item input for one computer driver. The
 * constructor converts the traits into a look-ahead distance, a cornering limit and two speed
 * margins, which then stay fixed. Each tick settles whether to drive skilfully, sets the pedals
 * from the curvature ahead, and last decides on items.
 */
#include "race/ai/ai_battle_input.h"

#include <algorithm>
#include <cmath>

#include "items/item.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "track/racing_line/path_util.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

namespace Brimvale {
namespace {

using Math::Util::Lerp;

// What the traits 0 and 1 stand for.
constexpr float kShortestAimAhead = 10;
constexpr float kLongestAimAhead = 80;
constexpr float kLeastFriction = 1;
constexpr float kMostFriction = 100;
constexpr float kWidestSpeedMargin = 10;

constexpr int kSkillfulDrivingSelectionTickInterval = 180;
constexpr int kItemUsageTickRate = 10;  // The count grows in half the ticks, so decisions are about 20 ticks apart.
constexpr int kItemUsageOdds = 5;       // One decision in this many presses the button.

constexpr float kSkidThatStartsDrift = 0.04f;
constexpr float kCurvatureDotOfABend = 0.04f;
constexpr float kLeftEdgeZone = 0.1f;
constexpr float kRightEdgeZone = 0.9f;

}  // namespace

AIBattleInput::AIConfiguration AIBattleInput::AIConfiguration::Random(int skillLevelPercentage, Engine::Random& random,
                                                                      float range, const AIConfiguration& basis) {
    // A basis of 0.5 with a range of 1 gives 0.25 to 0.75; the clamp matters for a basis near 0 or
    // 1.
    const auto vary = [&](float trait) { return Math::Util::Clamp01(trait + 0.5f * range * (random.Value() - 0.5f)); };
    return {skillLevelPercentage, vary(basis.Foresight), vary(basis.TurnFear), vary(basis.Aggression),
            vary(basis.Reactions)};
}

// idealSpeedLowMargin is computed from idealSpeedHighMargin, so the class must keep declaring it
// after that one. Reactions of 0.5 give a high margin of 5 m/s, and Aggression of 0.4 then gives a
// low margin of -4.
AIBattleInput::AIBattleInput(const BattleState& battleState, int playerIndex, const AIConfiguration& aiConfig,
                             int numItems)
    : IBattleInput(numItems),
      AIConfig(aiConfig),
      battleState(battleState),
      playerIndex(playerIndex),
      aimAheadDistance(Lerp(kShortestAimAhead, kLongestAimAhead, aiConfig.Foresight)),
      coeffFriction(Lerp(kLeastFriction, kMostFriction, aiConfig.TurnFear)),
      idealSpeedHighMargin(Lerp(0, kWidestSpeedMargin, aiConfig.Reactions)),
      idealSpeedLowMargin(idealSpeedHighMargin * aiConfig.Aggression * -2) {}

void AIBattleInput::Tick() {
    UpdateSkillfullDrivingState();
    UpdatePedals();
    UpdateItemButtons();
}

float AIBattleInput::CalculateMaxSpeed(float curvature) const {
    const float topSpeed = Player().CarConfig->MaxSpeedMetersPerSec;
    // Solves v² · |curvature| = coeffFriction for v: 25 m/s² and 0.01 1/m give 50 m/s, unless the
    // car's top speed is lower. A straight is handled apart because it would divide by zero.
    return Math::Util::IsAlmostZero(curvature) ? topSpeed
                                               : std::min(topSpeed, std::sqrt(coeffFriction / std::abs(curvature)));
}

const BattlePlayer& AIBattleInput::Player() const {
    return *battleState.Players().at(static_cast<std::size_t>(playerIndex));
}

void AIBattleInput::UpdateSkillfullDrivingState() {
    // The counter starts at 0, so the first tick already rolls; the choice then holds for the next
    // 180 ticks.
    if (skillfulDrivingSelectionCounter-- > 0) return;
    skillfulDrivingSelectionCounter = kSkillfulDrivingSelectionTickInterval;
    DriveSkillfully = random.Range(0, 100) < AIConfig.SkillLevelPercentage;
}

void AIBattleInput::UpdatePedals() {
    const BulletCarPhysics& car = *Player().Car;
    const RoadPath& path = *battleState.OptimalPath;
    int pieceAhead = 0;
    float t = 0;
    PathUtil::DistanceToRoadPath(path, car.CarDistance() + aimAheadDistance, pieceAhead, t);
    const float maxSpeed = CalculateMaxSpeed(path.PathPieces().at(static_cast<std::size_t>(pieceAhead)).curvature);
    const float speed = car.CarSpeedMetersPerSec();

    UseOfDriftHintDisallowed = (car.DriftingForceWithSign > 0 && car.NormalizedX > kRightEdgeZone) ||
                               (car.DriftingForceWithSign < 0 && car.NormalizedX < kLeftEdgeZone);
    // Starting a drift takes a skid, but a driver whose input already drifts may go on without
    // one. The edge, bend and speed tests must hold in both cases.
    const bool drift = !UseOfDriftHintDisallowed && (std::abs(car.SkiddingValue) > kSkidThatStartsDrift || Drift()) &&
                       std::abs(car.RoadNearbyCurvatureDot) > kCurvatureDotOfABend &&
                       speed > DriftingAndSkiddingConfiguration::Instance().MinSpeedForDrift;
    SetDrift(drift);
    SetDecelerate(!drift && speed > maxSpeed + idealSpeedHighMargin);
    // Subtracting the negative low margin lifts the boost limit above maxSpeed: at 50 m/s with
    // margins of 5 and -4, the driver boosts below 54 and brakes above 55. A drift asks for boost
    // at any speed.
    SetBoost(drift || speed < maxSpeed - idealSpeedLowMargin);
    SetAccelerate(!Decelerate());
}

void AIBattleInput::UpdateItemButtons() {
    itemUsageTickCount += random.Range(0, 2);
    if (itemUsageTickCount < kItemUsageTickRate) return;
    itemUsageTickCount = 0;

    // Each enemy's roll replaces the one before, so the last enemy decides.
    const BattlePlayer& self = Player();
    for (const auto& enemy : battleState.Players()) {
        if (enemy.get() == &self) continue;
        for (std::size_t slot = 0; slot < self.Items.size(); ++slot) {
            if (self.IsItemLocked(static_cast<int>(slot))) continue;
            // An empty slot holds null; that, or an item without AIUseCondition, leaves the button
            // up.
            const Item::Item* item = self.Items[slot].get();
            ItemButtonDownFlags.at(slot) = random.Range(0, kItemUsageOdds) == 0 && item && item->AIUseCondition &&
                                           item->AIUseCondition(self, *enemy);
        }
    }
}

}  // namespace Brimvale
