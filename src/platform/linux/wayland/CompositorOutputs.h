#pragma once

#include "platform/linux/wayland/OutputHead.h"
#include "runtime/Observable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

// What a Wayland compositor family offers for the outputs, through its own
// public interface: the heads, a configuration that switches some of them
// off or on while the others keep their placement, and each output's gamma
// ramps. WaylandDisplays builds the display services on it.
//
// Thread-safe; the change handlers run on the family's own event thread, or
// on the caller's thread while it waits for the compositor.
class CompositorOutputs {
public:
    // Red, green and blue ramps of 16-bit samples, all of the same size.
    using Ramps = std::array<std::vector<std::uint16_t>, 3>;

    // How a configuration ended.
    enum class Result : std::int32_t {
        applied = 0,
        failed = 1,    // the compositor refused or could not apply it
        cancelled = 2, // the outputs changed meanwhile
        unknownOutput = 3,
        noAnswer = 4, // the compositor went away or stayed silent
    };

    virtual ~CompositorOutputs() = default;

    // "wlroots", "Mutter", "KWin".
    virtual std::string family() const = 0;
    // The heads as the compositor last described them, in its order, with
    // the generation of that description: a number that changes with every
    // change the compositor announces and with every new connection to it.
    struct State {
        std::uint64_t generation = 0;
        std::vector<OutputHead> heads;
    };
    virtual State state() const = 0;
    std::vector<OutputHead> heads() const { return state().heads; }
    // Applies the switches together, the heads not named keeping what they
    // have, when they were made from the state of `generation`: after a
    // change announced since, nothing is sent and the result is cancelled.
    virtual Result apply(const std::vector<OutputSwitch>& switches, std::uint64_t generation) = 0;
    // Whether the connection to the compositor has ended: it went away or
    // withdrew the interface. The change handlers hear of it when it ends.
    virtual bool ended() const { return false; }

    // Samples per ramp of the output's gamma; 0 when the output has none.
    virtual std::uint32_t gammaSize(const std::string& connector) const = 0;
    // The output's current ramps; absent when they cannot be read.
    virtual std::optional<Ramps> readGamma(const std::string& connector) const = 0;
    // Sets the ramps (of gammaSize samples each); 0 for success.
    virtual std::int32_t writeGamma(const std::string& connector, const Ramps& ramps) = 0;
    // Gives every output back the compositor's own gamma.
    virtual void resetGamma() = 0;

    // Called after each change the compositor reports (heads added, removed
    // or changed), once per batch of changes.
    virtual Subscription onChanged(std::function<void()> handler) = 0;
};

} // namespace glowmere::linux_backend
