/*
 * Drives the event thread and the wake notifications through real descriptors: pipes for the
 * general behaviour and a socket pair speaking D-Bus for logind's signal. A test writes to one
 * end, the event thread polls the other and dispatches the source, and the handlers report back
 * through promises and atomics. Waiting on a promise replaces sleeping, and counts are compared
 * once the awaited event has happened.
 */
#include "platform/linux/EventThread.h"
#include "platform/linux/LinuxEvents.h"
#include "platform/linux/session/LogindSleepWatch.h"
#include "platform/log/Log.h"

#include <atomic>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <systemd/sd-id128.h>
#include <unistd.h>

namespace glowmere::linux_backend {
namespace {

// A source fed through a pipe: each byte written is one event; "w" means the
// computer woke. The source finishes when the writing end closes.
class PipeSource final : public EventSource {
public:
    // Takes ownership of the read end, which closes with the source. The counter and the promise
    // belong to the test and must outlive the thread that runs this source.
    PipeSource(int readEnd, std::function<void()> woke, std::atomic<int>& dispatches,
               std::promise<void>* finished = nullptr)
        : fd_(readEnd), woke_(std::move(woke)), dispatches_(dispatches), finished_(finished) {}

    Wait wait() override { return Wait{fd_.get(), POLLIN, std::nullopt}; }
    bool dispatch(short revents) override {
        // Counts every call, including one where no event is reported, so a test can tell how
        // often the thread came here.
        ++dispatches_;
        char byte = 0;
        // Reading comes before the hang-up check, because poll may report both at once and bytes
        // sent before the close must still be handled.
        if ((revents & POLLIN) != 0 && ::read(fd_.get(), &byte, 1) == 1) {
            if (byte == 'w') {
                woke_();
            }
            return true;
        }
        if ((revents & POLLHUP) != 0) {
            if (finished_ != nullptr) {
                finished_->set_value();
            }
            // False tells the thread to drop this source; true keeps it polled.
            return false;
        }
        return true;
    }

private:
    FileDescriptor fd_;
    std::function<void()> woke_;
    std::atomic<int>& dispatches_;
    std::promise<void>* finished_;
};

struct Pipe {
    Pipe() {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        // Left as a bare number because the PipeSource made from it becomes its owner; wrapping it
        // here too would close it twice.
        read = ends[0];
        write = FileDescriptor(ends[1]);
    }
    void send(char byte) const { ASSERT_EQ(::write(write.get(), &byte, 1), 1); }
    int read = -1;
    FileDescriptor write;
};

TEST(LinuxEvents, WithoutUdevOrBusTheyStartAndStopQuietly) {
    const Log::ScopedCapture log;
    // The second round shows that a full start and stop leaves nothing that hinders another start.
    for (int round = 0; round < 2; ++round) {
        const auto events = LinuxEvents::watchSystem([](const DrmEvent&) {});
        const Subscription wake = events->onWake([] {});
        EXPECT_TRUE(wake.active());
    }
    for (const Log::Entry& entry : log->entries()) {
        EXPECT_EQ(entry.level, Log::Level::debug) << entry.text;
    }
}

TEST(LinuxEvents, WakeHandlersRunOnTheEventThreadUntilTheirSubscriptionEnds) {
    Pipe pipe;
    std::atomic<int> dispatches{0};
    LinuxEvents events([&](std::function<void()> woke) {
        std::vector<std::unique_ptr<EventSource>> sources;
        sources.push_back(std::make_unique<PipeSource>(pipe.read, std::move(woke), dispatches));
        return sources;
    });
    ASSERT_TRUE(events.watching());

    const auto testThread = std::this_thread::get_id();
    std::atomic<int> first{0};
    std::promise<std::thread::id> firstCall;
    Subscription one = events.onWake([&] {
        // A promise can be set only once and throws on a second try, so only the first call
        // reports its thread.
        if (first++ == 0) {
            firstCall.set_value(std::this_thread::get_id());
        }
    });
    std::promise<void> secondWake;
    // A plain int is enough: only the handler touches it, on the event thread, and the test learns
    // of it through the promise.
    int second = 0;
    const Subscription two = events.onWake([&] {
        if (++second == 2) {
            secondWake.set_value();
        }
    });

    // An ordinary event: it is dispatched but calls no wake handler, so only the two 'w' bytes
    // count.
    pipe.send('x');
    pipe.send('w');
    EXPECT_NE(firstCall.get_future().get(), testThread);
    // Ended after the first wake and before the second is sent, so the count must stay at 1 while
    // the other handler reaches 2.
    one.reset();
    pipe.send('w');
    secondWake.get_future().wait();
    EXPECT_EQ(first, 1);
}

TEST(EventThread, AFinishedSourceIsDroppedAndTheOthersGoOn) {
    Pipe closing;
    Pipe staying;
    std::atomic<int> closingDispatches{0};
    std::atomic<int> stayingDispatches{0};
    std::promise<void> closed;
    std::promise<void> woke;
    {
        std::vector<std::unique_ptr<EventSource>> sources;
        sources.push_back(std::make_unique<PipeSource>(
            closing.read, [] {}, closingDispatches, &closed));
        sources.push_back(std::make_unique<PipeSource>(
            staying.read, [&] { woke.set_value(); }, stayingDispatches));
        // A null source, as from a watch that could not open, must be passed over without
        // upsetting the rest.
        sources.push_back(nullptr);
        const EventThread thread(std::move(sources));
        ASSERT_TRUE(thread.started());

        // Assigning an empty descriptor closes the write end, which makes poll report the hang-up
        // on the read end.
        closing.write = FileDescriptor();
        closed.get_future().wait();
        // Sent only after the first source has finished, so the answer proves that the thread
        // outlived it.
        staying.send('w');
        woke.get_future().wait();
    }
    // One first look and one hang-up: a closed pipe is not polled again.
    EXPECT_EQ(closingDispatches, 2);
}

TEST(EventThread, NoSourcesNoThread) {
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(nullptr);
    EXPECT_FALSE(EventThread(std::move(sources)).started());
}

// A private connection pair standing in for the system bus: the server end
// plays logind.
class PeerBus {
public:
    PeerBus() {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        sd_bus* server = nullptr;
        sd_bus* client = nullptr;
        sd_id128_t id;
        EXPECT_GE(sd_id128_randomize(&id), 0);
        EXPECT_GE(sd_bus_new(&server), 0);
        server_.reset(server);
        // The same socket serves as input and output, and the bus object closes it from here on.
        EXPECT_GE(sd_bus_set_fd(server, ends[0], ends[0]), 0);
        EXPECT_GE(sd_bus_set_server(server, 1, id), 0);
        EXPECT_GE(sd_bus_start(server), 0);
        EXPECT_GE(sd_bus_new(&client), 0);
        client_.reset(client);
        EXPECT_GE(sd_bus_set_fd(client, ends[1], ends[1]), 0);
        EXPECT_GE(sd_bus_start(client), 0);
    }

    // Moves the connection out, so it can be taken only once; the server end stays here to send
    // signals.
    Bus takeClient() { return std::move(client_); }

    void signal(const char* member, bool argument) {
        sd_bus_message* raw = nullptr;
        ASSERT_GE(sd_bus_message_new_signal(server_.get(), &raw, "/org/freedesktop/login1",
                                            "org.freedesktop.login1.Manager", member),
                  0);
        // Owns the message from here, so it is released even when an assertion below returns
        // early.
        const BusMessage message(raw);
        // There is no bus daemon between the two ends to stamp the sender, so logind's name is set
        // by hand.
        ASSERT_GE(sd_bus_message_set_sender(raw, "org.freedesktop.login1"), 0);
        ASSERT_GE(sd_bus_message_append(raw, "b", argument ? 1 : 0), 0);
        ASSERT_GE(sd_bus_send(server_.get(), raw, nullptr), 0);
        // Pushes the queued message out now, since no loop runs on the server end.
        ASSERT_GE(sd_bus_flush(server_.get()), 0);
    }

private:
    Bus server_;
    Bus client_;
};

TEST(LinuxEvents, LogindWakingFromSleepIsTheWakeNotification) {
    PeerBus bus;
    std::atomic<int> wakes{0};
    std::promise<void> woke;
    {
        LinuxEvents events([&](std::function<void()> notify) {
            std::vector<std::unique_ptr<EventSource>> sources;
            sources.push_back(LogindSleepWatch::onBus(bus.takeClient(), std::move(notify)));
            return sources;
        });
        ASSERT_TRUE(events.watching());
        const Subscription wake = events.onWake([&] {
            if (++wakes == 1) {
                woke.set_value();
            }
        });
        // Neither another signal nor the one before sleeping counts.
        bus.signal("PrepareForShutdown", false);
        // The argument is true just before sleep and false after waking. One stream keeps the
        // order, so both signals that must not count arrive ahead of the one awaited, and a wrong
        // wake would raise the total above 1.
        bus.signal("PrepareForSleep", true);
        bus.signal("PrepareForSleep", false);
        woke.get_future().wait();
    }
    EXPECT_EQ(wakes, 1);
}

} // namespace
} // namespace glowmere::linux_backend
