/*
 * Drives the program with random input: each step sends some touch, key, text or wheel input to
 * the current `Input`, and then the caller's callback lets some frames run. All choices come from
 * one seeded generator, so adding, removing or reordering a draw shifts the choices after it.
 * Touches use two finger numbers besides the mouse's, and a final release clears what the steps
 * left held.
 */
#include "engine/automation/monkey.h"

#include "engine/automation/screen_query.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

constexpr int kTappingFinger = 100;
constexpr int kRestingFinger = 101;  ///< Stays down over several steps, so that gestures overlap.

}  // namespace

void Monkey::Play(int steps) {
    for (int step = 0; step < steps; ++step) {
        Step();
        // Mostly hasty, and now and then patient enough for a countdown to pass.
        runFrames(random.Value() < 0.06f ? random.Range(30, 180) : random.Range(1, 6));
    }
    Input::Current().ReleaseEverything();
    runFrames(1);
}

void Monkey::Step() {
    Input& input = Input::Current();
    const auto key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Count)));
    // The upper bound is exclusive, as the indexing in `AnyControl` requires, so the values 10 to
    // 15, six in sixteen, tap a control.
    switch (random.Range(0, 16)) {
        case 0:
        case 1: return input.PressKey(key);
        case 2: return input.ReleaseKey(key);
        case 3: return input.TypeText(random.Value() < 0.5f ? "Wü{0}%s'" : "\xff🏁 ");
        case 4: return input.BeginTouch(kRestingFinger, random.Value() < 0.5f ? AnyControl() : AnyPoint());
        case 5: return input.MoveTouch(kRestingFinger, AnyPoint());
        case 6: return input.EndTouch(kRestingFinger);
        case 7: input.MoveTouch(Input::kMouseFinger, AnyPoint()); return input.TurnWheel(random.Range(-5.0f, 5.0f));
        case 8:
        case 9: return Tap(AnyPoint());
        default: return Tap(AnyControl());
    }
}

void Monkey::Tap(Vec2 point) {
    Input::Current().BeginTouch(kTappingFinger, point);
    runFrames(random.Range(0, 3));
    Input::Current().EndTouch(kTappingFinger);
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own because C++ leaves the evaluation order of such arguments
    // open, and the two draws could swap between compilers.
    const float x = random.Value();
    return Input::Current().ScreenSize * Vec2(x, random.Value());
}

Vec2 Monkey::AnyControl() {
    const std::vector<Vec2> controls = ScreenQuery::ReachableControls();
    return controls.empty() ? AnyPoint() : controls[random.Range(0, static_cast<int>(controls.size()))];
}

}  // namespace Engine
