/*
 * Drives a seeded series of weighted random operations against a simulated lab on a virtual clock
 * and stops at the first broken rule. The constructor routes the log, the lab's delayed jobs and
 * the settings store through the soak before the manager starts, because a refresh is recognised
 * by its log line. Each round of run() performs one operation, settles, checks, lets a random
 * pause pass and checks again. After the last round the loop is drained and the final state is
 * checked. The first failure is kept in failure_, which ends the run.
 */
#include "FaultSoak.h"

#include "SoakInvariants.h"
#include "SoakLab.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/seam/Platform.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::soak {

namespace {

constexpr std::size_t recentOperationsKept = 25;
constexpr long pruneStartedEvery = 100;
constexpr long reopenSettingsEvery = 1000;
// Far more than the longest flow needs (a return to the computer's input
// polls for at most 4 x 38 seconds).
constexpr long drainTimerLimit = 1000000;

} // namespace

FaultSoak::FaultSoak(std::uint64_t seed, long operations, std::ostream* trace)
    : seed_(seed), operations_(operations), trace_(trace), random_(seed) {
    // The sink is the hook for checks after a refresh: a line that carries the online list leads
    // straight into refreshed(), inside the logging call. It captures this, so the destructor has
    // to put the previous sink back.
    log_ = std::make_shared<SoakLog>([this](const std::string& line) {
        if (const auto online = onlineOfRefreshLine(line)) {
            refreshed(*online);
        } else {
            fail("a refresh line without its online list: " + line);
        }
    });
    previousSink_ = Log::setSink(log_);

    lab_ = sim::Lab::create(soakLab(seed), clock_);
    lab_->setScheduler([this](Duration delay, std::function<void()> job) {
        loop_.postAfter(delay, std::move(job));
    });
    // The callback holds its own share of the counter and not this, as it runs on the lab's event
    // thread; the counter locks itself.
    departureWatch_ = lab_->displayServices()->registerReconfigurationCallback(
        [departures = departures_](DisplayID id, std::uint32_t flags) {
            if ((flags & ReconfigurationFlags::removed) != 0) {
                departures->departed(id);
            }
        });

    startManager();
}

// The program starts: the settings file is read, the lab becomes the host,
// and the manager makes its first refresh.
void FaultSoak::startManager() {
    if (settings_) {
        // The program that quit wrote out everything at exit.
        settings_->setScheduler({});
        settings_->flush();
    }
    settings_ =
        std::make_shared<FileDefaults>(folder_.path() / "glowmere" / "defaults.json", clock_);
    settings_->setScheduler([this](Duration delay, std::function<void()> job) {
        loop_.postAfter(delay, std::move(job));
    });
    lab_->useDefaults(settings_);
    lab_->install();
    // The manager and the gamma check in checkNow() must look at the same tables, so each start
    // replaces the shared object before the manager is created from it.
    baseTables_ = std::make_shared<GammaBaseTables>();
    // A list left from an earlier start would otherwise be replayed as if the new manager had made
    // that refresh.
    firstRefresh_.reset();
    manager_ = DisplayManager::create(ModelContext{loop_, pacing_, baseTables_, lab_->services()});
    // While create() runs, manager_ is not yet assigned and refreshed() can only store the list.
    // The check is made up for here, once there is a manager to check.
    if (firstRefresh_) {
        refreshed(*firstRefresh_);
    }
    settle();
}

// The order matters: suspended work is drained while manager, lab and log sink still exist, then
// the manager goes. The schedulers and the sink call back into this object, so they are detached
// before its members are destroyed.
FaultSoak::~FaultSoak() {
    departureWatch_.reset();
    // Whatever a failed run left suspended gets to finish before the lab goes.
    if (manager_) {
        drain();
    }
    manager_.reset();
    lab_->setScheduler({});
    settings_->setScheduler({});
    PrivateAPI::install({});
    Log::setSink(previousSink_);
}

std::optional<std::string> FaultSoak::run() {
    const auto& table = kinds();
    int total = 0;
    for (const Kind& kind : table) {
        total += kind.weight;
    }
    for (operation_ = 1; operation_ <= operations_ && !failure_; ++operation_) {
        // The roll walks down the table, losing each weight it passes. With weights 3 and 5 the
        // total is 8: a roll of 4 is not below 3, becomes 1, and 1 is below 5, so the second kind
        // is chosen.
        int roll = static_cast<int>(random_.below(static_cast<std::size_t>(total)));
        const Kind* chosen = &table.front();
        for (const Kind& kind : table) {
            if (roll < kind.weight) {
                chosen = &kind;
                break;
            }
            roll -= kind.weight;
        }
        // Set before the operation runs, so that a failure raised from within it, by a refresh for
        // instance, already names its kind. The full description takes its place afterwards.
        current_ = chosen->name;
        std::string description = (this->*chosen->operation)();
        // An empty description means there was no target. The round still counts as an operation
        // and its pause still passes, but it is left out of the figures.
        if (description.empty()) {
            description = std::string(chosen->name) + ": nothing to act on";
        } else {
            ++performed_[chosen->name];
        }
        current_ = description;
        recentOperations_.push_back(fmt::format("#{} {}", operation_, description));
        if (recentOperations_.size() > recentOperationsKept) {
            recentOperations_.pop_front();
        }
        settle();
        // Checked once before time moves and once after the pause, so a rule broken by the
        // operation itself is told apart from one broken by a later timer.
        checkNow();
        advance(randomPause());
        checkNow();
        if (trace_ != nullptr) {
            *trace_ << fmt::format("#{} at {:.3f} s: {}\n", operation_,
                                   std::chrono::duration<double>(simulated_).count(), description);
        }
        if (operation_ % pruneStartedEvery == 0) {
            // Only finished tasks are dropped, to keep the list short. Unfinished ones must stay,
            // as checkEnd() reports them by operation number.
            std::erase_if(started_, [](const Started& started) { return *started.finished; });
        }
        if (operation_ % reopenSettingsEvery == 0) {
            checkSettingsFile();
        }
    }
    if (failure_) {
        return failure_;
    }
    // The loop leaves the counter one past the last operation; it is put back so that a failure
    // during the drain reports a number within the run.
    operation_ = operations_;
    current_ = "the final drain";
    drain();
    checkEnd();
    return failure_;
}

// Runs what is ready and whatever the lab's event thread delivers meanwhile,
// without moving the clock.
void FaultSoak::settle() {
    // Events from the lab can post new jobs, and those jobs can cause new events, so one pass is
    // not enough. It ends only when the queue is still empty after the lab's events have been
    // waited for. Timers that are not yet due do not hold it up.
    for (;;) {
        loop_.runUntilIdle();
        lab_->waitForEvents();
        if (loop_.pendingJobs() == 0) {
            return;
        }
    }
}

// Moves the clock timer by timer, settling at each, so the lab's events come
// in before the next timer whatever the threads do.
void FaultSoak::advance(Duration duration) {
    const MonotonicTime end = clock_.monotonicNow() + duration;
    // The clock stops at this one, never past it.
    loop_.postAfter(duration, [] {});
    // Whatever is due already runs before the clock moves. For a zero pause this is all that
    // happens, since the end is then the present time.
    settle();
    // The empty timer guarantees a stop exactly at the end. With a pause of 700 ms and other
    // timers at 300 ms and 900 ms, the clock goes to 300, then to 700, and the 900 ms timer stays
    // pending.
    while (clock_.monotonicNow() < end && loop_.advanceToNextTimer()) {
        settle();
    }
    simulated_ += duration;
}

// Mostly short pauses let operations overlap work still in progress; the rarer long ones, up to
// two minutes, give slow flows time to finish. Rolls from 55 to 84 give 0.6 to 8 s, those from 85
// to 96 give 8 to 40 s.
Duration FaultSoak::randomPause() {
    const std::size_t roll = random_.below(100);
    if (roll < 55) {
        return std::chrono::milliseconds(random_.between(0, 700));
    }
    if (roll < 85) {
        return std::chrono::milliseconds(random_.between(600, 8000));
    }
    if (roll < 97) {
        return std::chrono::milliseconds(random_.between(8000, 40000));
    }
    return std::chrono::milliseconds(random_.between(40000, 120000));
}

// Runs the loop to completion, timer by timer with the lab's events, until
// nothing is left.
void FaultSoak::drain() {
    const MonotonicTime start = clock_.monotonicNow();
    settle();
    for (long timers = 0; loop_.advanceToNextTimer(); ++timers) {
        // A timer that keeps posting another would hold the drain here forever, so the limit turns
        // that into a reported failure.
        if (timers == drainTimerLimit) {
            fail(fmt::format("the loop still has {} timers after {} were run",
                             loop_.pendingTimers(), drainTimerLimit));
            return;
        }
        settle();
    }
    simulated_ += clock_.monotonicNow() - start;
}

void FaultSoak::refreshed(const std::vector<DisplayID>& online) {
    if (!manager_) {
        // The manager's first refresh runs inside its construction.
        firstRefresh_ = online;
        return;
    }
    ++refreshesChecked_;
    // Taken at each refresh as the baseline against which checkNow() tells which displays have
    // left since.
    departuresAtRefresh_ = departures_->counts();
    // Models are picked up here as the manager comes to know them; the later checks work on those
    // the witness and the owners follow.
    for (const auto& [id, model] : manager_->known.get()) {
        witness_.follow(model);
        owners_.follow(model, *lab_);
    }
    if (auto broken = checkAfterRefresh(*manager_, online)) {
        fail("after a refresh: " + *broken);
    }
}

void FaultSoak::checkNow() {
    if (failure_) {
        return;
    }
    if (auto broken = checkBetweenRefreshes(*manager_)) {
        fail(*broken);
        return;
    }
    for (const auto& model : witness_.alive()) {
        if (auto broken = checkDimmerFollows(*model)) {
            fail(*broken);
            return;
        }
    }
    if (auto broken = checkModelsHoldWhatTheyRead(witness_)) {
        fail(*broken);
        return;
    }
    // The bus traffic has to be gathered first, because the comparison of values below relies on
    // the tally being up to date.
    tally_.gather(*lab_);
    if (auto broken = checkValuesAgree(*manager_, *lab_, tally_, owners_)) {
        fail(*broken);
        return;
    }
    const auto departures = departures_->counts();
    const auto online = lab_->displayServices()->onlineDisplays();
    for (const auto& model : manager_->externals.get()) {
        const auto now = departures.find(model->id);
        const auto then = departuresAtRefresh_.find(model->id);
        // Gamma is compared only if the display has not left since the last refresh. A count of 2
        // then and 3 now means it went away in between, even if it is online again. A display
        // without an entry has never left and counts as 0.
        const bool stayed = (now == departures.end() ? 0 : now->second) ==
                            (then == departuresAtRefresh_.end() ? 0 : then->second);
        if (stayed && std::find(online.begin(), online.end(), model->id) != online.end()) {
            if (auto broken = checkGammaOf(*model, *lab_, *baseTables_)) {
                fail(*broken);
                return;
            }
        }
    }
}

void FaultSoak::checkSettingsFile() {
    if (failure_) {
        return;
    }
    ++settingsChecks_;
    // The second store reads from the same path, so changes still waiting for their delayed write
    // must be on disk before it opens.
    settings_->flush();
    const FileDefaults reopened(settings_->path(), clock_);
    if (auto broken = checkReopenedSettings(reopened, witness_, *manager_)) {
        fail(*broken);
    }
}

void FaultSoak::checkEnd() {
    if (failure_) {
        return;
    }
    for (const Started& started : started_) {
        if (!*started.finished) {
            fail(fmt::format("operation #{} ({}) never finished", started.operation,
                             started.description));
            return;
        }
    }
    // A suspended task keeps its models and the manager alive: once all is
    // drained only the manager's own lists may hold a model.
    for (const auto& weak : witness_.everyModel()) {
        // Read before lock() below, which adds an owner of its own and would make each model look
        // held once too often.
        const long owners = weak.use_count();
        if (owners == 0) {
            continue;
        }
        const auto model = weak.lock();
        const auto& known = manager_->known.get();
        const auto& shown = manager_->externals.get();
        const auto& off = manager_->offline.get();
        // Each list entry accounts for one owner. A model in both known and externals has two, so
        // a use count of 3 leaves one unexplained and fails. The pointers are compared as well as
        // the ids, since a different model may be stored under the same id.
        const long listed = (known.contains(model->id) && known.at(model->id) == model ? 1 : 0) +
                            std::count(shown.begin(), shown.end(), model) +
                            (off.contains(model->id) && off.at(model->id) == model ? 1 : 0);
        if (owners > listed) {
            fail(fmt::format("{} is held by {} owners besides the manager's lists: a task on it "
                             "never finished",
                             name(*model), owners - listed));
            return;
        }
    }
    // Nothing is under way any more: no return to the computer's input, no
    // load, and every listed model has been loaded once.
    for (const auto& model : witness_.alive()) {
        const bool listed = std::count(manager_->externals.get().begin(),
                                       manager_->externals.get().end(), model) > 0 ||
                            (manager_->offline.get().contains(model->id) &&
                             manager_->offline.get().at(model->id) == model);
        const auto state = model->loadState.get();
        // A model outside the manager's lists may still be idle, as nothing had to load it; for a
        // listed one idle means that its load never ran.
        if (model->isReturningToMac.get() || state == ExternalDisplay::LoadState::loading ||
            (listed && state == ExternalDisplay::LoadState::idle)) {
            fail(fmt::format("{} is left {} with all work done", name(*model),
                             model->isReturningToMac.get() ? "returning to the computer's input"
                             : state == ExternalDisplay::LoadState::loading ? "loading"
                                                                            : "never loaded"));
            return;
        }
    }
    // The one permitted owner is the soak's own pointer.
    if (manager_.use_count() != 1) {
        fail(fmt::format("the manager is held by {} owners besides the soak: a task on it never "
                         "finished",
                         manager_.use_count() - 1));
        return;
    }
    tally_.gather(*lab_);
    if (auto broken = checkModelsAgreeWithLab(*manager_, *lab_, tally_, owners_, *baseTables_)) {
        fail(*broken);
        return;
    }
    // Left to the end, when no task is left that could change a setting between the flush and the
    // comparison.
    checkSettingsFile();
}

// Only the first broken rule is kept, since later ones are often just its consequences. The text
// is put together at once, while the recent operations and log lines still show what led up to it.
void FaultSoak::fail(const std::string& rule) {
    if (failure_) {
        return;
    }
    std::string text = fmt::format(
        "fault soak, seed {}: broken at operation #{} of {} ({}), virtual time {:.1f} s:\n  {}\n"
        "replay with: scripts/soak {} {}\nrecent operations:\n",
        seed_, operation_, operations_, current_, std::chrono::duration<double>(simulated_).count(),
        rule, operations_, seed_);
    for (const std::string& line : recentOperations_) {
        text += "  " + line + "\n";
    }
    text += "recent log:\n";
    for (const std::string& line : log_->recent()) {
        text += "  " + line + "\n";
    }
    failure_ = std::move(text);
}

std::string FaultSoak::figures() const {
    const SoakLog::Counts logged = log_->counts();
    const BusTally::Counts& bus = tally_.counts();
    std::string text = fmt::format(
        "seed {}, {} operations, {:.0f} s of virtual time\n"
        "refreshes checked: {}; settings file reopened and compared: {} times; restarts: {}\n"
        "models followed: {}; tasks started by the soak: {}\n"
        "DDC/CI: {} requests and {} sets; {} replies read\n"
        "faults on the bus: {} lost replies, {} invalid replies (garbage, wrong checksum, "
        "other code), {} null replies, {} transfers through stale handles, {} to unplugged "
        "monitors\n"
        "the program: {} reads given up, {} writes failed, {} reconnects, {} loads without "
        "answer; {} pacing sleeps not slept\n"
        "returns to the computer's input: {} settled, {} attempts not taken, {} replaced; "
        "{} output changes refused\n"
        "operations performed:",
        seed_, operations_, std::chrono::duration<double>(simulated_).count(), refreshesChecked_,
        settingsChecks_, restarts_, witness_.followedCount(), tasksStarted_, bus.requests, bus.sets,
        bus.replies, bus.lostReplies, bus.invalidReplies, bus.nullReplies, bus.staleTransfers,
        bus.unplugged, logged.failedReads, logged.failedWrites, logged.reconnects,
        logged.unavailable, pacing_.sleeps(), logged.settledReturns, logged.failedReturnAttempts,
        logged.replacedReturns, logged.refusedOutputs);
    for (const auto& [kind, count] : performed_) {
        text += fmt::format(" {} {},", kind, count);
    }
    // Turns the comma after the last kind into the line end; if no operation was performed, it is
    // the colon that gets replaced.
    text.back() = '\n';
    return text;
}

std::string FaultSoak::name(const ExternalDisplay& model) {
    return fmt::format("{} (id {})", model.name, model.id);
}

} // namespace glowmere::soak
