#pragma once

#include <string>

namespace Brimvale {

/// The backend that a start plays on, and what its certificate is checked against.
struct BackendChoice {
    std::string Url;  ///< Of a served backend; empty for the one embedded in the game.
    std::string TrustedCertificates;
    bool Remembered = false;  ///< Nothing was given, and this is the server that the data folder used last.
};

/// Chooses the backend from the options, or else the server that the data folder's settings name as used last, and
/// makes the stored user ID that backend's own. Every backend keeps its own account, so the settings keep a user ID
/// for each; a start on another backend sets the last one's aside and takes up its own, or none for a new player.
/// `offline` forgets the remembered server. The settings must be loaded.
BackendChoice ChooseBackend(const std::string& url, const std::string& trustedCertificates, bool offline);

}  // namespace Brimvale
