/*
 * Checks that settings survive: SettingsWitness follows models through subscriptions and notes,
 * per model key and setting, the last value written, who wrote it and when. heldValue() and
 * storedValue() turn a model's value and a stored one into the same kind of text, so the checks
 * can compare plain strings. One check finds a model that does not hold what was written before it
 * was followed, the other a settings file that differs from the last writes; both return the first
 * mismatch, or nothing.
 */
#include "SoakSettings.h"

#include "model/StoreEncoding.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace glowmere::soak {

namespace {

// Besides naming the setting in messages, this is the front part of the store key in
// storedValue(), such as "macInput." before the model's key. A changed string would look up a
// different entry.
std::string_view settingName(Setting setting) {
    switch (setting) {
    case Setting::controlMode:
        return "controlMode";
    case Setting::inputAliases:
        return "inputAliases";
    case Setting::hiddenInputs:
        return "hiddenInputs";
    case Setting::focusInput:
        return "focusInput";
    case Setting::macInput:
        return "macInput";
    case Setting::customInputs:
        return "customInputs";
    case Setting::software:
        return "software";
    }
    return "?";
}

// Both checks walk the live models with this list, so a Setting left out of it would not be
// compared there.
constexpr std::array<Setting, 7> allSettings{
    Setting::controlMode, Setting::inputAliases, Setting::hiddenInputs, Setting::focusInput,
    Setting::macInput,    Setting::customInputs, Setting::software};

} // namespace

// For equal values the text must match storedValue() character for character. Optional inputs are
// written in decimal, so 0x11 gives "17" and no value gives "absent".
std::string heldValue(const ExternalDisplay& model, Setting setting) {
    const auto input = [](std::optional<std::uint16_t> value) {
        return value ? std::to_string(*value) : std::string("absent");
    };
    switch (setting) {
    case Setting::controlMode:
        return std::string(ControlModes::textValue(model.controlMode.get()));
    case Setting::inputAliases:
        return Store::encodeInputAliases(model.inputAliases.get());
    case Setting::hiddenInputs:
        return Store::encodeInputSet(model.hiddenInputs.get());
    case Setting::focusInput:
        return input(model.focusInput.get());
    case Setting::macInput:
        return input(model.macInput.get());
    case Setting::customInputs:
        return model.customInputs.get() ? Store::encodeInputList(*model.customInputs.get())
                                        : "absent";
    case Setting::software:
        return fmt::format("brightness {} contrast {}", model.dimmer.brightness.get(),
                           model.dimmer.contrast.get());
    }
    return {};
}

// Gives a missing or undecodable entry the setting's default instead of reporting it: automatic
// mode, no nicknames, nothing hidden. Data is decoded and encoded again, so a difference in layout
// alone does not count as a difference in value.
std::string storedValue(const UserDefaults& store, const std::string& key, Setting setting) {
    const std::string name = std::string(settingName(setting)) + "." + key;
    const auto input = [&] {
        const auto number = store.integer(name);
        // A number outside 1 to 0xFFFF counts as no input: 0 and 70000 both give "absent", while
        // 17 gives "17".
        return number && *number >= 1 && *number <= 0xFFFF ? std::to_string(*number)
                                                           : std::string("absent");
    };
    switch (setting) {
    case Setting::controlMode: {
        const auto text = store.text(name);
        const auto mode = text ? ControlModes::fromText(*text) : std::nullopt;
        return std::string(ControlModes::textValue(mode.value_or(ControlMode::automatic)));
    }
    case Setting::inputAliases: {
        const auto data = store.data(name);
        const auto aliases = data ? Store::decodeInputAliases(*data) : std::nullopt;
        return Store::encodeInputAliases(aliases.value_or(std::map<std::uint16_t, std::string>{}));
    }
    case Setting::hiddenInputs: {
        const auto data = store.data(name);
        const auto hidden = data ? Store::decodeInputSet(*data) : std::nullopt;
        return Store::encodeInputSet(hidden.value_or(std::set<std::uint16_t>{}));
    }
    case Setting::focusInput:
    case Setting::macInput:
        return input();
    case Setting::customInputs: {
        const auto data = store.data(name);
        const auto list = data ? Store::decodeInputList(*data) : std::nullopt;
        return list ? Store::encodeInputList(*list) : "absent";
    }
    case Setting::software: {
        const auto dictionary = store.dictionary(name);
        // Each half falls back on its own, so a dictionary that holds only contrast 0.8 gives
        // brightness 1.0 with contrast 0.8.
        const auto entry = [&](std::string_view entryName, double fallback) {
            if (!dictionary) {
                return fallback;
            }
            const auto found = dictionary->find(entryName);
            return found == dictionary->end() ? fallback : found->second;
        };
        return fmt::format("brightness {} contrast {}", entry("brightness", 1.0),
                           entry("contrast", 0.5));
    }
    }
    return {};
}

namespace {

std::string describe(const ExternalDisplay& model) {
    return fmt::format("{} (id {}, key {})", model.name, model.id, model.key);
}

} // namespace

void SettingsWitness::follow(const std::shared_ptr<ExternalDisplay>& model) {
    // index_ is keyed by address, and a new model can be given the address of a destroyed one. An
    // entry whose model has expired therefore does not count as followed, and the new model gets
    // an entry of its own.
    if (const auto found = index_.find(model.get());
        found != index_.end() && !followed_[found->second].model.expired()) {
        return;
    }
    // The sequence number is taken here, so a model should be followed right after it is built: a
    // write by another model in between would look as if this one had read it.
    Followed entry{model, ++sequence_, {}};
    // Weak, because a shared pointer inside the model's own subscriptions could keep the model
    // alive. The callbacks also hold `this`, so the witness must stay at one address while they
    // exist.
    const std::weak_ptr<ExternalDisplay> weak = model;
    const auto noting = [this, weak](Setting setting) {
        return [this, weak, setting](const auto&) {
            if (const auto writer = weak.lock()) {
                wrote(writer, setting);
            }
        };
    };
    entry.subscriptions.push_back(model->controlMode.subscribe(noting(Setting::controlMode)));
    entry.subscriptions.push_back(model->inputAliases.subscribe(noting(Setting::inputAliases)));
    entry.subscriptions.push_back(model->hiddenInputs.subscribe(noting(Setting::hiddenInputs)));
    entry.subscriptions.push_back(model->focusInput.subscribe(noting(Setting::focusInput)));
    entry.subscriptions.push_back(model->macInput.subscribe(noting(Setting::macInput)));
    entry.subscriptions.push_back(model->customInputs.subscribe(noting(Setting::customInputs)));
    entry.subscriptions.push_back(model->dimmer.brightness.subscribe(noting(Setting::software)));
    entry.subscriptions.push_back(model->dimmer.contrast.subscribe(noting(Setting::software)));
    index_[model.get()] = followed_.size();
    followed_.push_back(std::move(entry));
}

// Twins that share a key share a record, and the later write replaces the earlier. The value and
// the writer's description are kept as text, since the model may have changed or be gone by the
// time a check reports them.
void SettingsWitness::wrote(const std::shared_ptr<ExternalDisplay>& model, Setting setting) {
    writes_[{model->key, setting}] =
        Write{model, describe(*model), heldValue(*model, setting), ++sequence_};
}

std::vector<std::shared_ptr<ExternalDisplay>> SettingsWitness::alive() const {
    std::vector<std::shared_ptr<ExternalDisplay>> models;
    for (const Followed& entry : followed_) {
        if (auto model = entry.model.lock()) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

std::vector<std::pair<std::shared_ptr<ExternalDisplay>, long>> SettingsWitness::aliveSince() const {
    std::vector<std::pair<std::shared_ptr<ExternalDisplay>, long>> models;
    for (const Followed& entry : followed_) {
        if (auto model = entry.model.lock()) {
            models.emplace_back(std::move(model), entry.since);
        }
    }
    return models;
}

// Expired entries are included, and since the pointers are weak the result keeps no model alive,
// unlike those of alive() and aliveSince().
std::vector<std::weak_ptr<ExternalDisplay>> SettingsWitness::everyModel() const {
    std::vector<std::weak_ptr<ExternalDisplay>> models;
    for (const Followed& entry : followed_) {
        models.push_back(entry.model);
    }
    return models;
}

std::optional<std::string> checkModelsHoldWhatTheyRead(const SettingsWitness& witness) {
    for (const auto& [model, since] : witness.aliveSince()) {
        for (const Setting setting : allSettings) {
            const auto write = witness.writes().find({model->key, setting});
            // A model followed at 15 must hold a value written at 12. One written at 20 came
            // later, perhaps from a twin, and says nothing about what the model read when it was
            // built.
            if (write == witness.writes().end() || write->second.at > since) {
                continue;
            }
            const std::string held = heldValue(*model, setting);
            if (held != write->second.value) {
                return fmt::format("{} was built after {} wrote {}.{} = {}, but holds {}",
                                   describe(*model), write->second.writerName, settingName(setting),
                                   model->key, write->second.value, held);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkReopenedSettings(const UserDefaults& reopened,
                                                 const SettingsWitness& witness,
                                                 const DisplayManager& manager) {
    for (const auto& [where, write] : witness.writes()) {
        const std::string stored = storedValue(reopened, where.first, where.second);
        if (stored != write.value) {
            return fmt::format("the reopened settings file has {}.{} = {} but {} wrote {} last",
                               settingName(where.second), where.first, stored, write.writerName,
                               write.value);
        }
    }
    for (const auto& model : witness.alive()) {
        for (const Setting setting : allSettings) {
            // Written settings were compared with the file above. A twin may still hold an older
            // value than the one the other wrote, so held and stored values are compared only
            // where no write was noted.
            if (witness.writes().contains({model->key, setting})) {
                continue;
            }
            const std::string held = heldValue(*model, setting);
            const std::string stored = storedValue(reopened, model->key, setting);
            if (held != stored) {
                return fmt::format("the reopened settings file has {}.{} = {} but {} holds {}, "
                                   "and nobody wrote it",
                                   settingName(setting), model->key, stored, describe(*model),
                                   held);
            }
        }
    }
    const auto data = reopened.data("disabledDisplays");
    const auto stored = data ? Store::decodeDisabledDisplays(*data) : std::nullopt;
    // The entry must exist and decode even when the manager's list is empty; a missing one is a
    // mismatch.
    if (!stored || *stored != manager.disabled.get()) {
        return fmt::format("the reopened settings file has disabledDisplays {} but the manager "
                           "holds {}",
                           data ? *data : "absent",
                           Store::encodeDisabledDisplays(manager.disabled.get()));
    }
    return std::nullopt;
}

} // namespace glowmere::soak
