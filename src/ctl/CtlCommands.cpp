#include "ctl/CtlCommands.h"

#include "bus/protocol/BusNames.h"
#include "bus/protocol/FeatureWords.h"
#include "ctl/Ctl.h"
#include "ctl/CtlValues.h"
#include "ctl/CtlWatch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::ctl {

namespace Names = bus::Names;
namespace FeatureWords = bus::FeatureWords;

namespace {

constexpr std::uint8_t brightnessCode = 0x10;

std::string text(const QString& value) {
    return value.toStdString();
}

void printJson(Invocation& call, const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    call.out << document.toJson(QJsonDocument::Compact).toStdString() << '\n';
}

int refusedWith(Invocation& call, const CallError& error) {
    call.err << "glowmere: " << text(error.sentence) << '\n';
    if (call.json) {
        printJson(call, QJsonObject{{"error", error.name}, {"message", error.sentence}});
    }
    return Status::refused;
}

int usageError(Invocation& call, const std::string& sentence) {
    call.err << "glowmere ctl: " << sentence << '\n';
    return Status::usage;
}

// The displays a selector names, or the status to end with.
std::variant<std::vector<Display>, int> selected(Invocation& call, std::string_view selectorText) {
    auto listed = call.bus.displays();
    if (auto* error = std::get_if<CallError>(&listed)) {
        return refusedWith(call, *error);
    }
    auto& displays = std::get<std::vector<Display>>(listed);
    const Selector selector = parseSelector(selectorText);
    std::vector<Display> result;
    for (const Display& display : displays) {
        const bool match =
            selector.kind == Selector::Kind::all ||
            (selector.kind == Selector::Kind::index && display.index == selector.index) ||
            (selector.kind == Selector::Kind::text &&
             (display.key == QString::fromUtf8(selector.text.data(),
                                               static_cast<qsizetype>(selector.text.size())) ||
              display.name.contains(QString::fromUtf8(selector.text.data(),
                                                      static_cast<qsizetype>(selector.text.size())),
                                    Qt::CaseInsensitive)));
        if (match) {
            result.push_back(display);
        }
    }
    if (result.empty()) {
        return refusedWith(call, {Names::errorPrefix + QStringLiteral("UnknownDisplay"),
                                  QString::fromStdString(
                                      fmt::format("No display matches \"{}\".", selectorText))});
    }
    return result;
}

std::optional<std::uint8_t> featureCode(std::string_view word) {
    return FeatureWords::code(word);
}

QJsonObject displayJson(const Display& display) {
    return {{"index", static_cast<qint64>(display.index)},
            {"name", display.name},
            {"key", display.key},
            {"path", display.path}};
}

QString inputName(const bus::InputList& inputs, quint16 code) {
    for (const auto& input : inputs) {
        if (input.code == code) {
            return input.nickname.isEmpty() ? input.name : input.nickname;
        }
    }
    return code == 0 ? QString()
                     : QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

int list(Invocation& call) {
    auto listed = call.bus.displays();
    if (auto* error = std::get_if<CallError>(&listed)) {
        return refusedWith(call, *error);
    }
    QJsonArray rows;
    for (const Display& display : std::get<std::vector<Display>>(listed)) {
        auto all = call.bus.allProperties(display.path, Names::displayInterface);
        if (auto* error = std::get_if<CallError>(&all)) {
            return refusedWith(call, *error);
        }
        const auto& properties = std::get<QVariantMap>(all);
        const auto features = qdbus_cast<bus::FeatureMap>(properties.value("Features"));
        const auto inputs = qdbus_cast<bus::InputList>(properties.value("Inputs"));
        const QString mode = properties.value("ControlMode").toString();
        const bool on = properties.value("OutputEnabled").toBool();
        const auto current = static_cast<quint16>(properties.value("CurrentInput").toUInt());
        const auto brightness = features.constFind(brightnessCode);
        QJsonObject row = displayJson(display);
        row.insert("mode", mode);
        row.insert("outputEnabled", on);
        row.insert("brightness", brightness == features.constEnd()
                                     ? QJsonValue()
                                     : QJsonValue(QJsonObject{{"current", brightness->current},
                                                              {"maximum", brightness->maximum}}));
        row.insert("input", current == 0
                                ? QJsonValue()
                                : QJsonValue(QJsonObject{{"code", current},
                                                         {"name", inputName(inputs, current)}}));
        rows.push_back(row);
        if (!call.json) {
            call.out << fmt::format(
                "{}  {}  {}  {}  {}  {}\n", display.index, text(display.name), text(display.key),
                on ? text(mode) : std::string("output off"),
                brightness == features.constEnd()
                    ? std::string("brightness -")
                    : fmt::format("brightness {}/{}", brightness->current, brightness->maximum),
                current == 0 ? std::string("input -")
                             : "input " + text(inputName(inputs, current)));
        }
    }
    if (call.json) {
        printJson(call, rows);
    }
    return Status::success;
}

// Prints the feature of each display; missing features are refused.
int report(Invocation& call, const std::vector<Display>& displays, std::uint8_t code,
           const std::string& word) {
    QJsonArray rows;
    for (const Display& display : displays) {
        auto features = call.bus.features(display.path);
        if (auto* error = std::get_if<CallError>(&features)) {
            return refusedWith(call, *error);
        }
        const auto& map = std::get<bus::FeatureMap>(features);
        const auto feature = map.constFind(code);
        if (feature == map.constEnd()) {
            return refusedWith(call, {Names::errorPrefix + QStringLiteral("UnknownFeature"),
                                      QString::fromStdString(fmt::format(
                                          "{} has no feature {}.", text(display.name), word))});
        }
        QJsonObject row = displayJson(display);
        row.insert("code", code);
        row.insert("feature", QString::fromStdString(FeatureWords::word(text(feature->name))));
        row.insert("current", feature->current);
        row.insert("maximum", feature->maximum);
        rows.push_back(row);
        if (!call.json) {
            call.out << fmt::format("{}  {}  {} {}/{}\n", display.index, text(display.name),
                                    FeatureWords::word(text(feature->name)), feature->current,
                                    feature->maximum);
        }
    }
    if (call.json) {
        printJson(call, rows);
    }
    return Status::success;
}

int get(Invocation& call) {
    const auto code = featureCode(call.arguments[1]);
    if (!code) {
        return usageError(call, fmt::format("unknown feature \"{}\"", call.arguments[1]));
    }
    auto displays = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&displays)) {
        return *status;
    }
    return report(call, std::get<std::vector<Display>>(displays), *code, call.arguments[1]);
}

// The one call that sets the value on the display.
std::optional<CallError> setOne(Invocation& call, const Display& display, std::uint8_t code,
                                const Value& value) {
    const auto failed = [](const CtlBus::Reply& reply) -> std::optional<CallError> {
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return *error;
        }
        return std::nullopt;
    };
    if (value.kind == Value::Kind::absolute && value.percent) {
        return failed(call.bus.callDisplay(
            display.path, QStringLiteral("SetPercent"),
            {QVariant::fromValue(static_cast<uchar>(code)), QVariant::fromValue(value.number)}));
    }
    if (value.kind == Value::Kind::absolute) {
        return failed(call.bus.callDisplay(
            display.path, QStringLiteral("Set"),
            {QVariant::fromValue(static_cast<uchar>(code)),
             QVariant::fromValue(static_cast<quint16>(std::min(value.number, 65535.0)))}));
    }
    double delta = value.number;
    if (value.percent) {
        auto features = call.bus.features(display.path);
        if (auto* error = std::get_if<CallError>(&features)) {
            return *error;
        }
        const auto& map = std::get<bus::FeatureMap>(features);
        const auto feature = map.constFind(code);
        const double maximum = feature == map.constEnd() ? 100 : feature->maximum;
        delta = std::round(value.number / 100 * maximum);
    }
    return failed(call.bus.callDisplay(
        display.path, QStringLiteral("Adjust"),
        {QVariant::fromValue(static_cast<uchar>(code)),
         QVariant::fromValue(static_cast<int>(std::clamp(delta, -65535.0, 65535.0)))}));
}

int set(Invocation& call) {
    const auto code = featureCode(call.arguments[1]);
    if (!code) {
        return usageError(call, fmt::format("unknown feature \"{}\"", call.arguments[1]));
    }
    const auto value = parseValue(call.arguments[2]);
    if (!value || (!value->percent && value->number > 65535)) {
        return usageError(call, fmt::format("\"{}\" is not a value: use 40, +10, -10, 40% or 0x11",
                                            call.arguments[2]));
    }
    if (call.arguments[0] == "all" && value->kind == Value::Kind::relative) {
        // One call for every display: what a hotkey sends.
        const auto reply = call.bus.callRoot(
            QStringLiteral("AdjustAll"),
            {QString::fromStdString(fmt::format("0x{:02X}", *code)), QVariant(value->number)});
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        if (call.json) {
            printJson(call, QJsonArray());
        }
        return Status::success;
    }
    auto displays = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&displays)) {
        return *status;
    }
    for (const Display& display : std::get<std::vector<Display>>(displays)) {
        if (auto error = setOne(call, display, *code, *value)) {
            return refusedWith(call, *error);
        }
    }
    if (call.json) {
        return report(call, std::get<std::vector<Display>>(displays), *code, call.arguments[1]);
    }
    return Status::success;
}

// The input of the display named by a nickname, a name or a code.
std::variant<quint16, CallError> inputFor(Invocation& call, const Display& display,
                                          const std::string& wanted) {
    auto inputs = call.bus.inputs(display.path);
    if (auto* error = std::get_if<CallError>(&inputs)) {
        return *error;
    }
    const QString name = QString::fromStdString(wanted);
    const auto& list = std::get<bus::InputList>(inputs);
    for (const auto& input : list) {
        if (!input.nickname.isEmpty() && input.nickname.compare(name, Qt::CaseInsensitive) == 0) {
            return input.code;
        }
    }
    for (const auto& input : list) {
        if (input.name.compare(name, Qt::CaseInsensitive) == 0) {
            return input.code;
        }
    }
    if (const auto code = parseWholeNumber(wanted); code && *code <= 0xFFFF) {
        return static_cast<quint16>(*code);
    }
    return CallError{
        Names::errorPrefix + QStringLiteral("UnknownInput"),
        QString::fromStdString(fmt::format("{} has no input \"{}\".", text(display.name), wanted))};
}

int input(Invocation& call) {
    auto displays = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&displays)) {
        return *status;
    }
    QJsonArray rows;
    for (const Display& display : std::get<std::vector<Display>>(displays)) {
        const auto code = inputFor(call, display, call.arguments[1]);
        if (const auto* error = std::get_if<CallError>(&code)) {
            return refusedWith(call, *error);
        }
        const auto reply = call.bus.callDisplay(display.path, QStringLiteral("SelectInput"),
                                                {QVariant::fromValue(std::get<quint16>(code))},
                                                CtlBus::returnTimeoutMs);
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        QJsonObject row = displayJson(display);
        row.insert("input", std::get<quint16>(code));
        rows.push_back(row);
    }
    if (call.json) {
        printJson(call, rows);
    }
    return Status::success;
}

int output(Invocation& call) {
    const std::string& state = call.arguments[1];
    if (state != "on" && state != "off") {
        return usageError(call, fmt::format("output is \"on\" or \"off\", not \"{}\"", state));
    }
    auto displays = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&displays)) {
        return *status;
    }
    QJsonArray rows;
    for (const Display& display : std::get<std::vector<Display>>(displays)) {
        const auto reply = call.bus.callDisplay(display.path, QStringLiteral("SetOutputEnabled"),
                                                {QVariant(state == "on")});
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        QJsonObject row = displayJson(display);
        row.insert("outputEnabled", state == "on");
        rows.push_back(row);
    }
    if (call.json) {
        printJson(call, rows);
    }
    return Status::success;
}

int returnToComputer(Invocation& call) {
    auto displays = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&displays)) {
        return *status;
    }
    QJsonArray rows;
    for (const Display& display : std::get<std::vector<Display>>(displays)) {
        const auto reply = call.bus.callDisplay(display.path, QStringLiteral("ReturnToComputer"),
                                                {}, CtlBus::returnTimeoutMs);
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        QJsonObject row = displayJson(display);
        row.insert("returned", true);
        rows.push_back(row);
        if (!call.json) {
            call.out << fmt::format("{} is back on this computer's input\n", text(display.name));
        }
    }
    if (call.json) {
        printJson(call, rows);
    }
    return Status::success;
}

int builtin(Invocation& call) {
    const QString property = QStringLiteral("BuiltInBrightness");
    auto current = call.bus.property(Names::rootPath, Names::rootInterface, property);
    if (auto* error = std::get_if<CallError>(&current)) {
        return refusedWith(call, *error);
    }
    double brightness = std::get<QVariant>(current).toDouble();
    if (!call.arguments.empty()) {
        const auto value = parseValue(call.arguments[0]);
        const auto fraction = parseFraction(call.arguments[0]);
        double wanted = 0;
        if (value && value->percent) {
            wanted = value->kind == Value::Kind::relative
                         ? std::clamp(brightness + value->number / 100, 0.0, 1.0)
                         : value->number / 100;
        } else if (fraction) {
            wanted = *fraction;
        } else {
            return usageError(call, fmt::format("\"{}\" is not a brightness: use 70%, +10% or 0.7",
                                                call.arguments[0]));
        }
        if (auto error = call.bus.setProperty(Names::rootPath, Names::rootInterface, property,
                                              QVariant(wanted))) {
            return refusedWith(call, *error);
        }
        brightness = wanted;
    }
    if (call.json) {
        printJson(call, QJsonObject{{"brightness", brightness}});
    } else {
        call.out << fmt::format("built-in brightness {}%\n", std::lround(brightness * 100));
    }
    return Status::success;
}

// "scene list", "scene apply NAME", "scene save NAME".
int scene(Invocation& call) {
    const std::string& action = call.arguments[0];
    const bool named = action == "apply" || action == "save";
    if ((action != "list" && !named) || (named != (call.arguments.size() == 2))) {
        return usageError(call, "scene takes list, apply NAME or save NAME");
    }
    if (action == "list") {
        const auto reply = call.bus.callRoot(QStringLiteral("ListScenes"));
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        const QStringList names = std::get<QList<QVariant>>(reply).value(0).toStringList();
        if (call.json) {
            printJson(call, QJsonArray::fromStringList(names));
        } else {
            for (const QString& name : names) {
                call.out << text(name) << '\n';
            }
        }
        return Status::success;
    }
    const QString name = QString::fromStdString(call.arguments[1]);
    const auto reply = call.bus.callRoot(
        action == "apply" ? QStringLiteral("ApplyScene") : QStringLiteral("SaveScene"), {name});
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return refusedWith(call, *error);
    }
    const QVariant result = std::get<QList<QVariant>>(reply).value(0);
    if (action == "save") {
        if (call.json) {
            printJson(call, QJsonObject{{"scene", name}, {"replaced", result.toBool()}});
        } else {
            call.out << fmt::format("{} scene \"{}\"\n", result.toBool() ? "replaced" : "saved",
                                    call.arguments[1]);
        }
        return Status::success;
    }
    const QStringList skipped = result.toStringList();
    if (call.json) {
        printJson(call,
                  QJsonObject{{"scene", name}, {"skipped", QJsonArray::fromStringList(skipped)}});
    } else if (!skipped.isEmpty()) {
        call.err << "glowmere: not connected, skipped: " << text(skipped.join(", ")) << '\n';
    }
    return Status::success;
}

// "step up|down [--fine] [--pointer|--all]": what the brightness keys do,
// with the level shown on screen; without a target, the keys' own.
int step(Invocation& call) {
    const std::string& direction = call.arguments[0];
    if (direction != "up" && direction != "down") {
        return usageError(call, "step takes up or down");
    }
    bool fine = false;
    QString target;
    for (std::size_t i = 1; i < call.arguments.size(); ++i) {
        const std::string& option = call.arguments[i];
        if (option == "--fine") {
            fine = true;
        } else if ((option == "--pointer" || option == "--all") && target.isEmpty()) {
            target = QString::fromStdString(option.substr(2));
        } else {
            return usageError(call, fmt::format("step does not take \"{}\"", option));
        }
    }
    const auto reply = call.bus.callRoot(
        QStringLiteral("StepBrightness"),
        {QString::fromStdString(direction), QVariant(fine), target, QVariant(true)});
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return refusedWith(call, *error);
    }
    if (call.json) {
        printJson(call, QJsonArray::fromStringList(
                            std::get<QList<QVariant>>(reply).value(0).toStringList()));
    }
    return Status::success;
}

} // namespace

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"list", 0, 0,
         "list                          the displays: index, name, key, mode, "
         "brightness, input",
         list},
        {"get", 2, 2,
         "get DISPLAY FEATURE           a feature's value (brightness, contrast, "
         "volume, 0x62, ...)",
         get},
        {"set", 3, 3, "set DISPLAY FEATURE VALUE     VALUE: 40, +10, -10, 40% or 0x11", set},
        {"input", 2, 2, "input DISPLAY INPUT           by nickname, name or code", input},
        {"output", 2, 2, "output DISPLAY on|off         the computer's output to the display",
         output},
        {"return", 1, 1,
         "return DISPLAY                back to this computer's input, waits "
         "for the result",
         returnToComputer},
        {"builtin", 0, 1, "builtin [VALUE]               the built-in display: 70%, +10%, 0.7",
         builtin},
        {"scene", 1, 2, "scene list|apply NAME|save NAME  the saved scenes", scene},
        {"step", 1, 3,
         "step up|down [--fine] [--pointer|--all]  what the brightness keys do: 5 % "
         "(--fine 1 %)",
         step},
        {"watch", 0, 0, "watch                         one line per change until Ctrl-C", watch},
    };
    return table;
}

} // namespace glowmere::ctl
