#include "FaultSoak.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace glowmere {
namespace {

// GLOWMERE_SOAK_OPERATIONS (default 10000) and GLOWMERE_SOAK_SEED (default 1)
// choose the run, GLOWMERE_SOAK_TRACE=1 writes every operation as it is
// done; scripts/soak sets them.
long long environmentNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::stoll(text);
}

TEST(FaultSoak, RandomOperationsOverFaultyMonitorsKeepEverythingConsistent) {
    const auto operations = environmentNumber("GLOWMERE_SOAK_OPERATIONS", 10000);
    const auto seed = static_cast<std::uint64_t>(environmentNumber("GLOWMERE_SOAK_SEED", 1));
    ASSERT_GT(operations, 0);

    const bool trace = environmentNumber("GLOWMERE_SOAK_TRACE", 0) != 0;

    soak::FaultSoak soak(seed, static_cast<long>(operations), trace ? &std::cout : nullptr);
    const auto failure = soak.run();
    std::cout << soak.figures();
    EXPECT_FALSE(failure.has_value()) << *failure;
}

} // namespace
} // namespace glowmere
