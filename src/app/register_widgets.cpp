/*
 * Registers the menu and widget component types with the engine's shared registry, in one function
 * that takes no arguments and returns nothing. The types are passed as template arguments, so the
 * set is fixed when the program is built. The groups follow the folders that the headers come
 * from. A new widget needs two edits that belong together: its include at the top and its name in
 * one of the lists.
 */
#include "app/register_widgets.h"

#include "engine/scene/component_registry.h"
#include "menus/hub/menu_manager.h"
#include "widgets/cars/car_spec_bar.h"
#include "widgets/cars/collection_car_info.h"
#include "widgets/cars/vehicle_level_up_popup.h"
#include "widgets/cars/vehicle_looksie_dialog.h"
#include "widgets/chests/reward_chest_items.h"
#include "widgets/chests/reward_chest_opening_screen.h"
#include "widgets/chests/reward_chest_unlock_confirm_dialog.h"
#include "widgets/chests/reward_chest_visual_image_configuration.h"
#include "widgets/chests/timed_reward_chest_slot.h"
#include "widgets/common/animator_parameters.h"
#include "widgets/common/graphicless_graphic.h"
#include "widgets/common/match_grid_size.h"
#include "widgets/common/move_to_match.h"
#include "widgets/common/progress_display.h"
#include "widgets/common/ready_when_settled.h"
#include "widgets/common/scroll_rect_controls.h"
#include "widgets/common/touch_button.h"
#include "widgets/common/ui_animator_optimizer.h"
#include "widgets/dialogs/generic_dialog.h"
#include "widgets/dialogs/network_problem_dialog.h"
#include "widgets/dialogs/not_enough_currency_dialog.h"
#include "widgets/dialogs/options_screen.h"
#include "widgets/dialogs/player_support_request_dialog.h"
#include "widgets/home/home_menu_button.h"
#include "widgets/home/home_screen_news.h"
#include "widgets/home/home_track_button.h"
#include "widgets/results/battle_result_screen.h"
#include "widgets/results/rank_info_display.h"
#include "widgets/results/visual_leaderboard.h"
#include "widgets/reward_cards/reward_card_display.h"
#include "widgets/reward_cards/reward_card_task_display.h"
#include "widgets/reward_cards/reward_cards_display.h"
#include "widgets/shop/energy_ui_element.h"
#include "widgets/shop/insufficient_funds_dialog.h"
#include "widgets/shop/purchase_confirmation_dialog.h"
#include "widgets/shop/shop_configuration.h"
#include "widgets/shop/shop_screen.h"
#include "widgets/shop/virtual_good_display.h"
#include "widgets/shop/virtual_goods_display.h"
#include "widgets/shop/visual_shop_item.h"

namespace Brimvale {

void RegisterWidgetComponents() {
    // Bound as a reference, so that every call below adds to the one shared registry that other
    // code can reach, not to a local object.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    registry.Add<MenuManager>();
    registry.Add<CarSpecBar, CollectionCarInfo, VehicleLevelUpPopup, VehicleLooksieDialog>();
    // RewardChestCarInfo and RewardChestCurrencyInfo have no header of their own name among the
    // includes, so a search by file name does not find them. An include whose name matches no type
    // here may still be needed.
    registry.Add<RewardChestCarInfo, RewardChestCurrencyInfo, RewardChestOpeningScreen, RewardChestUnlockConfirmDialog,
                 RewardChestVisualImageConfiguration, TimedRewardChestSlot>();
    // The two progress displays live in the nested namespace Utils and must be qualified, because
    // this function stands in Brimvale itself.
    registry
        .Add<AnimatorParameters, GraphiclessGraphic, MatchGridSize, MoveToMatch, Utils::HorizontalFillProgressDisplay,
             Utils::ImageProgressDisplay, ReadyWhenSettled, ScrollRectControls, TouchButton, UIAnimatorOptimizer>();
    registry
        .Add<GenericDialog, NetworkProblemDialog, NotEnoughCurrencyDialog, OptionsScreen, PlayerSupportRequestDialog>();
    registry.Add<HomeMenuButton, HomeScreenNews, HomeTrackButton>();
    registry.Add<BattleResultScreen, RankInfoDisplay, VisualLeaderboard>();
    registry.Add<RewardCardDisplay, RewardCardTaskDisplay, RewardCardsDisplay>();
    registry.Add<EnergyUIElement, InsufficientFundsDialog, PurchaseConfirmationDialog, ShopConfiguration, ShopScreen,
                 VirtualGoodDisplay, RealMoneyDisplay, VirtualGoodsDisplay, VisualShopItem>();
}

}  // namespace Brimvale
