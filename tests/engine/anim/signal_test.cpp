/*
 * Checks that a Signal calls its handlers in connection order and that the life of a Connection
 * decides how long a handler stays. The cases cover changes made while an emit is under way and a
 * connection that outlives its signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Signal.h"

using engine::Signal;

TEST(Signal, RunsEachHandlerOncePerEmitInConnectionOrderUntilItsConnectionGoes) {
    Signal s;
    std::vector<int> calls;
    Signal::Connection a = s.connect([&] { calls.push_back(1); });
    std::optional<Signal::Connection> b = s.connect([&] { calls.push_back(2); });
    s.emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    // This is the reset of the optional, which runs the connection's destructor, and not the
    // connection's own reset().
    b.reset();                 // destroyed
    a = Signal::Connection{};  // replaced: the old one disconnects
    s.emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.size(), 0u);
}

TEST(Signal, AHandlerDisconnectedDuringAnEmitIsNotCalledLater) {
    Signal s;
    int second = 0, added = 0;
    Signal::Connection late, first, other;
    first = s.connect([&] {
        other.reset();  // the next one in the walk
        // Connects once: in the second emit the connection is still live, so it is kept and its
        // handler runs.
        if (!late.connected()) late = s.connect([&] { ++added; });
    });
    other = s.connect([&] { ++second; });
    s.emit();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0) << "a handler connected during the walk waits for the next emit";
    s.emit();
    EXPECT_EQ(added, 1);
}

TEST(Signal, AConnectionOutlivingItsSignalDoesNothing) {
    Signal::Connection c;
    {
        auto s = std::make_unique<Signal>();
        c = s->connect([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    c.reset();  // must not touch the gone signal
}
