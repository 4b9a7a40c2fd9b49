#pragma once

#include "ddc/DDCWorker.h"
#include "ddc/MonitorCapabilities.h"
#include "ddc/MonitorProfiles.h"
#include "ddc/VCPInfo.h"
#include "model/ControlMode.h"
#include "model/ModelContext.h"
#include "model/SoftwareDimmer.h"
#include "model/VCPFeature.h"
#include "platform/locator/AVServiceLocator.h"
#include "runtime/Observable.h"
#include "runtime/Task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glowmere {

// The model of one external monitor: how to reach it, the features it offers
// with their live values, its inputs, its control mode and software dimmer,
// and the settings it keeps. Shared-owned and confined to the main thread; a
// task in flight keeps its model alive.
class ExternalDisplay : public std::enable_shared_from_this<ExternalDisplay> {
public:
    enum class LoadState { idle, loading, ready, unavailable };
    using ControlMode = glowmere::ControlMode;
    using Features = std::map<std::uint8_t, std::shared_ptr<VCPFeature>>;

    static std::shared_ptr<ExternalDisplay> create(DisplayID id,
                                                   std::optional<AVServiceLocator::Entry> service,
                                                   std::optional<std::string> name,
                                                   ModelContext context);
    ExternalDisplay(const ExternalDisplay&) = delete;
    ExternalDisplay& operator=(const ExternalDisplay&) = delete;

    const DisplayID id;
    const std::string key;
    const std::string name;
    // The connector it was found on; empty when the host does not say.
    const std::string connector;
    const std::shared_ptr<DDCWorker> worker;
    SoftwareDimmer dimmer;
    const std::optional<InputProfile> inputProfile;

    Observable<Features> features;
    Observable<std::optional<MonitorCapabilities>> capabilities;
    Observable<LoadState> loadState;
    Observable<ControlMode> controlMode;
    Observable<std::map<std::uint16_t, std::string>> inputAliases;
    Observable<std::set<std::uint16_t>> hiddenInputs;
    Observable<std::optional<std::uint16_t>> focusInput;
    Observable<std::optional<std::uint16_t>> macInput;
    Observable<std::optional<std::vector<std::uint16_t>>> customInputs;
    Observable<bool> isOutputEnabled;
    Observable<bool> isReturningToMac;
    Observable<long> inputRequest;

    bool usesSoftwareControls() const;
    // Why the display has no brightness (nor contrast) at all: it is controlled
    // in software and its gamma cannot be set, so nothing would change the
    // picture. Nothing while a control exists.
    std::optional<std::string> brightnessAbsence() const;

    Task<> load(bool forceCapabilities);
    Task<> refreshValues();
    void set(const std::shared_ptr<VCPFeature>& feature, std::uint16_t value);
    void trigger(const std::shared_ptr<VCPFeature>& feature);
    std::vector<std::pair<VCPInfo::Group, std::vector<std::shared_ptr<VCPFeature>>>>
    extraGroups() const;
    std::shared_ptr<VCPFeature> feature(std::uint8_t code) const;

    // Inputs.
    std::vector<std::uint16_t> inputs() const;
    std::vector<std::uint16_t> visibleInputs() const;
    std::string inputName(std::uint16_t input) const;
    void addInput(std::uint16_t input);
    void removeInput(std::uint16_t input);
    Task<std::optional<std::uint16_t>> readInput();

    MainLoop& loop() const { return context_.loop; }

private:
    ExternalDisplay(DisplayID displayID, std::string displayKey, std::string displayName,
                    std::string displayConnector, std::shared_ptr<DDCWorker> ddcWorker,
                    ModelContext context);

    void updateDimmer();
    std::vector<std::uint16_t> detectedInputs() const;
    std::optional<std::uint16_t> normalizedInput(std::uint16_t raw) const;
    void learnMacInputIfUnknown();
    // The same for an input the monitor was found showing.
    void learnMacInputIfUnknown(std::optional<std::uint16_t> shown);
    void storeFeature(const std::shared_ptr<VCPFeature>& feature);
    std::shared_ptr<VCPFeature>
    featureAfterRead(std::uint8_t code, const VCPInfo& info,
                     const std::optional<std::vector<std::uint16_t>>& listed,
                     const DDCChannel::ReadResult& result);
    std::shared_ptr<VCPFeature> inputFeatureAfterRead(const VCPInfo& info,
                                                      const DDCChannel::ReadResult& result);
    Task<> refreshAfterInputChange();

    ModelContext context_;
};

} // namespace glowmere
