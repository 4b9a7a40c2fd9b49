#pragma once

#include "model/ExternalDisplay.h"
#include "model/ModelContext.h"
#include "platform/locator/AVServiceLocator.h"
#include "runtime/VirtualLoop.h"
#include "support/LabFixture.h"

#include <memory>

namespace glowmere::testing {

// A lab on the virtual clock with a main loop for the models' tasks.
class ModelTest : public LabTest {
protected:
    ModelContext context() { return {loop, clock, baseTables, lab->services()}; }

    // The model of the lab's monitor at the index, reached over its AV service.
    std::shared_ptr<ExternalDisplay> display(std::size_t index,
                                             std::optional<std::string> name = std::nullopt) {
        const auto entries = AVServiceLocator::externalServices(lab->registry());
        return ExternalDisplay::create(lab->displayID(index), entries.at(index), std::move(name),
                                       context());
    }
    std::shared_ptr<ExternalDisplay> displayWithoutService(std::size_t index) {
        return ExternalDisplay::create(lab->displayID(index), std::nullopt, std::nullopt,
                                       context());
    }

    void run(Task<> task) {
        spawn(std::move(task));
        loop.runAll();
    }

    // The VCP codes the monitor was asked for, in order, one per request.
    std::vector<std::uint8_t> requestedCodes(std::size_t index) {
        std::vector<std::uint8_t> codes;
        const std::vector<std::uint8_t>* previous = nullptr;
        const auto traffic = lab->monitor(index).traffic();
        for (const auto& transfer : traffic) {
            if (transfer.direction != sim::Transfer::Direction::write ||
                transfer.bytes.size() != 4 || transfer.bytes[1] != 0x01) {
                previous = nullptr;
                continue;
            }
            // Each request is written twice in a row.
            if (previous == nullptr || *previous != transfer.bytes) {
                codes.push_back(transfer.bytes[2]);
                previous = &transfer.bytes;
            } else {
                previous = nullptr;
            }
        }
        return codes;
    }

    VirtualLoop loop{clock};
    std::shared_ptr<GammaBaseTables> baseTables = std::make_shared<GammaBaseTables>();
};

} // namespace glowmere::testing
