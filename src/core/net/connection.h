#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/event.h"

// The seam for racing other players in real time. The game runs without connections, and has no transport for them.
namespace Brimvale {

/// A real-time connection that carries messages of bytes.
class IConnection {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IConnection() = default;

    virtual void Send(const Bytes& data) = 0;
    virtual void Disconnect() = 0;

    /// Raised once per message, possibly on the transport's own thread.
    Engine::Event<const Bytes&> OnReceive;
};

class IClientConnection {
public:
    virtual ~IClientConnection() = default;

    virtual void Connect(const std::string& url) = 0;
};

/// The accepting side.
class IServerConnection {
public:
    virtual ~IServerConnection() = default;

    Engine::Event<IConnection&> OnOpen;   ///< A player has connected.
    Engine::Event<IConnection&> OnClose;  ///< A player has left.
};

}  // namespace Brimvale
