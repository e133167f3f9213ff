#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/json.h"

namespace Testing {

struct HttpReply {
    int Status = 0;
    std::string Head;  ///< The status line and the header lines, as sent.
    std::string Body;
};

/// Speaks to a served backend from a loopback address of its choice, so that 127.0.0.2 stands for another player.
/// Each request has a connection of its own, as the game's own client does. Certificates are not checked.
class LoopbackClient {
public:
    LoopbackClient(std::string url, std::string fromAddress);

    /// Throws when no whole answer comes within the time.
    HttpReply Post(const std::string& body, const std::string& contentType = "application/json",
                   std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    /// Sends the bytes as they are, ends the sending side, and gives everything that comes back until the server
    /// closes. Over TLS the sending side stays open.
    std::string SendRaw(const std::string& bytes, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    /// Posts one backend request and gives its answer, error answers included.
    Engine::Json Ask(const std::string& request, const std::string& session = {},
                     const Engine::Json& data = Engine::Json::object(),
                     std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    /// Signs in a new device and gives its session.
    std::string SignIn(const std::string& deviceId, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    const std::string& Address() const { return from; }

private:
    std::string host;
    std::string port;
    bool secure = false;
    std::string from;
};

/// Connections that say nothing, and connections that send a request's header lines one every two seconds, spread
/// over many loopback addresses, for as long as it lives. A connection that the server closes is opened again.
class Siege {
public:
    Siege(const std::string& url, int silent, int trickling, int addresses);
    ~Siege();

    /// Connections open at the moment, of those above.
    int Open() const;
    /// Connections made so far, reopened ones included.
    int Opened() const;

private:
    struct Crowd;
    std::unique_ptr<Crowd> crowd;
    std::thread runner;
};

}  // namespace Testing
