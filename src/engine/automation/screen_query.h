#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

/// What a player can see and reach on the screen right now.
namespace Engine::ScreenQuery {

/// Whether a visible label contains the text, ignoring the case of ASCII letters.
bool ShowsText(std::string_view text);

/// The pixel at which a finger reaches the target; none if it is absent, covered, scrolled away or deaf.
/// The target is a label's whole text, or an object's name after any of its ancestors' ("Shop/Buy").
std::optional<Vec2> FindTouchPoint(std::string_view target);

/// One pixel on each control that a finger reaches.
std::vector<Vec2> ReachableControls();

/// Lists the visible labels and controls, one a line.
void Dump(std::ostream& output);

}  // namespace Engine::ScreenQuery
