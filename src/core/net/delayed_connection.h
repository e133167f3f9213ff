#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "core/net/connection.h"

namespace Brimvale {

/// Simulates latency by holding another connection's messages back for a number of ticks, keeping their order.
///
/// Send, Tick and Disconnect belong to one thread, on which OnReceive is raised too.
class DelayedConnection final : public IConnection {
public:
    DelayedConnection(IConnection& connection, int inBoundLatencyTicks, int outBoundLatencyTicks);

    void Send(const Bytes& data) override;
    /// Passes on everything that is still held, then closes the wrapped connection.
    void Disconnect() override;
    /// Call once per logic tick.
    void Tick();

private:
    struct DelayedPacket {
        int Tick;
        Bytes Data;
    };

    void SendPacketsUpTo(int lastTick);
    void DeliverPacketsUpTo(int lastTick);

    IConnection& connection;
    int inBoundLatencyTicks;
    int outBoundLatencyTicks;
    std::atomic<int> tick = 0;
    std::deque<DelayedPacket> inBoundPackets;
    std::deque<DelayedPacket> outBoundPackets;
    std::recursive_mutex mutex;  ///< Guards inBoundPackets. A listener may cause a further message to arrive.
    Engine::Subscription receiving;
};

}  // namespace Brimvale
