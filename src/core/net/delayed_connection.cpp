/*
 * Stamps each message with the tick at which it was handed in and releases it from the front of
 * its queue once that stamp is old enough. The receiving callback may run on another thread, so it
 * locks the inbound queue and `tick` is atomic.
 */
#include "core/net/delayed_connection.h"

namespace Brimvale {

DelayedConnection::DelayedConnection(IConnection& connection, int inBoundLatencyTicks, int outBoundLatencyTicks)
    : connection(connection), inBoundLatencyTicks(inBoundLatencyTicks), outBoundLatencyTicks(outBoundLatencyTicks) {
    receiving = connection.OnReceive.Subscribe([this](const Bytes& data) {
        const std::scoped_lock lock(mutex);
        inBoundPackets.push_back({tick, data});
    });
}

void DelayedConnection::Send(const Bytes& data) {
    outBoundPackets.push_back({tick, data});
}

void DelayedConnection::Disconnect() {
    // No stamp is later than the current tick, so this limit empties the queue whatever the
    // latency.
    SendPacketsUpTo(tick);
    DeliverPacketsUpTo(tick);
    connection.Disconnect();
}

void DelayedConnection::Tick() {
    // With an outbound latency of 3, a message queued at tick 10 is sent by the call that begins
    // at tick 13.
    SendPacketsUpTo(tick - outBoundLatencyTicks);
    DeliverPacketsUpTo(tick - inBoundLatencyTicks);
    ++tick;
}

void DelayedConnection::SendPacketsUpTo(int lastTick) {
    while (!outBoundPackets.empty() && outBoundPackets.front().Tick <= lastTick) {
        const Bytes data = std::move(outBoundPackets.front().Data);
        outBoundPackets.pop_front();
        connection.Send(data);
    }
}

void DelayedConnection::DeliverPacketsUpTo(int lastTick) {
    const std::scoped_lock lock(mutex);
    while (!inBoundPackets.empty() && inBoundPackets.front().Tick <= lastTick) {
        const Bytes data = std::move(inBoundPackets.front().Data);
        // Removed before listeners run, so a nested delivery can't raise it again.
        inBoundPackets.pop_front();
        OnReceive(data);
    }
}

}  // namespace Brimvale
