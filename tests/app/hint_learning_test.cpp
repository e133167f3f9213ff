/*
 * Checks the making of hint tables, first on small tables written by hand and then on whole
 * lessons driven through a GameHost. Row builds the text for the former and also the expected
 * results, while OnlyLegalCells judges the text of any table, learned ones included. The last test
 * compares the tables built into the program with the asset files.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "app/game_host.h"
#include "app/headless/hint_learning.h"
#include "engine/base/files.h"
#include "race/ai/ai_data.h"
#include "race/ai/hard_coded_ai_data_files.h"

namespace Brimvale {
namespace {

constexpr const char* kTrack = "TRACK_FREEWAYFEVER";

// A row is a line break and 25 cells of two characters, an action and a score, 51 characters in
// all. Short text is filled with unlearned cells: "Cb" becomes Cb and 24 times @a. The padding
// first writes @ everywhere, then the loop turns those in score places into a.
std::string Row(std::string cells) {
    cells.resize(50, '@');
    for (std::size_t i = 1; i < cells.size(); i += 2) {
        if (cells[i] == '@') cells[i] = 'a';
    }
    return "\n" + cells;
}

bool OnlyLegalCells(const AIData& table) {
    const std::string text = table.ToString();
    // Steps from line break to line break. Actions stand at the odd offsets 1 to 49 and each score
    // right after its action, so the last score is at 50. An action must be one of @ACEK and a
    // score from a to m.
    for (std::size_t i = 0; i + 1 < text.size(); i += 51) {
        for (std::size_t cell = 1; cell < 51; cell += 2) {
            const char action = text[i + cell];
            const char score = text[i + cell + 1];
            if (std::string_view("@ACEK").find(action) == std::string_view::npos || score < 'a' || score > 'm')
                return false;
        }
    }
    return true;
}

TEST(HintLearningTest, CleanUpClearsWhatNoTableMayHoldAndKeepsStandingCarsGoing) {
    AIData table("T", "Generic",
                 Row("EbCd@c") +        // brakes somewhere; a stray score on an unlearned cell
                     Row("GaKcIbCz") +  // boost with brake, drift without gas, a score out of range
                     Row("CbKd") + Row("AcCc"));
    // Three cells of the input would fail OnlyLegalCells, all in the second row: Ga, Ib and Cz.
    EXPECT_EQ(CleanUpHintTable(table, 5), 3);
    // Four rows went in; a fifth, unlearned, is added to reach the length asked for.
    ASSERT_EQ(table.DataForDistance.size(), 5U);
    // Lane by lane the slowest class is cells 0, 5, 10, 15 and 20.
    const std::string otherLanes = "Cm@a@a@a@aCm@a@a@a@aCm@a@a@a@aCm@a@a@a@a";
    // In the first and fourth rows the E and the A of cell 0 turn into gas with their scores kept,
    // and cells 5, 10, 15 and 20 are filled with Cm. The other rows get no such filling.
    EXPECT_EQ(table.ToString(),
              Row("CbCd@a@a@a" + otherLanes) + Row("@aKc") + Row("CbKd") + Row("CcCc@a@a@a" + otherLanes) + Row(""));
    EXPECT_TRUE(OnlyLegalCells(table));

    // A length below the present one cuts rows off the end.
    CleanUpHintTable(table, 2);
    EXPECT_EQ(table.DataForDistance.size(), 2U);
}

TEST(HintLearningTest, ZonesKeepDriftsAndGasAndLeaveBrakingToTheDriver) {
    AIData table("T", "Generic",
                 Row("CbCc") + Row("Cb") +        // gas only
                     Row("CbKcEd") +              // drifts: only the drift stays
                     Row("KbAc") + Row("CbEd") +  // drifts; then brakes, so it is cleared
                     Row("") + Row("Cc") + Row("CbCbCb"));
    const std::vector<HintZone> zones = SplitIntoZones(table);
    EXPECT_EQ(table.ToString(),
              Row("CbCc") + Row("Cb") + Row("@aKc") + Row("Kb") + Row("") + Row("") + Row("Cc") + Row("CbCbCb"));
    ASSERT_EQ(zones.size(), 3U);
    // EndRow is one past the last row, so 0 and 2 mean rows 0 and 1. Rows 4 and 5 are empty by now
    // and belong to no zone, which is why the third begins at 6.
    EXPECT_EQ(std::make_tuple(zones[0].FirstRow, zones[0].EndRow, zones[0].Drifts), std::make_tuple(0U, 2U, false));
    EXPECT_EQ(std::make_tuple(zones[1].FirstRow, zones[1].EndRow, zones[1].Drifts), std::make_tuple(2U, 4U, true));
    EXPECT_EQ(std::make_tuple(zones[2].FirstRow, zones[2].EndRow, zones[2].Drifts), std::make_tuple(6U, 8U, false));

    // The last argument counts rows back from the zone's end: 1 clears row 7 and keeps row 6. The
    // 5 is more than the two rows of the first zone, so it clears both and touches nothing
    // outside.
    ClearZone(table, zones[2], 1);
    ClearZone(table, zones[0], 5);
    EXPECT_EQ(table.ToString(), Row("") + Row("") + Row("@aKc") + Row("Kb") + Row("") + Row("") + Row("Cc") + Row(""));
}

TEST(HintLearningTest, RowsCoverTheLapInStepsOfSixMetres) {
    // 1284 / 6 is exactly 214; one metre more begins another row.
    EXPECT_EQ(HintRowsFor(1284), 214U);
    EXPECT_EQ(HintRowsFor(1285), 215U);
}

TEST(HintLearningTest, LearnsALegalTableOfTheLapsLengthFromTheRealRace) {
    GameHost host;
    HintLessonReport report;
    const AIData table = LearnHintTable(host, {.TrackID = kTrack, .CarIDs = {"CAR_RAZORBACK"}, .Runs = 6}, report);
    // Each race is either kept or dropped. How many are kept may vary, so only one is required.
    EXPECT_EQ(report.RunsKept + report.RunsDropped, 6);
    EXPECT_GE(report.RunsKept, 1);
    EXPECT_EQ(report.IllegalCells, 0);
    EXPECT_EQ(table.TrackId, kTrack);
    EXPECT_EQ(table.CarAIType, "Generic");
    EXPECT_GT(report.LapMeters, 1000);
    EXPECT_EQ(table.DataForDistance.size(), HintRowsFor(report.LapMeters));
    EXPECT_TRUE(OnlyLegalCells(table));
    // Searches actions and scores alike, which does no harm, as scores are small letters.
    const auto learned = std::ranges::count_if(table.DataForDistance, [](const AIData::Row& row) {
        return std::ranges::any_of(row, [](char c) { return c == 'C' || c == 'K'; });
    });
    // More than nine rows in ten must hold gas or a drift. With 214 rows, 214 * 9 / 10 is 192 in
    // whole numbers, so at least 193.
    EXPECT_GT(learned, static_cast<long>(table.DataForDistance.size() * 9 / 10));
}

TEST(HintLearningTest, LearnsAmongTheGridsRivalsWhoseItemsTheTeacherRollsFor) {
    GameHost host;
    HintLessonReport report;
    const AIData table = LearnHintTable(
        host, {.TrackID = kTrack, .CarIDs = {"CAR_PIPSQUEAK"}, .Runs = 2, .Seed = 3, .Field = true}, report);
    EXPECT_EQ(report.RunsKept + report.RunsDropped, 2);
    // The kind of table follows from the car that is taught, and this car's is not the generic
    // one.
    EXPECT_EQ(table.CarAIType, "Autobianchi");
    EXPECT_EQ(table.DataForDistance.size(), HintRowsFor(report.LapMeters));
    EXPECT_TRUE(OnlyLegalCells(table));
}

TEST(HintLearningTest, ADroppedRaceLeavesNothingInTheTable) {
    // Each lesson gets a host of its own, so nothing carries over from one to the next.
    const auto learn = [](int runs, float slack) {
        GameHost host;
        HintLessonReport report;
        const AIData table = LearnHintTable(
            host, {.TrackID = kTrack, .CarIDs = {"CAR_RAZORBACK"}, .Runs = runs, .SlowLapSlack = slack}, report);
        return std::make_pair(table.ToString(), report.RunsKept);
    };
    // With a slack of -100 % every lap after the first race is slow.
    const auto [once, keptOnce] = learn(1, 0.05f);
    // The first race has no earlier lap to be slow against, so it is kept under either slack. The
    // two after it are dropped and must leave the table equal to that of a single race.
    const auto [thrice, keptThrice] = learn(3, -1);
    EXPECT_EQ(keptOnce, 1);
    EXPECT_EQ(keptThrice, 1);
    EXPECT_EQ(thrice, once);
}

TEST(HintLearningTest, TheProgramCarriesTheShippedTables) {
    for (const char* track : HardCodedAIDataFiles::kTrackIds) {
        for (const char* type : HardCodedAIDataFiles::kCarAITypes) {
            SCOPED_TRACE(HardCodedAIDataFiles::FileName(track, type));
            // Not every pair of track and kind has a file. Where there is none, the program must
            // answer with an empty text, as it does for a kind it does not know.
            const std::filesystem::path file = Engine::AssetRoots().at(0) / HardCodedAIDataFiles::FileName(track, type);
            EXPECT_EQ(HardCodedAIDataFiles::Read(track, type),
                      std::filesystem::exists(file) ? Engine::ReadFile(file) : "");
        }
    }
    EXPECT_EQ(HardCodedAIDataFiles::Read(kTrack, "NoSuchKind"), "");
}

}  // namespace
}  // namespace Brimvale
