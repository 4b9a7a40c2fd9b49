#pragma once

#include "platform/log/Log.h"
#include "platform/seam/Registry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// What every fuzz target shares.
namespace glowmere::fuzz {

// Formats every log entry, as the program's sinks do, and drops it, so that
// logging runs without flooding the fuzzer's output.
class DiscardSink final : public Log::Sink {
public:
    bool accepts(Log::Level) const override { return true; }
    void write(const Log::Entry&) override {}
};

inline void discardLog() {
    Log::setSink(std::make_shared<DiscardSink>());
}

// A property that does not hold is a finding like a crash: report it and
// abort, so that libFuzzer keeps the input.
inline void check(bool condition, const char* property) {
    if (!condition) {
        std::fprintf(stderr, "fuzz property does not hold: %s\n", property);
        std::abort();
    }
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

} // namespace glowmere::fuzz
