/*
 * Runs the backend as a standalone server process. The command line fills the database path, the
 * listen address, the HTTP server's options and the backend's rules; main then turns the address
 * into a host and port and hands the rest to Serve. Serve prepares the process, opens the server
 * before the backend, and sleeps until a signal asks it to drain and return. Failures travel as
 * exceptions to main, which prints the message and returns 1. The file mask must be set before the
 * backend opens its files.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>

#include "app/option_checks.h"
#include "core/util/text.h"
#include "engine/base/version.h"
#include "server/backend.h"
#include "server/http_server.h"
#include "server/operator_log.h"

namespace {

// Splits at the last colon, because an IPv6 host has colons of its own: "[::1]:8470" gives port
// 8470 and the host "[::1]", stored as "::1" once the brackets are gone. Refused text leaves the
// options untouched.
void ParseAddress(const std::string& address, Server::HttpServer::Options& options) {
    const size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole text is parsed as a port; the test
    // below then refuses it before anything is stored.
    const auto port = Brimvale::Text::Parse<uint16_t>(address.substr(colon + 1));
    if (colon == std::string::npos || colon == 0 || !port) {
        throw std::invalid_argument("The address to listen on must look like HOST:PORT.");
    }
    options.Host = address.substr(0, colon);
    std::erase_if(options.Host, [](char c) { return c == '[' || c == ']'; });
    options.Port = *port;
}

/// The database holds every player's credential, so its files, and the store key, are for the owner's eyes only.
void KeepPrivate(const std::filesystem::path& database) {
    // The mask holds for the whole process and for files made from now on: one asked for with mode
    // 0666 comes out as 0600. It does nothing for files that already exist, which is why the loop
    // below is needed too.
    umask(S_IRWXG | S_IRWXO);
    const std::filesystem::path folder = std::filesystem::absolute(database).parent_path();
    // The "-wal" and "-shm" files are those that SQLite keeps beside a database, and they can hold
    // the same rows. A file that is missing, as on a first start, is passed over.
    for (const std::filesystem::path& file :
         {database, std::filesystem::path(database.string() + "-wal"),
          std::filesystem::path(database.string() + "-shm"), folder / Server::Backend::kStoreKeyFile}) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored))
            std::filesystem::permissions(file, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                         std::filesystem::perm_options::remove, ignored);
    }
}

/// Each open connection takes a descriptor, and the usual soft limit is lower than the connections allowed.
void AllowManyConnections() {
    rlimit limit{};
    // Raising the soft limit up to the hard one needs no privilege: 1024 of 4096 becomes 4096. If
    // either call fails, the old limit stays and the start goes on.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// The limits that the backend keeps on what players send; docs/backend.md explains each. Each has a largest value far
/// beyond any sensible one, so that no sum or product of it with a time or a count can overflow.
void AddRuleOptions(CLI::App& app, Server::BackendOptions& rules) {
    constexpr double kMostSeconds = 10.0 * 365 * 24 * 3600;
    // One year is 31,536,000,000 ms, which does not fit in 32 bits, and neither does kMostBytes. A
    // rule's type must be able to hold its largest value, because converting an out-of-range
    // double to an integer is undefined.
    constexpr double kMostToleranceMs = 365.0 * 24 * 3600 * 1000;
    constexpr double kMostCount = 1e9;
    constexpr double kMostBytes = double(int64_t{1} << 40);
    constexpr double kMostHeadroom = 100;
    // The checks take their number type from the field itself, so a rule's type is stated only
    // where it is declared. CLI11 keeps a reference to the field and writes it during parsing, so
    // the rules must outlive the parse. Both ends of the range are allowed.
    const auto add = [&](const char* name, auto& value, double most, const char* help) {
        using Number = std::remove_reference_t<decltype(value)>;
        app.add_option(name, value, help)
            ->capture_default_str()
            ->check(Brimvale::Representable<Number>())
            ->check(CLI::Range(Number{0}, static_cast<Number>(most)))
            ->group("Limits");
    };
    add("--session-idle-seconds", rules.SessionIdleSeconds, kMostSeconds, "A session unused this long ends");
    add("--new-accounts-per-address", rules.NewAccountsPerAddress, kMostCount,
        "New players that one address may make within the window; 0 for no limit");
    add("--new-account-window-seconds", rules.NewAccountWindowSeconds, kMostSeconds, "The window of that limit");
    add("--remembered-addresses", rules.RememberedAddresses, kMostCount, "Addresses remembered for that limit");
    add("--error-log-bytes", rules.ErrorLogBytes, kMostBytes, "Of one stored error log");
    add("--error-log-bytes-per-player", rules.ErrorLogBytesPerPlayer, kMostBytes, "Of one player's error logs");
    add("--error-log-bytes-in-all", rules.ErrorLogBytesInAll, kMostBytes, "Of all error logs");
    add("--race-time-tolerance-ms", rules.RaceTimeToleranceMs, kMostToleranceMs,
        "More race time than has passed since a race's start that a result may claim");
    add("--reach-headroom", rules.ReachHeadroom, kMostHeadroom,
        "Over the fastest car's top speed, for the average along the road from the start");
    add("--speed-headroom", rules.SpeedHeadroom, kMostHeadroom,
        "Over the fastest car's top speed, for a take-off or a ghost's stretch");
    add("--ghost-time-tolerance-ms", rules.GhostTimeToleranceMs, kMostToleranceMs,
        "How far a ghost's time may stray from its record");
}

/// A database is made where it is missing, but never a folder for it: a mistyped one would quietly start afresh.
void RequireDatabaseFolder(const std::filesystem::path& database) {
    const std::filesystem::path folder = std::filesystem::absolute(database).parent_path();
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure))
        throw std::runtime_error(fmt::format("The folder {} of the database does not exist.", folder.string()));
}

// Compares text and resolves no name. It expects the host as ParseAddress leaves it, so "::1" has
// no brackets. The answer decides only whether ReportStart warns.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

void ReportStart(const Server::HttpServer& server, const std::filesystem::path& database,
                 const Server::HttpServer::Options& options) {
    // The certificate alone is enough to tell, because main makes --cert and --key require each
    // other.
    const bool secure = !options.Certificate.empty();
    Server::OperatorLog::Info(fmt::format("Listening on {}, database {}, over {}", server.Url(),
                                          std::filesystem::absolute(database).string(),
                                          secure ? "HTTPS with the certificate " + options.Certificate : "plain HTTP"));
    if (!secure && !IsLoopback(options.Host)) {
        Server::OperatorLog::Warning(
            "Plain HTTP on an address other than loopback: each player's device ID, which is their password, crosses "
            "the network in the clear, and the game refuses such a server. Give --cert and --key, or listen on "
            "loopback behind a reverse proxy that speaks HTTPS.");
    }
    if (!options.TrustedProxy.empty())
        Server::OperatorLog::Info("Trusting X-Forwarded-For from " + options.TrustedProxy);
}

void Serve(const std::filesystem::path& database, const Server::HttpServer::Options& options,
           const Server::BackendOptions& rules) {
    // Blocked before any thread starts, so that these signals reach only the wait below. A hang-up drains as a stop
    // does, for a server started from a terminal that closes.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    // Threads started later inherit this mask. Blocking is also what sigwait requires: a stop that
    // arrives during the start stays pending and is taken up there, instead of ending the process
    // halfway.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the client has closed then fails with an error for that
    // connection, where the default action would end the whole process.
    signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();

    // The port and the certificate first, so that a server that cannot start leaves no files behind.
    RequireDatabaseFolder(database);
    Server::HttpServer server(options);
    // Comes before the backend is built, so that a database made by it already falls under the
    // mask.
    KeepPrivate(database);
    Server::Backend backend(Server::Configuration::Load(Server::Configuration::DefaultFolder()),
                            std::filesystem::absolute(database), Engine::Clock(), Engine::Random::Shared().Fork(),
                            rules);
    server.Serve(backend);
    ReportStart(server, database, options);
    // Flushed at once, because standard output is buffered when it goes to a pipe, and a program
    // waiting there for the address would not see the line.
    std::cout << "Listening on " << server.Url() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
    // The name comes without its prefix, so SIGTERM reads "TERM". For a number it does not know
    // the function returns null, which must not reach the formatter.
    Server::OperatorLog::Info(
        fmt::format("Stopping on {}", sigabbrev_np(received) ? sigabbrev_np(received) : "a signal"));
    // Must happen before this function returns: locals are destroyed in reverse order, so the
    // backend goes before the server that was given it.
    server.Drain();
    Server::OperatorLog::Info("Stopped");
}

/// Every limit of the server is a setting; the defaults suit a public address.
void AddLimits(CLI::App& app, Server::HttpServer::Options& options) {
    // The option is given in seconds but stored in whole milliseconds: 2.5 becomes 2500, and the
    // smallest allowed value, 0.001, becomes 1, so rounding cannot yield 0. The stored callback
    // refers to the option's field, which must outlive the parse. CLI11 cannot read a default
    // through a callback, so the help text gets it explicitly, converted back to seconds.
    const auto milliseconds = [&app](const char* name, std::chrono::milliseconds& value, const char* meaning) {
        app.add_option_function<double>(
               name, [&value](double seconds) { value = std::chrono::milliseconds(std::llround(seconds * 1000)); },
               meaning)
            ->default_str(fmt::format("{}", value.count() / 1000.0))
            ->check(Brimvale::Representable<double>())
            ->check(CLI::Range(0.001, 86400.0))
            ->type_name("SECONDS");
    };
    milliseconds("--request-time", options.RequestTime,
                 "Time for a whole request (TLS handshake, header and body) before the connection is closed");
    milliseconds("--drain-time", options.DrainTime, "Time for the requests under way to be answered at a stop");
    app.add_option("--max-connections", options.MaxConnections, "Connections open at once in all")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--max-connections-per-address", options.MaxConnectionsPerAddress,
                   "Connections open at once from one client address")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--requests-per-second", options.RequestsPerSecond,
                   "Requests that one client address may make each second in the long run; more are answered 429")
        ->capture_default_str()
        ->check(Brimvale::Representable<double>())
        ->check(CLI::Range(1e-6, 1e6));
    app.add_option("--request-burst", options.RequestBurst, "Requests that one address may make at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--tracked-addresses", options.TrackedAddresses, "Client addresses whose request rate is kept")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--threads", options.Threads, "Threads that read and write connections")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
    app.add_option("--workers", options.Workers, "Threads that run the backend")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
}

/// A front end that speaks HTTPS for the server, and says in X-Forwarded-For for whom.
void AddProxyOption(CLI::App& app, Server::HttpServer::Options& options) {
    // An empty address means that there is no proxy, so an option given with an empty value is
    // refused and not taken for that.
    app.add_option("--trusted-proxy", options.TrustedProxy,
                   "The address of a reverse proxy in front of the server; the client's address is taken from its "
                   "X-Forwarded-For, and from nobody else's")
        ->type_name("ADDRESS")
        ->check(Brimvale::NotEmpty());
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
        ->type_name("FILE")
        ->check(Brimvale::NotEmpty());
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
        ->capture_default_str()
        ->type_name("HOST:PORT");
    // An empty certificate means plain HTTP, so an empty value, as from an unset shell variable,
    // is refused and does not turn HTTPS off.
    auto* certificate = app.add_option("--cert", options.Certificate, "A PEM certificate, for HTTPS")
                            ->type_name("FILE")
                            ->check(Brimvale::NotEmpty());
    auto* key = app.add_option("--key", options.PrivateKey, "Its PEM private key")
                    ->type_name("FILE")
                    ->check(Brimvale::NotEmpty())
                    ->needs(certificate);
    // Added afterwards because the key's option did not exist yet when the certificate's was made.
    // With both directions set, giving one without the other fails the parse.
    certificate->needs(key);
    AddLimits(app, options);
    AddProxyOption(app, options);
    AddRuleOptions(app, rules);
    // This macro holds a return of its own: bad options, --help and --version leave main here with
    // CLI11's exit code. Until it has run, the bound variables hold their defaults.
    CLI11_PARSE(app, argc, argv);
    Server::OperatorLog::SetSink(Server::OperatorLog::WriteToStandardError);

    ParseAddress(address, options);
    Serve(database, options, rules);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
