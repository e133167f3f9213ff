/*
 * Tests the asset check from both sides: the shipped assets must give no problems, and each
 * deliberate fault must give a line that names its file and field. The faults form a table, and a
 * single loop copies the assets, breaks the copy, checks it and compares the lines. The helpers at
 * the top do the breaking, by editing JSON, replacing text or writing hint tables.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/game_host.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "support/temp_folder.h"
#include "track/i_road_generator.h"
#include "track/road_util.h"
#include "vexel_tool/checks/asset_check.h"

namespace Brimvale::Tool {
namespace {

namespace fs = std::filesystem;
using Engine::Json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Resolved before the tests run; canonical throws if the folder does not exist.
const fs::path kRoot = fs::canonical(Engine::AssetRoots().front());
// Relative to the asset root, and also the start of the problem lines about this table.
constexpr const char* kTable = "hints/Track_TRACK_FREEWAYFEVER_Car_Generic.txt";

void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json contents = Engine::ReadJsonFile(file);
    edit(contents);
    Engine::WriteFileAtomically(file, Engine::ToText(contents, 2));
}

void EraseNamed(Json& list, const std::string& name) {
    Json kept = Json::array();
    for (const Json& entry : list) {
        // Entries without a Name are kept. A name that is not in the list changes nothing and
        // raises no error here.
        if (entry.value("Name", "") != name) kept.push_back(entry);
    }
    list = kept;
}

void ReplaceText(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Engine::ReadFile(file);
    // Stops with a failure when the asset no longer holds the text, instead of leaving it
    // unbroken. Only the first occurrence is replaced.
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    Engine::WriteFileAtomically(file, text);
}

/// Rows of hint cells, each row given as the cell that fills it.
std::string HintTable(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& cell : rows) {
        // The line break comes before each row, so the text begins with an empty line. A row of
        // "Ca" is 25 cells, or 50 characters.
        text += '\n';
        for (int entry = 0; entry < 25; ++entry) text += cell;
    }
    return text;
}

std::size_t RowsOfFreewayFever() {
    const GameHost host({.Presentation = false});
    const TrackConfiguration& track = *host.GetGame().FindTrackConfig("TRACK_FREEWAYFEVER");
    // One row for each full 6 m and one more: a road of 2000 m needs 333 + 1 = 334.
    return static_cast<std::size_t>(RoadUtil::TotalDistance(track.RoadGenerator()->Generate()) / 6) + 1;
}

// The baseline for the faults below: if this fails, a fault's expected line may be there without
// its edit.
TEST(CheckAssetsTest, TheShippedAssetsPass) {
    const AssetProblems problems = CheckAssets(kRoot);
    EXPECT_THAT(problems.Lines, IsEmpty());
}

// One case of the table. Break gets the root of a copy that it may damage freely, and Expected may
// stand anywhere within a problem's line.
struct Fault {
    const char* Name;
    std::function<void(const fs::path& root)> Break;
    std::string Expected;
    std::string Unexpected{};  ///< A prefix that no problem may have.
};

TEST(CheckAssetsTest, EachKindOfFaultIsNamedWithItsFileAndField) {
    const std::size_t rows = RowsOfFreewayFever();
    const auto writeTable = [rows](const fs::path& root, std::vector<std::string> cells, std::size_t count = 0) {
        // Fills the table up with its last cell, to the full number of rows when count is 0. So
        // {"Kb", "@a"} gives one row of "Kb" and "@a" in all the others.
        cells.resize(count > 0 ? count : rows, cells.back());
        fs::create_directories(root / "hints");
        Engine::WriteFileAtomically(root / kTable, HintTable(cells));
    };
    const std::vector<Fault> faults = {
        {"a missing sound key",
         [](const fs::path& root) {
             EditJson(root / "audio/clips.json", [](Json& clips) { clips["universalSounds"].erase("Victory"); });
         },
         "audio/clips.json: universalSounds.Victory: has no clip"},
        {"a missing item effect",
         [](const fs::path& root) {
             EditJson(root / "race/visual_configuration.json",
                      [](Json& file) { EraseNamed(file["VisualConfiguration"]["itemEffects"], "Flail"); });
         },
         "race/visual_configuration.json: itemEffects.Flail: is missing"},
        {"a missing picture", [](const fs::path& root) { fs::remove(root / "pictures/cars/razorback.png"); },
         "CarConfigs/01_razorback.json: sprite: names no picture"},
        {"a table far shorter than its road", [&](const fs::path& root) { writeTable(root, {"Ca"}, rows / 2); },
         std::string(kTable) + ": rows: are " + std::to_string(rows / 2) + " for a road"},
        {"a hint outside the alphabet",
         [&](const fs::path& root) {
             // The bad cell has index 2 in this list, and the message counts rows from 1.
             writeTable(root, {"Ca", "Ca", "Ga", "Ca"});
         },
         std::string(kTable) + ": row 3: holds \"Ga\", which is no hint"},
        {"a table that has hardly been learned",
         [&](const fs::path& root) {
             writeTable(root, {"Kb", "@a"});
         },
         std::string(kTable) + ": rows: have hints in only 1 of"},
        {"one good table, and the others missing",
         [&](const fs::path& root) {
             // Leaves the good table as the only one, so that the check must report another as
             // missing, yet say nothing that starts with kTable.
             fs::remove_all(root / "hints");
             writeTable(root, {"Ca"});
         },
         "hints/Track_TRACK_SPACEYAM_Car_GenericBooster.txt: is missing", kTable},
        {"a road that changed after its ghosts were recorded",
         [](const fs::path& root) {
             ReplaceText(root / "Tracks/FreewayFever.json", R"("ArcLength": 326})", R"("ArcLength": 386})");
         },
         "backend/ghosts/TRACK_FREEWAYFEVER.json: ghosts[0].ghost: no longer fits the road"},
        {"a road whose length the backend no longer shares",
         [](const fs::path& root) {
             // The same edit as in the case before, because one longer arc causes two problems.
             // The arc grows by 60 but the expected length only by 46, from 2171 to 2217, so such
             // figures cannot simply be added up.
             ReplaceText(root / "Tracks/FreewayFever.json", R"("ArcLength": 326})", R"("ArcLength": 386})");
         },
         "backend/tracks.json: TRACK_FREEWAYFEVER.lapLength: is 2171, but the game's figure is 2217"},
        {"a car whose top speed the backend no longer shares",
         [](const fs::path& root) {
             ReplaceText(root / "CarConfigs/09_skyrocket.json", "[179, -0.15]", "[199, -0.15]");
         },
         "backend/cars.json: CAR_SKYROCKET.topSpeedMph: is 179, but the game's figure is 199"},
        {"a row of tokens that moved along the road",
         [](const fs::path& root) {
             // The tokens move 50 back, but the expected line quotes the positions that the
             // backend still has, from 150 on.
             ReplaceText(root / "Tracks/CoinCoast.json", R"("From": 150, "To": 250)", R"("From": 100, "To": 200)");
         },
         "backend/tracks.json: TRACK_COINCOAST.tokens: are at 150, 166, 183,"},
        {"a ramp made steeper",
         [](const fs::path& root) {
             ReplaceText(root / "Tracks/CanyonLeap.json", R"("PitchAngle": 18, "Preset": "takeoff")",
                         R"("PitchAngle": 25, "Preset": "takeoff")");
         },
         R"(backend/tracks.json: TRACK_CANYONLEAP.ramp: is {"from": 593, "lip": 624, "pitch": 17.4)"},
        {"a road that serves ghosts without seeds",
         [](const fs::path& root) { fs::remove(root / "backend/ghosts/TRACK_SUNFRANCISCO.json"); },
         "backend/ghosts/TRACK_SUNFRANCISCO.json: ghosts: is missing"},
        {"a car without its body",
         [](const fs::path& root) {
             ReplaceText(root / "CarConfigs/01_razorback.json", R"("cars/razorback")", R"("cars/nobody")");
         },
         "CarConfigs/01_razorback.json: modelTemplate: there is no asset \"cars/nobody\""},
        {"a car whose other coat is gone", [](const fs::path& root) { fs::remove(root / "cars/pipsqueak_lemon.json"); },
         "CarConfigs/02_pipsqueak.json: paintTemplates[1]: there is no asset \"cars/pipsqueak_lemon\""},
        {"a screen that nests a prefab that is gone",
         [](const fs::path& root) { fs::remove(root / "screens/menu/race_banner.json"); },
         "screens/home.json: children[0]/RaceButton.prefab: there is no prefab \"screens/menu/race_banner\""},
        {"an unknown field of the backend",
         [](const fs::path& root) { EditJson(root / "backend/constants.json", [](Json& file) { file["bogus"] = 1; }); },
         "backend/constants.json"},
    };
    for (const Fault& fault : faults) {
        // The checks below are the same lines for each fault, so a failure needs the name to tell
        // which one it was.
        SCOPED_TRACE(fault.Name);
        const Testing::TempFolder folder;
        const fs::path root = folder / "assets";
        // A fresh copy for each fault keeps them from adding up, and leaves the shipped files as
        // they are.
        fs::copy(kRoot, root, fs::copy_options::recursive);
        fault.Break(root);
        const AssetProblems problems = CheckAssets(root);
        // Other problems may appear beside the expected one, since one edit can upset several
        // files.
        EXPECT_THAT(problems.Lines, Contains(HasSubstr(fault.Expected)));
        // Each line starts with an empty prefix, so without this test the cases that set none
        // would fail.
        if (!fault.Unexpected.empty()) {
            EXPECT_THAT(problems.Lines, Not(Contains(StartsWith(fault.Unexpected))));
        }
    }
}

}  // namespace
}  // namespace Brimvale::Tool
