/*
 * Answers questions about the screen from the items of the current display list. Each query asks
 * for the list anew, drops items that are too faint or have no visible area, and then compares
 * text or finds out what a touch at an item's centre would meet. Nothing is kept between calls, so
 * a point holds only for the screen as it was when found.
 */
#include "engine/automation/screen_query.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/display_list.h"
#include "engine/ui/label.h"

namespace Engine::ScreenQuery {
namespace {

using Ui::DisplayItem;
using Ui::DisplayList;

constexpr float kFaintestOpacity = 0.1f;

bool IsVisible(const DisplayItem& item) {
    return item.Parts.Opacity > kFaintestOpacity && !item.VisibleRect().IsEmpty();
}

std::string_view TextOf(const DisplayItem& item) {
    const auto* label = item.Object->GetComponent<Ui::Label>();
    return label && label->Enabled() && label->Tint.a > kFaintestOpacity ? label->Text() : std::string_view();
}

// The casts matter because `tolower` is undefined for most negative values, and bytes of non-ASCII
// text are negative where `char` is signed.
bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// For "Shop/Buy" the object must be named "Buy" and some ancestor, not necessarily its parent,
// must match "Shop". Without a slash, `npos + 1` wraps to 0 and the whole path is compared with
// the name.
bool MatchesPath(const GameObject* object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object->Name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    while ((object = object->Parent())) {
        if (MatchesPath(object, path.substr(0, slash))) return true;
    }
    return false;
}

/// What a touch in the middle of the item works, if that is the item itself or part of the same widget.
enum class Reach { Covered, Surface, Control };

// Only the centre is tested, so a widget with something else over its middle counts as covered
// even if its edges are free.
Reach ReachOf(const DisplayItem& item) {
    const DisplayItem* hit = DisplayList::Current().HitTest(item.VisibleRect().Center());
    if (!hit) return Reach::Surface;
    if (!item.Object->IsWithin(*hit->Object) && !hit->Object->IsWithin(*item.Object)) return Reach::Covered;
    return hit->Parts.Receiver && hit->Parts.Interactable ? Reach::Control : Reach::Covered;
}

}  // namespace

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(DisplayList::Current().Build(), [&](const DisplayItem& item) {
        // `search` yields an empty range for an empty text as well as for one that is not found,
        // so an empty text never counts as shown.
        return IsVisible(item) && !std::ranges::search(TextOf(item), text, SameLetter).empty();
    });
}

std::optional<Vec2> FindTouchPoint(std::string_view target) {
    // The first bare surface is only a fallback, since a later item that matches may turn out to
    // be a control.
    std::optional<Vec2> surface;
    for (const DisplayItem& item : DisplayList::Current().Build()) {
        const bool named = MatchesPath(item.Object, target);
        if (!IsVisible(item) || !(named || std::ranges::equal(TextOf(item), target, SameLetter))) continue;
        const Reach reach = ReachOf(item);
        if (reach == Reach::Control) return item.VisibleRect().Center();
        // Some components read the touches themselves. Those are found by name only.
        if (reach == Reach::Surface && named && !surface) surface = item.VisibleRect().Center();
    }
    return surface;
}

std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const DisplayItem& item : DisplayList::Current().Build()) {
        if (item.Parts.Receiver && IsVisible(item) && ReachOf(item) == Reach::Control) {
            points.push_back(item.VisibleRect().Center());
        }
    }
    return points;
}

void Dump(std::ostream& output) {
    for (const DisplayItem& item : DisplayList::Current().Build()) {
        if (!IsVisible(item)) continue;
        const Rect rect = item.VisibleRect();
        const std::string place = fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", item.Object->Path(), rect.Min.x,
                                              rect.Min.y, rect.Width(), rect.Height());
        if (item.Parts.Receiver) {
            output << "control " << place << (ReachOf(item) == Reach::Control ? "" : " (out of reach)") << '\n';
        }
        if (!TextOf(item).empty()) output << "label \"" << TextOf(item) << "\" " << place << '\n';
    }
}

}  // namespace Engine::ScreenQuery
