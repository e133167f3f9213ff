/*
 * Puts DelayedConnection in front of a recording Wire and counts ticks to see when bytes pass each
 * way.
 */
#include "core/net/delayed_connection.h"

#include <gmock/gmock.h>

namespace Brimvale {
namespace {

using Bytes = IConnection::Bytes;
using testing::ElementsAre;

struct Wire : IConnection {
    // Only the first byte is kept, so a message is one number here and must not be empty.
    void Send(const Bytes& data) override { Sent.push_back(data.at(0)); }
    void Disconnect() override { Closed = true; }

    Bytes Sent;
    bool Closed = false;
};

TEST(DelayedConnectionTest, HoldsEachDirectionForItsLatencyAndFlushesOnceAtDisconnect) {
    Wire wire;
    DelayedConnection delayed(wire, /*inBoundLatencyTicks=*/0, /*outBoundLatencyTicks=*/3);
    Bytes received;
    delayed.OnReceive.Add([&](const Bytes& data) { received.push_back(data.at(0)); });

    delayed.Send({1});
    wire.OnReceive({7});
    delayed.Tick();
    EXPECT_THAT(received, ElementsAre(7));
    delayed.Send({2});
    delayed.Tick();
    delayed.Tick();
    // Three ticks have passed since the 1 was sent; it leaves on the fourth.
    EXPECT_TRUE(wire.Sent.empty());
    delayed.Tick();
    EXPECT_THAT(wire.Sent, ElementsAre(1));

    wire.OnReceive({8});
    delayed.Disconnect();
    // After the flush the queues must be empty, or this tick would deliver 2 and 8 again.
    delayed.Tick();
    EXPECT_THAT(wire.Sent, ElementsAre(1, 2));
    EXPECT_THAT(received, ElementsAre(7, 8));
    EXPECT_TRUE(wire.Closed);
}

}  // namespace
}  // namespace Brimvale
