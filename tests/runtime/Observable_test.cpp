/*
 * Checks how observers are attached, called and ended. Subscribing to a Signal returns a
 * Subscription whose lifetime decides how long the callback stays attached. An Observable adds a
 * stored value: assigning it runs an optional follow-up each time, but notifies observers just
 * when the value changes. Several cases alter subscriptions while a notification is running, where
 * the order of subscribing decides who is still called.
 */
#include "runtime/Observable.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

TEST(SubscriptionTest, EndsWithItsHandle) {
    Signal<int> signal;
    std::vector<int> seen;
    {
        const Subscription subscription =
            signal.subscribe([&](int value) { seen.push_back(value); });
        signal.notify(1);
        EXPECT_EQ(signal.observerCount(), 1u);
    }
    signal.notify(2);

    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(signal.observerCount(), 0u);
}

TEST(SubscriptionTest, MovingHandsItOverAndAssigningEndsTheOneHeldBefore) {
    Signal<int> signal;
    std::vector<std::string> log;
    Subscription first = signal.subscribe([&](int) { log.push_back("first"); });

    Subscription holder = std::move(first);
    EXPECT_FALSE(first.active());
    EXPECT_TRUE(holder.active());
    // The moved-from handle no longer owns anything, so resetting it must leave the callback
    // attached for the notification below.
    first.reset();
    signal.notify(1);
    EXPECT_THAT(log, ElementsAre("first"));

    log.clear();
    // The assignment ends the subscription held before, so one observer remains, not two.
    holder = signal.subscribe([&](int) { log.push_back("second"); });
    signal.notify(2);
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_EQ(signal.observerCount(), 1u);
}

TEST(SubscriptionTest, MayOutliveItsSignal) {
    Subscription subscription;
    {
        Signal<int> signal;
        subscription = signal.subscribe([](int) {});
    }
    // The handle does not notice that its signal has gone and still reports active. Resetting it
    // must cope with the missing signal.
    EXPECT_TRUE(subscription.active());
    subscription.reset();
    EXPECT_FALSE(subscription.active());
}

TEST(SignalTest, ObserversEndedDuringANotificationAreNotCalledAndNewOnesWaitForTheNext) {
    Signal<int> signal;
    std::vector<std::string> log;
    // The handles are declared ahead of the callbacks because those capture them by reference and
    // reset or assign them while running.
    Subscription first;
    Subscription second;
    Subscription third;
    Subscription late;

    first = signal.subscribe([&](int value) {
        log.push_back("first " + std::to_string(value));
        // Limited to the first notification; otherwise the second would replace the late
        // subscription during its own round.
        if (value == 1) {
            // The third observer has not had its turn yet, so ending it here must keep it from
            // being called in this round.
            third.reset();
            late = signal.subscribe([&](int v) { log.push_back("late " + std::to_string(v)); });
        }
    });
    second = signal.subscribe([&](int value) {
        // Ends its own subscription, then keeps using its captures.
        second.reset();
        log.push_back("second " + std::to_string(value));
    });
    third = signal.subscribe([&](int value) { log.push_back("third " + std::to_string(value)); });

    signal.notify(1);
    EXPECT_THAT(log, ElementsAre("first 1", "second 1"));

    log.clear();
    // The second and third observers have ended by now, and the one added during the first round
    // gets its first call.
    signal.notify(2);
    EXPECT_THAT(log, ElementsAre("first 2", "late 2"));
}

TEST(ObservableTest, FollowUpRunsOnEveryAssignmentObserversOnlyOnChange) {
    std::vector<int> followUps;
    std::vector<int> notified;
    // The initial 50 does not run the follow-up, as the list below holds just the five assigned
    // values.
    Observable<int> brightness(50, [&](const int& value) { followUps.push_back(value); });
    const Subscription subscription = brightness.subscribe([&](const int& value) {
        // The new value is already stored when observers run, so a callback may read it back
        // through the observable.
        EXPECT_EQ(brightness.get(), value);
        notified.push_back(value);
    });

    // The first 50 equals the initial value and the second 70 repeats the one before, so five
    // assignments give five follow-ups but three notifications.
    for (const int value : {50, 70, 70, 30, 50}) {
        brightness = value;
    }

    EXPECT_THAT(followUps, ElementsAre(50, 70, 70, 30, 50));
    EXPECT_THAT(notified, ElementsAre(70, 30, 50));
    EXPECT_EQ(brightness.get(), 50);
}

TEST(ObservableTest, WorksWithoutAFollowUpAndTakesOneLater) {
    Observable<std::string> name;
    std::vector<std::string> followUps;
    std::vector<std::string> notified;
    const Subscription subscription =
        name.subscribe([&](const std::string& value) { notified.push_back(value); });

    name.set("DELL U2720Q");
    // Setting the follow-up does not run it for the present value. The next set repeats the same
    // name, so it reaches the follow-up but not the observer.
    name.setFollowUp([&](const std::string& value) { followUps.push_back(value); });
    name.set("DELL U2720Q");
    name.set("LG 27UK850");

    EXPECT_THAT(notified, ElementsAre("DELL U2720Q", "LG 27UK850"));
    EXPECT_THAT(followUps, ElementsAre("DELL U2720Q", "LG 27UK850"));
    EXPECT_EQ(std::string(name), "LG 27UK850");
}

} // namespace
} // namespace glowmere
