/*
 * Checks a link, then hands it to the installed handler, or to SDL when there is none. Each
 * handler object keeps the one it displaced, so nested ones must be destroyed in reverse order of
 * creation.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};

ScopedUrlHandler::Handler replacement;

bool IsAcceptable(std::string_view url) {
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

void OpenUrl(const std::string& url) {
    if (!IsAcceptable(url)) return Log::Warning("Refused to open \"" + url + "\": it is not a web or mail link.");
    if (replacement) return replacement(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open " + url + ": " + SDL_GetError());
}

ScopedUrlHandler::ScopedUrlHandler(Handler handler) : previous(std::exchange(replacement, std::move(handler))) {}

ScopedUrlHandler::~ScopedUrlHandler() {
    replacement = std::move(previous);
}

}  // namespace Engine
