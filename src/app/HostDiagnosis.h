#pragma once

#include "platform/edid/Edid.h"
#include "platform/locator/I2CAccess.h"
#include "platform/seam/HostFacts.h"

#include <optional>
#include <string>
#include <vector>

namespace glowmere::HostDiagnosis {

// One i2c-dev device as judged for this user.
struct Device {
    I2CNodeFacts node;
    I2CAccess::Cause cause = I2CAccess::Cause::other;
    // What is wrong and the fix, or that it opens.
    std::string verdict;
};

// One connected connector: its bus, its EDID's state and what is known of
// its way to the monitor.
struct Connector {
    ConnectorFacts facts;
    // Absent for a sound EDID.
    std::optional<EdidProblem> edidProblem;
    std::optional<EdidInfo> edid;
    // Known quirks of its driver and connection that can keep DDC/CI away.
    std::vector<std::string> quirks;
    // An external connector whose bus this user may open.
    bool ddcPossible = false;
};

struct Diagnosis {
    HostFacts facts;
    std::vector<Device> devices;
    std::vector<Connector> connectors;
    // DDC/CI can work for at least one monitor.
    bool ddcPossible = false;
    // The sentence that closes the report.
    std::string conclusion;
};

Diagnosis judge(HostFacts facts);

} // namespace glowmere::HostDiagnosis
