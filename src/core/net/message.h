#pragma once

#include <cstdint>

#include "core/net/connection.h"

namespace Brimvale::Networking {

/// A message is a string of bytes of which the first tells its type.
struct Message {
    enum class MessageType : std::uint8_t { SyncTick, Ping, Pong, InputTick, GameplayTick };

    /// Throws for an empty message.
    static MessageType GetType(const IConnection::Bytes& msg) { return static_cast<MessageType>(msg.at(0)); }
};

}  // namespace Brimvale::Networking
