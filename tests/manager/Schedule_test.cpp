/*
 * Checks sun times, local-time conversion and the text report on their own, then runs a manager
 * against a schedule on a virtual clock. TimeZone sets the zone for the length of a test, while
 * expected instants are written in UTC through utc(), so a wrong conversion shows up as an entry
 * that comes an hour early or late. In the manager tests startAt() sets the wall clock and fills
 * the store before it creates the manager, and runUntil() then moves time along. What is judged is
 * the monitor's brightness, 80 for "Day" and 20 for "Night", and how often the log says a scene
 * came into force.
 */
#include "manager/DisplayManager.h"
#include "manager/LocalTime.h"
#include "manager/Pause.h"
#include "manager/SceneBook.h"
#include "manager/ScheduleRunner.h"
#include "manager/SolarTimes.h"
#include "manager/SunReport.h"
#include "model/SceneStore.h"
#include "support/ManagerFixture.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using namespace std::chrono;

// The process's time zone, set for one test and put back afterwards. The
// rules are given in the POSIX form, so no time zone database is needed.
class TimeZone {
public:
    // The old value is copied into a string at once, since setenv() may invalidate the pointer
    // that getenv() returned. tzset() makes the C library take up the new rules.
    explicit TimeZone(const char* rules) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        ::setenv("TZ", rules, 1);
        ::tzset();
    }
    // A variable that was not set before is removed again instead of keeping the test's rules.
    // Objects may be nested, as in the time-zone city test: the inner one ends first and puts back
    // the rules of the outer one.
    ~TimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would put the old zone back a second time, at the end of its own life.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at all.
    std::optional<std::string> previous_;
};

// POSIX counts the offset westwards, so CET-1 is one hour ahead of UTC. Summer time runs from the
// last Sunday of March, at 02:00 by default, to the last Sunday of October at 03:00.
constexpr const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

WallTime utc(year_month_day date, int hour, int minute = 0) {
    return time_point_cast<WallTime::duration>(sys_days{date} + hours(hour) + minutes(minute));
}

// The date asked for is the place's own day, not the UTC date: Sydney's sunrise of 15 January
// falls at 18:59 UTC on the 14th and must still be found under the 15th.
TEST(SolarTimes, SunriseAndSunsetAreWithinTwoMinutesOfTheAlmanac) {
    struct Case {
        year_month_day date;
        GeoLocation place;
        WallTime sunrise;
        WallTime sunset;
    };
    const Case cases[] = {
        // Berlin at midsummer: 04:43 and 21:33 summer time.
        {2026y / June / 21,
         {52.52, 13.405},
         utc(2026y / June / 21, 2, 43),
         utc(2026y / June / 21, 19, 33)},
        // Berlin in midwinter: 08:16 and 15:54.
        {2026y / December / 21,
         {52.52, 13.405},
         utc(2026y / December / 21, 7, 16),
         utc(2026y / December / 21, 14, 54)},
        // Sydney in January: 05:59 and 20:09 summer time (UTC+11).
        {2026y / January / 15,
         {-33.87, 151.21},
         utc(2026y / January / 14, 18, 59),
         utc(2026y / January / 15, 9, 9)},
    };
    for (const Case& c : cases) {
        const auto day = SolarTimes::on(c.date, c.place);
        ASSERT_TRUE(day.sunrise && day.sunset);
        EXPECT_LE(abs(*day.sunrise - c.sunrise), minutes(2))
            << c.place.latitude << " sunrise off by "
            << duration_cast<seconds>(*day.sunrise - c.sunrise).count() << " s";
        EXPECT_LE(abs(*day.sunset - c.sunset), minutes(2))
            << c.place.latitude << " sunset off by "
            << duration_cast<seconds>(*day.sunset - c.sunset).count() << " s";
    }
}

// Sunrise and sunset are separate optionals, so a caller has to test the one it uses. An entry
// whose event does not occur is passed over, and skipReason() gives the text for it; an empty text
// means that the entry takes place.
TEST(SolarTimes, AtPolarLatitudesTheDayMayLackASunriseOrSunset) {
    const GeoLocation tromso{69.65, 18.96};
    const auto midsummer = SolarTimes::on(2026y / June / 21, tromso);
    EXPECT_FALSE(midsummer.sunrise);
    EXPECT_FALSE(midsummer.sunset);
    const auto midwinter = SolarTimes::on(2026y / December / 21, tromso);
    EXPECT_FALSE(midwinter.sunrise);
    EXPECT_TRUE(SolarTimes::on(2026y / March / 20, tromso).sunset);

    // The second field is in minutes: an offset from the event for a sun entry, here half an hour
    // before sunset, and the time since midnight for a clock entry, here 480 for 08:00.
    const ScheduleEntry sunset{ScheduleEntry::Kind::sunset, -30, "Evening"};
    const ScheduleEntry morning{ScheduleEntry::Kind::time, 8 * 60, "Day"};
    EXPECT_EQ(ScheduleRunner::skipReason(sunset, tromso, 2026y / June / 21),
              "Skipped today: the sun does not set at this place.");
    EXPECT_EQ(ScheduleRunner::skipReason(sunset, std::nullopt, 2026y / March / 1),
              "Skipped: type in a latitude and longitude.");
    EXPECT_EQ(ScheduleRunner::skipReason(sunset, tromso, 2026y / March / 20), "");

    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const Schedule schedule{tromso, {sunset, morning}};
    // 21:00 UTC is 23:00 local time. With no sunset that day the morning entry, index 1, is still
    // in force, and it is also the next to come.
    const auto evening = ScheduleRunner::inForce(schedule, utc(2026y / June / 21, 21));
    ASSERT_TRUE(evening);
    EXPECT_EQ(evening->entry, 1U);
    const auto upcoming = ScheduleRunner::next(schedule, utc(2026y / June / 21, 21));
    ASSERT_TRUE(upcoming);
    EXPECT_EQ(upcoming->entry, 1U);
}

TEST(LocalTime, DaylightSavingDaysKeepEveryEntryOnce) {
    const TimeZone zone(berlin);
    // 02:30 does not exist on the last Sunday of March: it comes an hour later.
    EXPECT_EQ(LocalTime::at(2026y / March / 29, 2 * 60 + 30), utc(2026y / March / 29, 1, 30));
    // 09:00 summer time is 07:00 UTC. Adding nine hours to local midnight, 23:00 UTC the day
    // before, would give 08:00 UTC, an hour late, because this day has only 23 hours.
    EXPECT_EQ(LocalTime::at(2026y / March / 29, 9 * 60), utc(2026y / March / 29, 7));
    EXPECT_EQ(LocalTime::at(2026y / October / 25, 9 * 60), utc(2026y / October / 25, 8));
    // 23:30 UTC is already 00:30 of the next day in Berlin.
    EXPECT_EQ(LocalTime::dateOf(utc(2026y / March / 28, 23, 30)), 2026y / March / 29);

    // On the day the clocks go back, 02:30 comes twice but the entry once.
    const Schedule schedule{std::nullopt, {{ScheduleEntry::Kind::time, 150, "Night"}}};
    const auto first = ScheduleRunner::next(schedule, utc(2026y / October / 24, 22));
    ASSERT_TRUE(first);
    // Searching from the first occurrence itself must give a later one. The second 02:30, an hour
    // on, does not count, so the answer is the 26th.
    const auto second = ScheduleRunner::next(schedule, first->at);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->date, 2026y / October / 26);
}

TEST(SunReport, TheDaysSunAndEveryEntryInLocalTime) {
    const TimeZone zone(berlin);
    // The schedule has no place of its own; lines() gets it as an argument. The fourth field is
    // the sun's height in degrees, below the horizon when negative. Seconds are cut off, not
    // rounded: 08:09:52 is shown as 08:09 and 17:01:46 as 17:01.
    const Schedule schedule{std::nullopt,
                            {{ScheduleEntry::Kind::time, 7 * 60, "Day"},
                             {ScheduleEntry::Kind::sunset, -30, "Evening"},
                             {ScheduleEntry::Kind::setting, 0, "Dusk", -6}}};
    // Berlin on 15 January, by the independent almanac: sunrise 08:09:52,
    // sunset 16:22:05, civil dusk 17:01:46.
    EXPECT_THAT(SunReport::lines(schedule, 2026y / January / 15, {52.52, 13.405}),
                ::testing::ElementsAre("sunrise 08:09", "sunset 16:22", "\"Day\" 07:00",
                                       "\"Evening\" 15:52", "\"Dusk\" 17:01"));
    // Tromsø's polar night still has civil dusk, at 13:53:11 by the almanac.
    EXPECT_THAT(SunReport::lines(schedule, 2026y / December / 21, {69.65, 18.96}),
                ::testing::ElementsAre("The sun does not rise at this place that day.",
                                       "The sun does not set at this place that day.",
                                       "\"Day\" 07:00",
                                       "\"Evening\" Skipped today: the sun does not set at this "
                                       "place.",
                                       "\"Dusk\" 13:53"));

    struct Place {
        const char* text;
        std::optional<GeoLocation> place;
    };
    // Latitude comes first. A latitude beyond the pole, a single number and text that is not a
    // number give no place.
    for (const Place& c :
         {Place{"52.52,13.405", GeoLocation{52.52, 13.405}},
          Place{"-33.87,151.21", GeoLocation{-33.87, 151.21}}, Place{"91,0", std::nullopt},
          Place{"52.5", std::nullopt}, Place{"x,1", std::nullopt}}) {
        EXPECT_EQ(SunReport::parsePlace(c.text), c.place) << c.text;
    }
    EXPECT_EQ(SunReport::parseDate("2026-02-28"), 2026y / February / 28);
    // The first is well formed but not in the calendar; the others have too few digits or
    // something after the date.
    for (const char* bad : {"2026-02-30", "2026-2-3", "26-02-28", "2026-02-28x"}) {
        EXPECT_EQ(SunReport::parseDate(bad), std::nullopt) << bad;
    }
}

// Two scenes, "Day" (brightness 80) and "Night" (brightness 20), on a lab
// monitor in Berlin's time zone; the schedule is in the store before the
// manager starts.
class ScheduleTest : public testing::ManagerTest {
protected:
    // Leaves the manager to startAt(), which has to set the clock and the store first.
    void SetUp() override { useDisplays({testing::basicMonitor()}, false); }

    // Shifts the wall clock by its distance from the wanted start, so it works from whatever time
    // the clock shows. The scenes are keyed through the display services because no model exists
    // yet. The second of running at the end lets the scene in force reach the monitor.
    void startAt(WallTime start, Schedule schedule) {
        clock.shiftWall(start - clock.wallNow());
        const std::string key = Store::displayKey(*lab->displayServices(), lab->displayID(0));
        SceneDisplay day{key, "Lab Monitor"};
        day.brightness = 80;
        SceneDisplay night{key, "Lab Monitor"};
        night.brightness = 20;
        Store::setScenes(*lab->services().defaults, {{"Day", {day}}, {"Night", {night}}});
        Store::setSchedule(*lab->services().defaults, schedule);
        manager = DisplayManager::create(context());
        loop.runFor(seconds(1));
    }

    // Runs the loop until the wall clock shows the time.
    void runUntil(WallTime time) { loop.runFor(time - clock.wallNow()); }

    std::uint16_t brightness() { return lab->monitor(0).feature(0x10)->current; }

    // Compares whole log lines, so the text here must match the runner's message word for word.
    // Counting shows a scene applied twice, which the brightness alone would hide.
    int applications(const std::string& scene) {
        int count = 0;
        for (const auto& text : log->texts()) {
            count += text == "Schedule: \"" + scene + "\" is in force" ? 1 : 0;
        }
        return count;
    }

    // 07:00 and 22:00 local time, which in January are 06:00 and 21:00 UTC.
    static Schedule dayAndNight() {
        return {std::nullopt,
                {{ScheduleEntry::Kind::time, 7 * 60, "Day"},
                 {ScheduleEntry::Kind::time, 22 * 60, "Night"}}};
    }

    // A member, so that the zone is set before SetUp() and startAt() run.
    TimeZone zone{berlin};
};

TEST_F(ScheduleTest, AcrossADayEachSceneComesAtItsTime) {
    // 01:00 in Berlin: the night's scene is in force at the start.
    startAt(utc(2026y / January / 10, 0), dayAndNight());
    // The latest entry before 01:00 is yesterday's 22:00, so the search for the one in force has
    // to reach back over midnight.
    EXPECT_EQ(brightness(), 20);
    EXPECT_EQ(applications("Night"), 1);

    runUntil(utc(2026y / January / 10, 5, 59));
    EXPECT_EQ(brightness(), 20);
    runUntil(utc(2026y / January / 10, 6, 1));
    EXPECT_EQ(brightness(), 80);
    runUntil(utc(2026y / January / 10, 21, 1));
    EXPECT_EQ(brightness(), 20);
    runUntil(utc(2026y / January / 11, 5, 30));

    // The run ends at 06:30 local time, before the second morning. "Night" counts twice, at the
    // start and at 22:00.
    EXPECT_EQ(applications("Day"), 1);
    EXPECT_EQ(applications("Night"), 2);
}

TEST_F(ScheduleTest, ASleepOverAScheduledTimeAppliesItOnceOnWaking) {
    startAt(utc(2026y / January / 10, 4), dayAndNight());
    ASSERT_EQ(brightness(), 20);

    // Asleep from 05:00 to 09:00 local time: the monotonic clock stands still.
    clock.shiftWall(hours(4));
    // The wake and the jump of the clock are both signs of a missed entry, yet together they may
    // apply "Day" only once.
    lab->wake();
    lab->waitForEvents();
    loop.runFor(seconds(90));

    EXPECT_EQ(brightness(), 80);
    EXPECT_EQ(applications("Day"), 1);
    EXPECT_TRUE(log->contains("Schedule: the time changed, looking at the schedule again"));

    // A wake with nothing new in force applies the scene again, once.
    loop.runFor(minutes(10));
    lab->wake();
    lab->waitForEvents();
    loop.runFor(seconds(90));
    EXPECT_EQ(applications("Day"), 2);

    // Once the manager has stopped, nothing more is applied.
    manager->stop();
    lab->wake();
    lab->waitForEvents();
    // Moves the clock past 22:00, so a runner still at work would apply "Night". The single
    // "Night" counted below is the one from the start.
    clock.shiftWall(hours(14));
    loop.runAll();
    EXPECT_EQ(applications("Day"), 2);
    EXPECT_EQ(applications("Night"), 1);
}

TEST_F(ScheduleTest, AChangeOfTheTimeAppliesTheSceneNowInForce) {
    startAt(utc(2026y / January / 10, 11), dayAndNight());
    ASSERT_EQ(brightness(), 80);

    // From 12:00 to 23:00 local time with no wake event, so the runner has to notice the change by
    // itself within the 61 seconds that follow.
    clock.shiftWall(hours(11));
    loop.runFor(seconds(61));

    EXPECT_EQ(brightness(), 20);
    EXPECT_EQ(applications("Night"), 1);
}

TEST_F(ScheduleTest, TheNightTheClocksGoForwardEachEntryComesOnce) {
    const Schedule schedule{std::nullopt,
                            {{ScheduleEntry::Kind::time, 2 * 60 + 30, "Night"},
                             {ScheduleEntry::Kind::time, 9 * 60, "Day"}}};
    // 20:00 local time, with that morning's "Day" in force. The night's 02:30 does not exist and
    // moves to 03:30 summer time, 01:30 UTC, which the checks below enclose to the minute.
    startAt(utc(2026y / March / 28, 19), schedule);
    ASSERT_EQ(applications("Day"), 1);

    runUntil(utc(2026y / March / 29, 1, 29));
    EXPECT_EQ(brightness(), 80);
    runUntil(utc(2026y / March / 29, 1, 31));
    EXPECT_EQ(brightness(), 20);
    runUntil(utc(2026y / March / 29, 12));

    EXPECT_EQ(brightness(), 80);
    EXPECT_EQ(applications("Night"), 1);
    EXPECT_EQ(applications("Day"), 2);
}

TEST_F(ScheduleTest, AtMidsummerInTheArcticTheSunsetEntryIsSkipped) {
    const Schedule schedule{
        GeoLocation{69.65, 18.96},
        {{ScheduleEntry::Kind::sunset, 0, "Night"}, {ScheduleEntry::Kind::time, 8 * 60, "Day"}}};
    startAt(utc(2026y / June / 20, 12), schedule);
    runUntil(utc(2026y / June / 22, 12));

    EXPECT_EQ(brightness(), 80);
    EXPECT_EQ(applications("Night"), 0);
    // Once at the start, 14:00 local time, for the entry of 08:00 that day, and once on each of
    // the two mornings after. "Night" never gets a turn, as the sun does not set.
    EXPECT_EQ(applications("Day"), 3);
}

// Berlin on 15 January: the sun 10 degrees high at 09:51:41 local time and
// civil dusk (-6 degrees) at 17:01:46, by the independent almanac.
TEST_F(ScheduleTest, ElevationEntriesComeWhenTheSunPassesTheirHeight) {
    const Schedule schedule{GeoLocation{52.52, 13.405},
                            {{ScheduleEntry::Kind::rising, 0, "Day", 10},
                             {ScheduleEntry::Kind::setting, 0, "Night", -6}}};
    startAt(utc(2026y / January / 15, 5), schedule);
    EXPECT_EQ(brightness(), 20) << "last night's dusk is in force";
    // In UTC the two crossings are 08:51:41 and 16:01:46. Each pair of checks lies on either side
    // of one of them.
    runUntil(utc(2026y / January / 15, 8, 51));
    EXPECT_EQ(brightness(), 20);
    runUntil(utc(2026y / January / 15, 8, 53));
    EXPECT_EQ(brightness(), 80);
    runUntil(utc(2026y / January / 15, 16, 1));
    EXPECT_EQ(brightness(), 80);
    runUntil(utc(2026y / January / 15, 16, 3));
    EXPECT_EQ(brightness(), 20);

    // In Tromsø's polar night the sun never climbs to 10 degrees.
    EXPECT_EQ(ScheduleRunner::skipReason(schedule.entries[0], GeoLocation{69.65, 18.96},
                                         2026y / December / 21),
              "Skipped today: the sun does not pass 10° at this place.");
}

// Without a typed-in place, the city of the computer's zone stands in; a
// place typed in wins.
TEST_F(ScheduleTest, UntilAPlaceIsTypedInTheTimeZonesCityStandsIn) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab")) {
        GTEST_SKIP() << "the tz database is not installed";
    }
    // Replaces the fixture's rules, which name no city, for the length of this test.
    const TimeZone named(":Europe/Berlin");
    const Schedule sunset{
        std::nullopt,
        {{ScheduleEntry::Kind::time, 7 * 60, "Day"}, {ScheduleEntry::Kind::sunset, 0, "Night"}}};
    startAt(utc(2026y / January / 15, 12), sunset);
    const auto& zone = manager->schedules().zonePlace();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->first, "Berlin");
    // The stored schedule has no location; inEffect() fills in the zone's city. Without it the
    // sunset entry could not be worked out.
    const auto place = manager->schedules().inEffect().location;
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->latitude, 52.5, 0.01);
    // Berlin's sunset that day is at 16:22 local time.
    runUntil(utc(2026y / January / 15, 15, 20));
    EXPECT_EQ(brightness(), 80);
    runUntil(utc(2026y / January / 15, 15, 25));
    EXPECT_EQ(brightness(), 20);

    Schedule typed = sunset;
    typed.location = GeoLocation{-33.87, 151.21};
    manager->schedules().schedule = typed;
    EXPECT_EQ(manager->schedules().inEffect().location, typed.location);
}

// An hour's pause over the evening's entry: the scene comes when the hour
// ends, not at its time; a pause until tomorrow ends at local midnight; one
// until resumed holds until resume().
TEST_F(ScheduleTest, APauseHoldsTheScenesAndTheOneInForceComesWhenItEnds) {
    // 21:00 local time. The pause starts at 21:30 and so spans the entry of 22:00.
    startAt(utc(2026y / January / 10, 20), dayAndNight());
    ASSERT_EQ(brightness(), 80);
    Pause& pause = manager->pause();

    runUntil(utc(2026y / January / 10, 20, 30));
    pause.start(Pause::Length::hour);
    EXPECT_EQ(pause.describe(), "Paused until 22:30");
    runUntil(utc(2026y / January / 10, 21, 29));
    EXPECT_EQ(brightness(), 80) << "22:00 came during the pause";
    runUntil(utc(2026y / January / 10, 21, 31));
    EXPECT_EQ(brightness(), 20);
    EXPECT_FALSE(pause.until.get());

    // The local midnight meant is 23:00 UTC on the same UTC date.
    pause.start(Pause::Length::untilTomorrow);
    EXPECT_EQ(pause.describe(), "Paused until tomorrow");
    EXPECT_EQ(pause.until.get(), utc(2026y / January / 10, 23));

    // Replaces the pause that is still running, so midnight no longer ends it.
    pause.start(Pause::Length::untilResumed);
    runUntil(utc(2026y / January / 12, 8));
    EXPECT_EQ(brightness(), 20) << "two mornings passed during the pause";
    EXPECT_EQ(pause.describe(), "Paused until resumed");
    pause.resume();
    loop.runFor(seconds(1));
    EXPECT_EQ(brightness(), 80);
    // The start and the resume. The mornings that passed are not made up one by one; what is in
    // force now is applied once.
    EXPECT_EQ(applications("Day"), 2);
}

} // namespace
} // namespace glowmere
