#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "core/util/text.h"
#include "engine/platform/application.h"

namespace Brimvale {

/// Adds `--size WxH` to a command line.
inline void AddWindowSizeOption(CLI::App& cli, Engine::ApplicationOptions& options) {
    const auto read = [&options](const std::string& text) {
        constexpr int kSmallestSide = 100;
        constexpr int kLargestSide = 8192;
        // Every frame is drawn into several buffers of this many pixels, and a screenshot copies it twice more; a
        // larger frame can take more memory than a program may have, where a failed allocation inside the driver
        // cannot be answered with a sentence. A 4K screen is drawn within 3 GB of address space.
        constexpr long kMostPixels = 3840L * 2160;
        const auto sides = Text::Split(text, 'x');
        options.Width = Text::Parse<int>(sides.front()).value_or(0);
        options.Height = Text::Parse<int>(sides.back()).value_or(0);
        const auto [shorter, longer] = std::minmax(options.Width, options.Height);
        if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, with sides from 100 to 8192");
        }
        if (long{options.Width} * options.Height > kMostPixels) {
            throw CLI::ValidationError("--size", fmt::format("{} has more pixels than the game can draw; the most is "
                                                             "{}, as 3840x2160 has",
                                                             text, kMostPixels));
        }
    };
    cli.add_option_function<std::string>("--size", read, "The window's size in pixels (default: 1280x720)")
        ->type_name("WxH");
}

}  // namespace Brimvale
