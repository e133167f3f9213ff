#pragma once

// Everything that the source file of a widget or screen needs of the engine. Headers include ui_types.h instead.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "widgets/common/ui_types.h"
