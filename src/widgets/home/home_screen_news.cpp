/*
 * Copies the news type, title and content from constants shared through the scene into three
 * labels, hiding the container of an empty text. SetGlobalConstants only stores the constants. A
 * panel picks them up when it is enabled or at its next periodic check, so panel and constants may
 * arrive in either order.
 */
#include "widgets/home/home_screen_news.h"

#include "core/global_game_constants.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

constexpr double kCheckPeriodSeconds = 1;

struct NewsSource {
    std::shared_ptr<const GlobalGameConstants> Constants;
};

void Apply(Engine::GameObject* container, Engine::Ui::Label* label, const std::string& text) {
    SetShown(container, !text.empty());
    SetText(label, text);
}

}  // namespace

void HomeScreenNews::Describe(Engine::Fields& f) {
    f("NewsTypeContainer", NewsTypeContainer);
    f("NewsTitleContainer", NewsTitleContainer);
    f("NewsContentContainer", NewsContentContainer);
    f("NewsTypeText", NewsTypeText);
    f("NewsTitleText", NewsTitleText);
    f("NewsContentText", NewsContentText);
}

void HomeScreenNews::SetGlobalConstants(std::shared_ptr<const GlobalGameConstants> constants) {
    Engine::Scene::Current().Shared<NewsSource>().Constants = std::move(constants);
}

// Nothing is compared here: once there are constants, each call applies all three texts again.
void HomeScreenNews::UpdateContentsIfChanged() {
    // Set before the early return, so a panel that finds no constants also waits a full period
    // before it looks again.
    lastUpdate = Engine::Time::Now();
    const auto& constants = Engine::Scene::Current().Shared<NewsSource>().Constants;
    if (!constants) return;
    Apply(NewsTypeContainer, NewsTypeText, constants->MainScreenNewsType);
    Apply(NewsTitleContainer, NewsTitleText, constants->MainScreenNewsTitle);
    Apply(NewsContentContainer, NewsContentText, constants->MainScreenNewsContent);
}

void HomeScreenNews::Update() {
    if (Engine::Time::Now() - lastUpdate >= kCheckPeriodSeconds) UpdateContentsIfChanged();
}

}  // namespace Brimvale
