#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Shows a web page or starts a mail in the user's own program. No shell is involved, and anything but an
/// http, https or mailto link is refused with a warning.
void OpenUrl(const std::string& url);

/// Receives the accepted links instead of the system while it lives.
class ScopedUrlHandler {
public:
    using Handler = std::function<void(const std::string& url)>;

    explicit ScopedUrlHandler(Handler handler);
    ~ScopedUrlHandler();
    ScopedUrlHandler(const ScopedUrlHandler&) = delete;
    ScopedUrlHandler& operator=(const ScopedUrlHandler&) = delete;

private:
    Handler previous;
};

}  // namespace Engine
