#pragma once

#include "app/HostDiagnosis.h"
#include "platform/seam/Platform.h"

#include <ostream>
#include <string>

namespace glowmere::Diagnose {

// The program's version, as the report names it.
std::string programVersion();

// The diagnosis as lines for a person, and as one JSON object.
std::string text(const HostDiagnosis::Diagnosis& diagnosis);
std::string json(const HostDiagnosis::Diagnosis& diagnosis);

// The diagnosis of the platform's host, or absent when the backend
// tells nothing about it.
std::optional<HostDiagnosis::Diagnosis> diagnoseHost(const PlatformServices& platform);

// Prints the diagnosis (as JSON with `asJson`). The exit status: 0 when
// DDC/CI can work for at least one monitor, 1 otherwise.
int run(std::ostream& out, const PlatformServices& platform, bool asJson);

} // namespace glowmere::Diagnose
