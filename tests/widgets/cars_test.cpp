/*
 * Drives the car collection, the car inspector and the level-up popup of a running game, and
 * compares the texts they show. The collection test edits the client's account first and then
 * opens the screen, so that the cards come up with those copies. The inspector and popup tests
 * leave the game's constants alone: they change a copy, give it to a level manager of their own,
 * and apply the result to the widget found in the scene.
 */
#include "services/level_up/car_level_up_manager.h"
#include "widgets/cars/car_info_entry.h"
#include "widgets/cars/vehicle_level_up_popup.h"
#include "widgets/cars/vehicle_looksie_dialog.h"
#include "widgets/menu_fixture.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class CarsTest : public MenuTest {
protected:
    /// The game's constants, with this path and these specs for the Razorback. Further levels give nothing.
    GlobalGameConstants ConstantsWith(std::vector<std::string> levels, std::vector<std::string> specs) const {
        while (levels.size() <= 10) levels.push_back(std::to_string(levels.size()) + " =");
        // The list now has at least 11 entries: "FinalResult" at index 0 and levels 1 to 10 at
        // their own index. A test that passes two entries gets "2 =" to "10 =" added. The
        // constants are copied so that the new configuration does not reach the running game.
        GlobalGameConstants constants = *TheGame().GameConstants;
        CloudConfiguration configuration;
        configuration.CarLevelUps = {{"Path", std::move(levels)}};
        configuration.CarBackendConfigurations = {{"CAR_RAZORBACK", "Path", std::move(specs)}};
        constants.GlobalConfiguration = std::make_shared<CloudConfiguration>(configuration);
        return constants;
    }

    // Fills the dialog found in the scene and returns its object. A second call fills the first
    // dialog found again, so read the texts of one car before inspecting the next.
    const Engine::GameObject& Inspect(const GlobalGameConstants& constants, const std::string& car, int copies) {
        CarLevelUpManager manager([&] { return &constants; }, TheGame().Logger());
        auto& inspector = Find<VehicleLooksieDialog>();
        inspector.ApplyCarInfo(constants, manager, CarInfoEntry::CreateEntry(constants, car, copies));
        return inspector.Object();
    }
};

TEST_F(CarsTest, TheCollectionSortsOwnedCarsFirstAndKeepsItsCards) {
    Account().VirtualGoods = {{"CAR_RAZORBACK", 8}, {"CAR_TEATIME", 1}, {"CAR_UNKNOWN", 3}, {"TRACK_MOONSHOT", 1}};
    Open(&MainMenuState::CollectionScreenAction);
    const Engine::GameObject& cards = *MenuManager::Instance()->collectionScreenCarListContainer;
    // Reads the children anew at each call, so it follows a change of order. With fewer than four
    // cards, resize would add empty names.
    const auto firstFour = [&] {
        auto names = ChildNames(cards);
        names.resize(4);
        return names;
    };
    EXPECT_EQ(cards.Children().size(), 11u);
    EXPECT_THAT(firstFour(), ElementsAre("CAR_TEATIME", "CAR_RAZORBACK", "CAR_UNKNOWN", "CAR_STARFALL"));
    const ObjectRef razorback = cards.Find("CAR_RAZORBACK");
    EXPECT_EQ(TextOf(*razorback), "1|/|7|Razorback|Level|3");

    // The new order follows the copies downwards, 8, 3 and 1, with a car that is not owned still
    // behind them. The reference taken before the tap must stay valid: sorting moves the cards and
    // does not rebuild them.
    Play("tap Sort\nwait 0.1");
    EXPECT_THAT(firstFour(), ElementsAre("CAR_RAZORBACK", "CAR_UNKNOWN", "CAR_TEATIME", "CAR_STARFALL"));
    EXPECT_TRUE(razorback);
    Open(&MainMenuState::HomeScreenAction);
    EXPECT_TRUE(cards.Children().empty());
}

TEST_F(CarsTest, TheInspectorFindsAGadgetOfTheTopLevelAndGivesAGadgetSpecNoBonus) {
    // These are already 11 entries, so ConstantsWith adds none. Gadget2 comes only at level 10,
    // which catches a search that stops one level short.
    std::vector<std::string> levels = {"FinalResult = Speed +4%", "1 = Gadget1 +Enabled", "2 = Speed +4%"};
    for (int level = 3; level < 10; ++level) levels.push_back(std::to_string(level) + " =");
    levels.emplace_back("10 = Gadget2 +Enabled");
    const auto constants = ConstantsWith(levels, {"Speed = 4", "Gadget1 = 2"});

    const Engine::GameObject& inspector = Inspect(constants, "CAR_RAZORBACK", 3);
    EXPECT_EQ(TextOf(Below(inspector, "Specs")), "Top speed|+4%|First gadget");
    EXPECT_EQ(TextOf(Below(inspector, "Gadgets")), "Boost|Missile|LOCKED, unlocks at level|10");
    EXPECT_EQ(TextOf(Below(Inspect(constants, "CAR_RAZORBACK", 9999), "Copies")), "Max level");
}

TEST_F(CarsTest, TheInspectorSkipsMalformedSpecsAndCopesWithMissingData) {
    auto constants = ConstantsWith({"FinalResult ="}, {"Speed = 4", "Handling=x", "Offroad=2=3"});
    EXPECT_EQ(TextOf(Below(Inspect(constants, "CAR_RAZORBACK", 1), "Specs")), "Top speed");
    Play("expect-error \"invalid BaselineSpecs value\"\nexpect-error \"invalid BaselineSpecs string\"\nwait 0.1");

    // From here on the constants have no configuration at all, and the car is one that the game
    // does not know.
    constants.GlobalConfiguration.reset();
    const Engine::GameObject& inspector = Inspect(constants, "CAR_UNKNOWN", 0);
    EXPECT_EQ(TextOf(Below(inspector, "Specs")) + TextOf(Below(inspector, "Gadgets")), "");
    EXPECT_THAT(TextOf(inspector), HasSubstr("Not owned|Power|-"));
}

TEST_F(CarsTest, ThePopupTellsWhatALevelGave) {
    const auto constants = ConstantsWith(
        {"FinalResult = Handling +2.7%, Speed +1%", "1 =", "2 = Gadget2 +Enabled, Speed +1%", "3 = Handling +2.7%"},
        {});
    CarLevelUpManager manager([&] { return &constants; }, TheGame().Logger());
    // The old level is one below the new, so popupFor(1) goes from 0 to 1 and is titled as a new
    // car, without an old level.
    const auto popupFor = [&](int level) {
        auto& popup = Find<VehicleLevelUpPopup>();
        popup.ApplyCarLevelUpInfo(manager, "CAR_RAZORBACK", level - 1, level);
        return TextOf(Below(popup.Object(), "Title")) + "|" + TextOf(Below(popup.Object(), "Gains"));
    };
    EXPECT_THAT(popupFor(1), MatchesRegex(R"(New Ride\|Level\|1\|Power\|1(07|08|09|10))"));
    EXPECT_THAT(popupFor(2), MatchesRegex(R"(Level Up\|Level\|1\|Level\|2\|Power\|1..\|11.\|Missile\|Unlocked!)"));
    // The bonus of 2.7% is cut to 2%, where rounding would give 3%.
    EXPECT_THAT(popupFor(3), testing::EndsWith("|Handling|Bonus|+2%"));
}

}  // namespace
}  // namespace Brimvale
