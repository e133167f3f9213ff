#pragma once

#include <CLI/CLI.hpp>

#include "core/util/text.h"
#include "engine/platform/application.h"

namespace Brimvale {

/// Adds `--size WxH` to a command line.
inline void AddWindowSizeOption(CLI::App& cli, Engine::ApplicationOptions& options) {
    const auto read = [&options](const std::string& text) {
        constexpr int kSmallestSide = 100;
        constexpr int kLargestSide = 8192;
        const auto sides = Text::Split(text, 'x');
        options.Width = Text::Parse<int>(sides.front()).value_or(0);
        options.Height = Text::Parse<int>(sides.back()).value_or(0);
        const auto [shorter, longer] = std::minmax(options.Width, options.Height);
        if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, with sides from 100 to 8192");
        }
    };
    cli.add_option_function<std::string>("--size", read, "The window's size in pixels (default: 1280x720)")
        ->type_name("WxH");
}

}  // namespace Brimvale
