#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "core/util/text.h"
#include "engine/base/version.h"
#include "server/backend.h"
#include "server/http_server.h"

namespace {

void ParseAddress(const std::string& address, Server::HttpServer::Options& options) {
    const size_t colon = address.rfind(':');
    const auto port = Brimvale::Text::Parse<uint16_t>(address.substr(colon + 1));
    if (colon == std::string::npos || colon == 0 || !port) {
        throw std::invalid_argument("The address to listen on must look like HOST:PORT.");
    }
    options.Host = address.substr(0, colon);
    std::erase_if(options.Host, [](char c) { return c == '[' || c == ']'; });
    options.Port = *port;
}

/// The limits that the backend keeps on what players send; docs/backend.md explains each.
void AddRuleOptions(CLI::App& app, Server::BackendOptions& rules) {
    const auto add = [&](const char* name, auto& value, const char* help) {
        app.add_option(name, value, help)->capture_default_str()->check(CLI::NonNegativeNumber)->group("Limits");
    };
    add("--session-idle-seconds", rules.SessionIdleSeconds, "A session unused this long ends");
    add("--new-accounts-per-address", rules.NewAccountsPerAddress,
        "New players that one address may make within the window; 0 for no limit");
    add("--new-account-window-seconds", rules.NewAccountWindowSeconds, "The window of that limit");
    add("--remembered-addresses", rules.RememberedAddresses, "Addresses remembered for that limit");
    add("--error-log-bytes", rules.ErrorLogBytes, "Of one stored error log");
    add("--error-log-bytes-per-player", rules.ErrorLogBytesPerPlayer, "Of one player's error logs");
    add("--error-log-bytes-in-all", rules.ErrorLogBytesInAll, "Of all error logs");
    add("--race-time-tolerance-ms", rules.RaceTimeToleranceMs,
        "More race time than has passed since a race's start that a result may claim");
    add("--speed-headroom", rules.SpeedHeadroom, "Over the fastest car's top speed, for a race's average");
    add("--ghost-time-tolerance-ms", rules.GhostTimeToleranceMs, "How far a ghost's time may stray from its record");
}

void Serve(const std::filesystem::path& database, const Server::HttpServer::Options& options,
           const Server::BackendOptions& rules) {
    // Blocked before any thread starts, so that these signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Server::Backend backend(Server::Configuration::Load(Server::Configuration::DefaultFolder()),
                            std::filesystem::absolute(database), Engine::Clock(), Engine::Random::Shared().Fork(),
                            rules);
    const Server::HttpServer server(backend, options);
    std::cout << "Listening on " << server.Url() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string database;
    std::string address = "127.0.0.1:8470";
    Server::HttpServer::Options options;
    Server::BackendOptions rules;

    CLI::App app("Serves the backend of Vexel, so that several players share ghosts and a leaderboard.",
                 "vexel-server");
    app.set_version_flag("--version", "vexel-server " + Engine::ApplicationVersion());
    app.add_option("--db", database, "The database; made when missing, with its store.key beside it")
        ->required()
        ->type_name("FILE");
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
        ->capture_default_str()
        ->type_name("HOST:PORT");
    auto* certificate =
        app.add_option("--cert", options.Certificate, "A PEM certificate, for HTTPS")->type_name("FILE");
    auto* key =
        app.add_option("--key", options.PrivateKey, "Its PEM private key")->type_name("FILE")->needs(certificate);
    certificate->needs(key);
    AddRuleOptions(app, rules);
    CLI11_PARSE(app, argc, argv);

    ParseAddress(address, options);
    Serve(database, options, rules);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
