#pragma once

#include "DepartureCount.h"
#include "SoakAgreement.h"
#include "SoakClock.h"
#include "SoakLog.h"
#include "SoakRandom.h"
#include "SoakSettings.h"
#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/sim/Lab.h"
#include "platform/store/FileDefaults.h"
#include "runtime/VirtualLoop.h"
#include "support/ScratchFolder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace glowmere::soak {

// A seeded random run of user actions, hot-plugs, wake-ups and
// reconfiguration bursts against the soak's lab, on the virtual clock, with
// the real settings file. The manager's rules are checked after every
// refresh and between operations; at the end everything is drained and the
// run checks that no operation is left suspended, that the models agree
// with the lab, and that the settings file reopened gives what the models
// hold.
class FaultSoak {
public:
    // With a trace, every operation is written to it as it is done.
    FaultSoak(std::uint64_t seed, long operations, std::ostream* trace = nullptr);
    ~FaultSoak();
    FaultSoak(const FaultSoak&) = delete;
    FaultSoak& operator=(const FaultSoak&) = delete;

    // The first broken rule, with the seed, the operation and what led to
    // it; or nothing when the whole run held.
    std::optional<std::string> run();
    // What the run covered, one figure per line.
    std::string figures() const;

private:
    using Operation = std::string (FaultSoak::*)();
    struct Kind {
        int weight;
        const char* name;
        Operation operation;
        // A user action, which may follow another one before anything
        // settles; the lab's changes would race with the worker threads.
        bool user;
    };
    struct Started {
        long operation;
        std::string description;
        std::shared_ptr<bool> finished;
    };
    static const std::vector<Kind>& kinds();

    // Time.
    void settle();
    void advance(Duration duration);
    Duration randomPause();
    void drain();

    // Checks.
    void refreshed(const std::vector<DisplayID>& online);
    void checkNow();
    void checkEnd();
    void checkSettingsFile();
    void startManager();
    void fail(const std::string& rule);

    // Targets.
    std::shared_ptr<ExternalDisplay> shownModel();
    std::shared_ptr<ExternalDisplay> liveModel();
    std::vector<std::shared_ptr<VCPFeature>> featuresOf(const ExternalDisplay& model,
                                                        VCPInfo::Kind kind, bool withInput);
    std::uint16_t inputFor(const ExternalDisplay& model);
    std::vector<std::size_t> monitors(bool pluggedIn);
    DisplayID poolID();
    void start(std::string description, Task<> task);
    static Task<> tracked(Task<> task, std::shared_ptr<bool> finished);
    static std::string name(const ExternalDisplay& model);

    // Operations; each returns what it did, or nothing when it had no target.
    std::string slider();
    std::string choice();
    std::string action();
    std::string selectInput();
    std::string disableOutput();
    std::string enableOutput();
    std::string forget();
    std::string controlMode();
    std::string nickname();
    std::string addInput();
    std::string removeInput();
    std::string detectedInputs();
    std::string hideInput();
    std::string focusInput();
    std::string macInput();
    std::string softwareBrightness();
    std::string softwareContrast();
    std::string load();
    std::string refreshValues();
    std::string openPopover();
    std::string slideWhileRefreshing();
    std::string unplug();
    std::string plugIn();
    std::string replug();
    std::string handOver();
    std::string wake();
    std::string reconfigurationBurst();
    std::string outputRefusals();
    std::string monitorButtons();
    std::string wait();
    std::string panelBrightness();
    std::string quickSuccession();
    std::string restart();

    const std::uint64_t seed_;
    const long operations_;
    std::ostream* const trace_;
    SoakRandom random_;
    testing::ScratchFolder folder_{"glowmere-soak"};
    VirtualClock clock_;
    InstantPacingClock pacing_{clock_};
    VirtualLoop loop_{clock_};
    std::shared_ptr<GammaBaseTables> baseTables_ = std::make_shared<GammaBaseTables>();
    std::shared_ptr<FileDefaults> settings_;
    std::shared_ptr<SoakLog> log_;
    std::shared_ptr<Log::Sink> previousSink_;
    std::shared_ptr<sim::Lab> lab_;
    SettingsWitness witness_;
    BusTally tally_;
    ValueOwners owners_;
    std::shared_ptr<DisplayManager> manager_;
    std::optional<std::vector<DisplayID>> firstRefresh_;
    // How often each display left the online list, as the lab announced it,
    // now and at the last refresh: a display that left since gets its gamma
    // back only from the refresh still to come.
    std::shared_ptr<DepartureCount> departures_ = std::make_shared<DepartureCount>();
    std::map<DisplayID, long> departuresAtRefresh_;
    Subscription departureWatch_;

    long operation_ = 0;
    std::string current_ = "start-up";
    std::deque<std::string> recentOperations_;
    std::vector<Started> started_;
    std::optional<std::string> failure_;
    std::map<std::string, long> performed_;
    long refreshesChecked_ = 0;
    long tasksStarted_ = 0;
    long settingsChecks_ = 0;
    long restarts_ = 0;
    Duration simulated_{};
};

} // namespace glowmere::soak
