/*
 * Stores driving hints as rows of characters and finds one near a given position and speed.
 * Distance picks the row, while lateral position and speed pick the cell; both are packed into one
 * matrix index, which the getters and setters split again into a row and a byte. A row must have
 * been read from text or added by ExpandToDistance before its cells are touched, since access past
 * the last row throws.
 */
#include "race/ai/ai_data.h"

#include <algorithm>
#include <utility>

#include "foundation/scalar.h"

namespace Brimvale {
namespace {

// A mask is stored as an offset from '@': Learned with Gas is 3 and becomes 'C'.
constexpr char kMaskBase = '@';
// Scores 0 to 12 become 'a' to 'm'.
constexpr char kNegativeScoreBase = 'a';
constexpr int kLastAttemptInExactRow = 15;
constexpr int kSearchAttempts = 30;

std::size_t RowOf(std::int64_t matrixIndex) {
    return static_cast<std::size_t>(matrixIndex / AIData::NumEntriesPerString);
}

std::size_t ActionByteOf(std::int64_t matrixIndex) {
    return static_cast<std::size_t>(matrixIndex % AIData::NumEntriesPerString) * AIData::NumBytesPerEntry;
}

int ClassOf(float fraction, int classCount) {
    // The clamp puts a fraction of exactly 1 into the last class instead of one past it (with 5
    // classes, 5 becomes 4), and a negative one into the first.
    return std::clamp(Math::Util::TruncateToInt(fraction * static_cast<float>(classCount)), 0, classCount - 1);
}

}  // namespace

AIData::Row AIData::UnlearnedRow() {
    Row row{};
    for (std::size_t byte = 0; byte < row.size(); byte += NumBytesPerEntry) {
        row[byte] = kMaskBase;
        row[byte + 1] = kNegativeScoreBase;
    }
    return row;
}

AIData::AIData(std::string trackId, std::string carAIType, std::string_view dataString)
    : TrackId(std::move(trackId)), CarAIType(std::move(carAIType)) {
    Row row{};
    std::size_t filled = 0;
    for (const char character : dataString) {
        // Rows are cut by count alone, after every 50 characters kept, so line breaks may fall
        // anywhere.
        if (character == '\r' || character == '\n') continue;
        row[filled++] = character;
        if (filled == row.size()) {
            DataForDistance.push_back(row);
            filled = 0;
        }
    }
}

std::string AIData::ToString() const {
    std::string text;
    for (const Row& row : DataForDistance) text.append(1, '\n').append(row.data(), row.size());
    return text;
}

void AIData::ExpandToDistance(float distance) {
    // A distance of 100 m lies in row 16, so 17 rows are needed.
    const auto rowsNeeded = static_cast<std::size_t>(GetDistanceListIndex(distance)) + 1;
    if (DataForDistance.size() < rowsNeeded) DataForDistance.resize(rowsNeeded, UnlearnedRow());
}

std::int64_t AIData::GetDistanceListIndex(float distance) {
    return std::max(Math::Util::TruncateToInt(distance / DistanceStepSize), 0);
}

int AIData::GetEntryIndexInString(float normalizedXPosition, float speed) {
    // Speed varies fastest: 77.5 m/s is class 2 and a position of 0.5 is class 2, which gives cell
    // 2 + 5 × 2 = 12.
    return ClassOf(NormalizedSpeed(speed), NumSpeeds) + NumSpeeds * ClassOf(normalizedXPosition, NumXSteps);
}

std::int64_t AIData::GetMatrixIndex(float distance, float normalizedXPosition, float speed) {
    return GetMatrixIndex(GetDistanceListIndex(distance), GetEntryIndexInString(normalizedXPosition, speed));
}

std::int64_t AIData::GetMatrixIndex(std::int64_t distanceIndex, int entryIndex) {
    // Cell 12 of row 16 is 16 × 25 + 12 = 412; RowOf and ActionByteOf turn that back into row 16
    // and byte 24.
    return distanceIndex * NumEntriesPerString + entryIndex;
}

AIData::AIActionMask AIData::GetActionMask(std::int64_t matrixIndex) const {
    return static_cast<AIActionMask>(DataForDistance.at(RowOf(matrixIndex))[ActionByteOf(matrixIndex)] - kMaskBase);
}

void AIData::SetActionMask(std::int64_t matrixIndex, AIActionMask actionMask) {
    DataForDistance.at(RowOf(matrixIndex))[ActionByteOf(matrixIndex)] = static_cast<char>(kMaskBase + actionMask);
}

int AIData::GetNegativeScore(std::int64_t matrixIndex) const {
    return DataForDistance.at(RowOf(matrixIndex))[ActionByteOf(matrixIndex) + 1] - kNegativeScoreBase;
}

void AIData::SetNegativeScore(std::int64_t matrixIndex, int negativeScore) {
    DataForDistance.at(RowOf(matrixIndex))[ActionByteOf(matrixIndex) + 1] =
        static_cast<char>(kNegativeScoreBase + negativeScore);
}

AIData::AIActionMask AIData::GetExactActionMaskFor(float distance, float normalizedXPosition, float speed) const {
    return GetActionMask(GetMatrixIndex(distance, normalizedXPosition, speed));
}

std::int64_t AIData::FindClosebyLearnedMatrixIndexFor(float distance, float normalizedXPosition, float speed) {
    const std::int64_t exactRow = GetDistanceListIndex(distance);
    const std::int64_t lastRow = std::ssize(DataForDistance) - 1;
    for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
        // Range leaves out its upper end, so the cells drawn are 0 to 24.
        const int cell =
            attempt == 0 ? GetEntryIndexInString(normalizedXPosition, speed) : random.Range(0, NumEntriesPerString);
        // Attempts 0 to 15 stay in the exact row. The remaining 14 may move one row back or on,
        // and the clamp keeps them inside the table at its ends.
        const std::int64_t row = attempt <= kLastAttemptInExactRow
                                     ? exactRow
                                     : std::clamp<std::int64_t>(exactRow + random.Range(-1, 2), 0, lastRow);
        const std::int64_t matrixIndex = GetMatrixIndex(row, cell);
        if (GetActionMask(matrixIndex) != 0) return matrixIndex;
    }
    return MatrixIndexNone;
}

AIData::AIActionMask AIData::FindClosebyLearnedActionMaskForOrPickOne(float distance, float normalizedXPosition,
                                                                      float speed) {
    const std::int64_t found = FindClosebyLearnedMatrixIndexFor(distance, normalizedXPosition, speed);
    if (found != MatrixIndexNone) return GetActionMask(found);
    constexpr std::array<AIActionMask, 4> kGuesses = {Brake, Gas, Drift, 0};
    return kGuesses[static_cast<std::size_t>(random.Range(0, static_cast<int>(kGuesses.size())))];
}

}  // namespace Brimvale
