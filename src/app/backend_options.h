#pragma once

#include <CLI/CLI.hpp>

#include "app/game_host.h"
#include "app/option_checks.h"

namespace Brimvale {

/// Where a served backend is, and what its certificate is checked against. Without either, the server that the data
/// folder was last used with is used again.
inline void AddBackendOptions(CLI::App& app, GameHostOptions& options) {
    CLI::Option* backend =
        app.add_option("--backend", options.BackendUrl,
                       "Play on a vexel-server instead of offline; later starts use it again until --offline")
            ->type_name("URL")
            ->check(NotEmpty());
    app.add_flag("--offline", options.Offline, "Play offline, where the data folder was last used with a server")
        ->excludes(backend);
    app.add_option("--ca-file", options.TrustedCertificates,
                   "Trust the server's certificate if it is signed by one in this PEM file, such as a club's own")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->check(HoldsPemCertificate())
        ->type_name("FILE")
        ->needs(backend);
}

}  // namespace Brimvale
