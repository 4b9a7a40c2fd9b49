/*
 * Runs the subcommands of the command line tool by turning typed words into D-Bus calls on the
 * running program and its answers into text lines or one line of compact JSON. The functions here
 * share the Invocation: arguments come from it, results go to its out stream, sentences about
 * problems to its err stream, and the returned int is the exit status. Commands that name a
 * display go through selected() to get a Selection and then through acted(), which runs a lambda
 * per display and gathers rows and refusals. The others call the root object directly. The table
 * at the end ties names, argument counts and usage lines to the functions.
 */
#include "ctl/CtlCommands.h"

#include "bus/protocol/BusNames.h"
#include "bus/protocol/FeatureWords.h"
#include "ctl/Ctl.h"
#include "ctl/CtlSelection.h"
#include "ctl/CtlValues.h"
#include "ctl/CtlWatch.h"
#include "runtime/Localization.h"
#include "runtime/PrintableText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::ctl {

namespace Names = bus::Names;
namespace FeatureWords = bus::FeatureWords;

namespace {

// The key under which list looks for a display's brightness in its Features map. The get and set
// commands don't use it: they take their code from the word typed.
constexpr std::uint8_t brightnessCode = 0x10;

// Text from the program (names the user or a monitor gave) as it may be
// printed on a terminal.
std::string text(const QString& value) {
    return printable(value.toStdString());
}

// A JSON document holds an array or an object at its top, so callers must pass one of the two. A
// bare number or string would go through toObject() and be printed as an empty object.
void printJson(Invocation& call, const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    call.out << document.toJson(QJsonDocument::Compact).toStdString() << '\n';
}

// Ends a command that the program, or a check made here in its name, turned down. The sentence
// goes to err in both modes; with --json an object with the error's name and sentence also goes to
// out, so a script finds something to parse there. The caller returns the status straight away, or
// a second JSON line would follow.
int refusedWith(Invocation& call, const CallError& error) {
    call.err << "glowmere: " << text(error.sentence) << '\n';
    if (call.json) {
        printJson(call, QJsonObject{{"error", error.name}, {"message", error.sentence}});
    }
    return Status::refused;
}

// For mistakes in the typed command. Unlike refusedWith it prints no JSON, even with --json, so a
// script has to go by the exit status.
int usageError(Invocation& call, const std::string& sentence) {
    call.err << "glowmere ctl: " << sentence << '\n';
    return Status::usage;
}

// The displays a selector names, or the status to end with.
std::variant<Selection, int> selected(Invocation& call, std::string_view selectorText) {
    // The list is asked for on each command, since a selector is matched against the displays as
    // they are now. Whichever way this fails, the message is already printed when the int comes
    // back, so callers just return it.
    auto listed = call.bus.displays();
    if (auto* error = std::get_if<CallError>(&listed)) {
        return refusedWith(call, *error);
    }
    auto selection = select(std::get<std::vector<Display>>(listed), selectorText);
    if (auto* problem = std::get_if<SelectionProblem>(&selection)) {
        // A selector problem can be either kind: one with the usage status is reported as a typing
        // mistake, any other as a refusal that carries an error name for the JSON object.
        if (problem->status == Status::usage) {
            return usageError(call, problem->sentence);
        }
        return refusedWith(call, {problem->errorName, QString::fromStdString(problem->sentence)});
    }
    return std::get<Selection>(std::move(selection));
}

std::optional<std::uint8_t> featureCode(std::string_view word) {
    return FeatureWords::code(word);
}

QJsonObject displayJson(const Display& display) {
    // The cast picks one QJsonValue constructor; a std::size_t would fit several of them equally
    // well and not compile.
    return {{"index", static_cast<qint64>(display.index)},
            {"name", display.name},
            {"key", display.key},
            {"path", display.path}};
}

// The user's nickname goes before the input's own name. A code that isn't in the list is shown as
// hexadecimal padded to at least two digits, and code 0 with no entry in the list gives an empty
// string.
QString inputName(const bus::InputList& inputs, quint16 code) {
    for (const auto& input : inputs) {
        if (input.code == code) {
            return input.nickname.isEmpty() ? input.name : input.nickname;
        }
    }
    return code == 0 ? QString()
                     : QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

// One call fetches the displays and one more per display fetches its properties. Text lines are
// written as each display is read, so a failure halfway leaves the earlier lines on out. The JSON
// array is written only after the loop, so there a failure prints the error object alone.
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
        // qdbus_cast unpacks the structured values, which a plain variant cast would not. A
        // property missing from the map gives an invalid variant, and that turns into an empty map
        // or list here, and into an empty string, false or 0 in the lines below.
        const auto features = qdbus_cast<bus::FeatureMap>(properties.value("Features"));
        const auto inputs = qdbus_cast<bus::InputList>(properties.value("Inputs"));
        const QString mode = properties.value("ControlMode").toString();
        const bool on = properties.value("OutputEnabled").toBool();
        const auto current = static_cast<quint16>(properties.value("CurrentInput").toUInt());
        // Not every display has to report a brightness. The end iterator stands for that case, and
        // it becomes null in the JSON row and "brightness -" in the text line.
        const auto brightness = features.constFind(brightnessCode);
        QJsonObject row = displayJson(display);
        row.insert("mode", mode);
        row.insert("outputEnabled", on);
        row.insert("brightness", brightness == features.constEnd()
                                     ? QJsonValue()
                                     : QJsonValue(QJsonObject{{"current", brightness->current},
                                                              {"maximum", brightness->maximum}}));
        // Code 0 counts as an input that isn't known: null in JSON and "input -" in text, rather
        // than a made-up name.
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

// What one display of a selection came to: its row for --json, or why it
// did not take the command.
using Step = std::variant<QJsonObject, CallError>;
using Action = std::function<Step(const Display&)>;

// Runs the action on each display selected. A single display's refusal is
// the command's. With "all" a display that refuses is skipped and the others
// go on; the skipped ones are listed, and the command fails only when no
// display took it. --json prints one entry per display with its outcome.
int acted(Invocation& call, const Selection& selection, const Action& action) {
    // Holds one row per display handled, whether it took the command or was skipped, in the order
    // of the selection.
    QJsonArray rows;
    std::vector<std::pair<Display, CallError>> skipped;
    for (const Display& display : selection.displays) {
        Step step = action(display);
        if (auto* error = std::get_if<CallError>(&step)) {
            // Without "all" the first refusal ends the command. The rows gathered are dropped, and
            // the --json output is the error object from refusedWith, not an array.
            if (!selection.all) {
                return refusedWith(call, *error);
            }
            QJsonObject row = displayJson(display);
            row.insert("outcome", "skipped");
            row.insert("error", error->name);
            row.insert("message", error->sentence);
            rows.push_back(row);
            skipped.emplace_back(display, *error);
            continue;
        }
        QJsonObject row = std::get<QJsonObject>(step);
        const QJsonObject identity = displayJson(display);
        // The display's identity is written over the action's row, so an action must not use the
        // keys index, name, key or path for its own values: they would be replaced. With "all" the
        // same goes for outcome.
        for (auto field = identity.begin(); field != identity.end(); ++field) {
            row.insert(field.key(), field.value());
        }
        if (selection.all) {
            row.insert("outcome", "done");
        }
        rows.push_back(row);
    }
    // Told after the loop, so that the notes about skipped displays come together, after the lines
    // the actions printed themselves.
    for (const auto& [display, error] : skipped) {
        call.err << "glowmere: "
                 << Localization::localizedFormat(
                        "skipped %1 %2: %3",
                        {std::to_string(display.index), text(display.name), text(error.sentence)})
                 << '\n';
    }
    // The test for an empty selection matters because 0 skipped equals 0 selected. With three
    // displays, three skipped gives refused and two skipped gives success; with no display at all
    // the result is success, and --json prints an empty array.
    const bool noneTook =
        !selection.displays.empty() && skipped.size() == selection.displays.size();
    if (noneTook) {
        call.err << "glowmere: " << Localization::localized("no display took it") << '\n';
    }
    // Printed even when no display took the command: the array then holds only skipped rows, each
    // with its error, and the exit status tells the failure.
    if (call.json) {
        printJson(call, rows);
    }
    return noneTook ? Status::refused : Status::success;
}

// Returns an iterator into the caller's map, so the map has to outlive it and stay unchanged while
// it is used. A missing feature is put in the same form as the program's own refusals, so acted()
// can skip the display under "all" or end the command for a single one.
std::variant<bus::FeatureMap::const_iterator, CallError> featureOf(const bus::FeatureMap& map,
                                                                   const Display& display,
                                                                   std::uint8_t code,
                                                                   const std::string& word) {
    const auto feature = map.constFind(code);
    if (feature == map.constEnd()) {
        return CallError{Names::errorPrefix + QStringLiteral("UnknownFeature"),
                         QString::fromStdString(Localization::localizedFormat(
                             "%1 has no feature %2.", {display.name.toStdString(), word}))};
    }
    return feature;
}

// The feature's value on the display, as a row; printed unless --json.
Step featureRow(Invocation& call, const Display& display, std::uint8_t code,
                const std::string& word, bool print) {
    // Reads the features anew from the program, which is why set can use this after a change to
    // report the value now in force. The local variant owns the map that the iterator below points
    // into.
    auto features = call.bus.features(display.path);
    if (auto* error = std::get_if<CallError>(&features)) {
        return *error;
    }
    const auto& map = std::get<bus::FeatureMap>(features);
    const auto found = featureOf(map, display, code, word);
    if (const auto* error = std::get_if<CallError>(&found)) {
        return *error;
    }
    const auto feature = std::get<bus::FeatureMap::const_iterator>(found);
    const std::string name = FeatureWords::word(code, feature->name.toStdString());
    if (print && !call.json) {
        call.out << fmt::format("{}  {}  {} {}/{}\n", display.index, text(display.name), name,
                                feature->current, feature->maximum);
    }
    return QJsonObject{{"code", code},
                       {"feature", QString::fromStdString(name)},
                       {"current", feature->current},
                       {"maximum", feature->maximum}};
}

int get(Invocation& call) {
    // The word is checked before anything goes over the bus, so a misspelled feature ends as a
    // usage error without a call to the program.
    const auto code = featureCode(call.arguments[1]);
    if (!code) {
        return usageError(
            call, Localization::localizedFormat("unknown feature \"%1\"", call.arguments[1]));
    }
    auto selection = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    return acted(call, std::get<Selection>(selection), [&](const Display& display) {
        return featureRow(call, display, *code, call.arguments[1], true);
    });
}

// Keeps only the error of a reply, for calls whose returned values are not needed. An empty result
// means that the call went through.
std::optional<CallError> failed(const CtlBus::Reply& reply) {
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return *error;
    }
    return std::nullopt;
}

// The one call that sets the value on the display. A relative change is in
// percent of the display's range for every selector (the program rounds it
// to at least one step and clamps it).
std::optional<CallError> setOne(Invocation& call, const Display& display, std::uint8_t code,
                                const Value& value) {
    // QtDBus derives the argument's D-Bus type from the C++ type inside the variant: uchar travels
    // as a byte, quint16 as an unsigned 16-bit number, double as a double. The casts here are
    // therefore part of the method's signature, and an int in their place would be sent as another
    // type.
    const QVariant feature = QVariant::fromValue(static_cast<uchar>(code));
    // Tested before percent, so a relative value goes to AdjustPercent whether or not it is marked
    // as a percentage. By the usage text "+10" sends 10 to AdjustPercent, "40%" sends 40 to
    // SetPercent and "40" sends 40 to Set.
    if (value.kind == Value::Kind::relative) {
        return failed(call.bus.callDisplay(display.path, QStringLiteral("AdjustPercent"),
                                           {feature, QVariant::fromValue(value.number)}));
    }
    if (value.percent) {
        return failed(call.bus.callDisplay(display.path, QStringLiteral("SetPercent"),
                                           {feature, QVariant::fromValue(value.number)}));
    }
    // Converting a double beyond the range of quint16 is undefined in C++, so the number is capped
    // first. The set command already refuses larger absolute values; the cap keeps the cast valid
    // for any other caller. A fractional part is cut off.
    return failed(call.bus.callDisplay(
        display.path, QStringLiteral("Set"),
        {feature, QVariant::fromValue(static_cast<quint16>(std::min(value.number, 65535.0)))}));
}

// "all" acts on the displays whose output is on.
std::optional<CallError> turnedOff(Invocation& call, const Display& display) {
    // A failure to read the property comes back as an error too, so under "all" such a display is
    // skipped just like one whose output is off.
    auto on =
        call.bus.property(display.path, Names::displayInterface, QStringLiteral("OutputEnabled"));
    if (auto* error = std::get_if<CallError>(&on)) {
        return *error;
    }
    if (!std::get<QVariant>(on).toBool()) {
        return CallError{Names::errorPrefix + QStringLiteral("OutputOff"),
                         QString::fromStdString(Localization::localized("output off"))};
    }
    return std::nullopt;
}

// "set linked VALUE": the shared slider, every display through its own
// brightness range; a relative change is the program's, from the slider's
// value when it takes the call.
int setLinked(Invocation& call) {
    // Two readings of the same word, tried in the order below. "+10%" sends 10 to
    // AdjustLinkedBrightness, in percent; "40%" is divided by 100 and sends 0.4 to
    // SetLinkedBrightness; "0.4" is no percentage and goes out as the fraction it is. Mind the two
    // units: percent for the change, 0 to 1 for the level.
    const auto value = parseValue(call.arguments[1]);
    const auto fraction = parseFraction(call.arguments[1]);
    CtlBus::Reply reply;
    if (value && value->percent && value->kind == Value::Kind::relative) {
        reply = call.bus.callRoot(QStringLiteral("AdjustLinkedBrightness"),
                                  {QVariant::fromValue(value->number)});
    } else if (value && value->percent) {
        reply = call.bus.callRoot(QStringLiteral("SetLinkedBrightness"),
                                  {QVariant::fromValue(value->number / 100)});
    } else if (fraction) {
        reply = call.bus.callRoot(QStringLiteral("SetLinkedBrightness"),
                                  {QVariant::fromValue(*fraction)});
    } else {
        return usageError(call, Localization::localizedFormat(
                                    "\"%1\" is not a linked brightness: use 40%, +10% or 0.4",
                                    call.arguments[1]));
    }
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return refusedWith(call, *error);
    }
    // The level shown is the one the program answered with, not the one typed, which is the only
    // way to know it after a relative change. An empty reply would read as 0.
    const double wanted = std::get<QList<QVariant>>(reply).value(0).toDouble();
    if (call.json) {
        printJson(call, QJsonObject{{"linked", wanted}});
    } else {
        call.out << fmt::format("linked brightness {}%\n", std::lround(wanted * 100));
    }
    return Status::success;
}

int set(Invocation& call) {
    // The table lets two or three arguments through, and two are valid only in the linked form.
    // With three, the first word is an ordinary display selector, even if it is "linked".
    if (call.arguments.size() == 2) {
        if (call.arguments[0] != "linked") {
            return usageError(
                call, Localization::localized("set takes DISPLAY FEATURE VALUE, or linked VALUE"));
        }
        return setLinked(call);
    }
    const auto code = featureCode(call.arguments[1]);
    if (!code) {
        return usageError(
            call, Localization::localizedFormat("unknown feature \"%1\"", call.arguments[1]));
    }
    const auto value = parseValue(call.arguments[2]);
    // A plain number is sent as an unsigned 16-bit value, hence the limit: 65535 passes and 70000
    // is a usage error. Percentages and relative changes travel as doubles and are not held to it
    // here.
    if (!value ||
        (value->kind == Value::Kind::absolute && !value->percent && value->number > 65535)) {
        return usageError(
            call, Localization::localizedFormat(
                      "\"%1\" is not a value: use 40, +10, -10, 40% or 0x11", call.arguments[2]));
    }
    auto selection = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    // A reference into the local variant, which the lambda captures as well. That holds because
    // acted() runs every action before it returns.
    const Selection& chosen = std::get<Selection>(selection);
    return acted(call, chosen, [&](const Display& display) -> Step {
        // Only "all" leaves out displays whose output is off. A display named by itself gets the
        // call in any case, and the program decides.
        if (chosen.all) {
            if (auto off = turnedOff(call, display)) {
                return *off;
            }
        }
        // In text mode a successful set prints nothing, so the row stays empty and the extra call
        // to read the value back is made only for --json.
        if (auto error = setOne(call, display, *code, *value)) {
            return *error;
        }
        // The value it has now, for the scripts that asked for it.
        return call.json ? featureRow(call, display, *code, call.arguments[1], false)
                         : Step(QJsonObject());
    });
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
    // All nicknames are tried before any name: if one input is nicknamed "HDMI-1" and another is
    // named so, the nicknamed one is chosen. Among equal nicknames the first in the list counts.
    // Inputs without a nickname are passed over, or an empty argument would match them.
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
    // A number is read as a code only when no nickname or name matched, so an input nicknamed "2"
    // is still found by that word. The code need not be in the display's list. The limit makes the
    // cast exact: 65535 is kept, while 65536 falls through to the error below.
    if (const auto code = parseWholeNumber(wanted); code && *code <= 0xFFFF) {
        return static_cast<quint16>(*code);
    }
    return CallError{
        Names::errorPrefix + QStringLiteral("UnknownInput"),
        QString::fromStdString(Localization::localizedFormat(
            "%1 has no input \"%2\".", {display.name.toStdString(), name.toStdString()}))};
}

int input(Invocation& call) {
    auto selection = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    return acted(call, std::get<Selection>(selection), [&](const Display& display) -> Step {
        // Looked up for each display in its own list, so with "all" the same word may stand for
        // different codes, and a display without that input is refused or skipped by itself.
        const auto code = inputFor(call, display, call.arguments[1]);
        if (const auto* error = std::get_if<CallError>(&code)) {
            return *error;
        }
        if (auto error = failed(call.bus.callDisplay(display.path, QStringLiteral("SelectInput"),
                                                     {QVariant::fromValue(std::get<quint16>(code))},
                                                     CtlBus::returnTimeoutMs))) {
            return *error;
        }
        return QJsonObject{{"input", std::get<quint16>(code)}};
    });
}

int output(Invocation& call) {
    const std::string& state = call.arguments[1];
    // The comparison is exact, so "ON" is refused. After this check, testing for "on" alone is
    // enough to tell the two states apart below.
    if (state != "on" && state != "off") {
        return usageError(call, Localization::localizedFormat(
                                    "output is \"on\" or \"off\", not \"%1\"", printable(state)));
    }
    auto selection = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    return acted(call, std::get<Selection>(selection), [&](const Display& display) -> Step {
        if (auto error = failed(call.bus.callDisplay(
                display.path, QStringLiteral("SetOutputEnabled"), {QVariant(state == "on")}))) {
            return *error;
        }
        return QJsonObject{{"outputEnabled", state == "on"}};
    });
}

int returnToComputer(Invocation& call) {
    auto selection = selected(call, call.arguments[0]);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    return acted(call, std::get<Selection>(selection), [&](const Display& display) -> Step {
        // The default wait of 25 s could run out while the program is still trying. Four tries of
        // 38 s make 152 s, which the 200 s limit covers with 48 s to spare. The input command uses
        // the same limit for SelectInput.
        if (auto error = failed(call.bus.callDisplay(
                display.path, QStringLiteral("ReturnToComputer"), {}, CtlBus::returnTimeoutMs))) {
            return *error;
        }
        // Written inside the action, so with several displays each line appears as soon as that
        // display is back instead of after the last one.
        if (!call.json) {
            call.out << Localization::localizedFormat("%1 is back on this computer's input",
                                                      text(display.name))
                     << '\n';
        }
        return QJsonObject{{"returned", true}};
    });
}

int builtin(Invocation& call) {
    const QString property = QStringLiteral("BuiltInBrightness");
    // Read first even when a new value is given, since a relative change is worked out here from
    // the present level, unlike the linked slider, where the program does it.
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
            // The property is a fraction and the typed number a percentage, so "+10%" at 0.65
            // gives 0.65 + 0.10 = 0.75. At 0.95 the sum of 1.05 is held at 1.0, and a decrease
            // stops at 0.
            wanted = value->kind == Value::Kind::relative
                         ? std::clamp(brightness + value->number / 100, 0.0, 1.0)
                         : value->number / 100;
        } else if (fraction) {
            wanted = *fraction;
        } else {
            return usageError(
                call, Localization::localizedFormat(
                          "\"%1\" is not a brightness: use 70%, +10% or 0.7", call.arguments[0]));
        }
        if (auto error = call.bus.setProperty(Names::rootPath, Names::rootInterface, property,
                                              QVariant(wanted))) {
            return refusedWith(call, *error);
        }
        // What is printed after a change is the level asked for; the property is not read again.
        brightness = wanted;
    }
    // A stored 0.699999988 would look odd in a script: times 10000 it is 6999.99988, which rounds
    // to 7000 and comes out as 0.7.
    if (call.json) {
        // The panel's level is a float: four decimals are all it holds.
        printJson(call, QJsonObject{{"brightness", std::round(brightness * 10000) / 10000}});
    } else {
        call.out << fmt::format("built-in brightness {}%\n", std::lround(brightness * 100));
    }
    return Status::success;
}

// "scene list", "scene apply NAME", "scene save NAME".
int scene(Invocation& call) {
    const std::string& action = call.arguments[0];
    const bool named = action == "apply" || action == "save";
    // The second test ties the argument count to the action: apply and save need a name, and list
    // must not have one. "scene list x" and "scene apply" both end here, and only the other forms
    // reach the arguments[1] below.
    if ((action != "list" && !named) || (named != (call.arguments.size() == 2))) {
        return usageError(call,
                          Localization::localized("scene takes list, apply NAME or save NAME"));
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
    // The first value of the reply has a different meaning for each action: for save, whether a
    // scene of that name was replaced; for apply, the list of what was skipped.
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
    // An apply that skipped something still counts as a success. The names go to err in text mode
    // and into the "skipped" array with --json, which is empty when nothing was left out.
    const QStringList skipped = result.toStringList();
    if (call.json) {
        printJson(call,
                  QJsonObject{{"scene", name}, {"skipped", QJsonArray::fromStringList(skipped)}});
    } else if (!skipped.isEmpty()) {
        call.err << "glowmere: "
                 << Localization::localizedFormat("not connected, skipped: %1",
                                                  text(skipped.join(", ")))
                 << '\n';
    }
    return Status::success;
}

// "pause [1h|tomorrow|on|off]": the schedule and the light-following held
// for an hour, until tomorrow, until resumed, or followed again; without an
// argument, the pause in force.
int pause(Invocation& call) {
    // An empty string means that nothing is paused. It is also what remains after "off", and the
    // output at the end relies on it in both modes.
    QString paused;
    if (call.arguments.empty()) {
        auto current =
            call.bus.property(Names::rootPath, Names::rootInterface, QStringLiteral("Paused"));
        if (auto* error = std::get_if<CallError>(&current)) {
            return refusedWith(call, *error);
        }
        paused = std::get<QVariant>(current).toString();
    } else {
        const std::string& wanted = call.arguments[0];
        // Translates the typed word into the one PauseFollowing takes: "1h" becomes "hour" and
        // "on" becomes "resumed", a pause that lasts until it is resumed. A null pointer covers
        // both "off" and unknown words, so the next test has to tell them apart before
        // ResumeFollowing is called.
        const char* length = wanted == "1h"         ? "hour"
                             : wanted == "tomorrow" ? "tomorrow"
                             : wanted == "on"       ? "resumed"
                                                    : nullptr;
        if (length == nullptr && wanted != "off") {
            return usageError(call, Localization::localizedFormat(
                                        "pause takes 1h, tomorrow, on or off, not \"%1\"", wanted));
        }
        const auto reply = length == nullptr ? call.bus.callRoot(QStringLiteral("ResumeFollowing"))
                                             : call.bus.callRoot(QStringLiteral("PauseFollowing"),
                                                                 {QString(length)});
        if (const auto* error = std::get_if<CallError>(&reply)) {
            return refusedWith(call, *error);
        }
        // Only a pause has an answer to show. After "off" the string stays empty, so the followed
        // state is printed.
        if (length != nullptr) {
            paused = std::get<QList<QVariant>>(reply).value(0).toString();
        }
    }
    if (call.json) {
        printJson(call, QJsonObject{
                            {"paused", paused.isEmpty() ? QJsonValue(false) : QJsonValue(paused)}});
    } else {
        call.out << (paused.isEmpty() ? std::string("schedule and ambient light followed")
                                      : text(paused))
                 << '\n';
    }
    return Status::success;
}

// "sun [--date YYYY-MM-DD] [--at LAT,LON]": the day's sunrise and sunset and
// when the schedule's entries come, in the local zone.
int sun(Invocation& call) {
    QString date;
    QString at;
    // Arguments are read in pairs of option and value, so an option at the end without its value
    // is a usage error. The pairs may come in either order, and if one is repeated the later value
    // counts.
    for (std::size_t index = 0; index < call.arguments.size(); index += 2) {
        const std::string& option = call.arguments[index];
        if ((option != "--date" && option != "--at") || index + 1 >= call.arguments.size()) {
            return usageError(
                call, Localization::localized("sun takes --date YYYY-MM-DD and --at LAT,LON"));
        }
        (option == "--date" ? date : at) = QString::fromStdString(call.arguments[index + 1]);
    }
    // Both arguments are sent every time, with an empty string for an option that was not given.
    // The texts are passed on as typed; nothing here checks the date or the position.
    const auto reply = call.bus.callRoot(QStringLiteral("SunTimes"), {date, at});
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return refusedWith(call, *error);
    }
    const QStringList lines = std::get<QList<QVariant>>(reply).value(0).toStringList();
    if (call.json) {
        printJson(call, QJsonArray::fromStringList(lines));
    } else {
        for (const QString& line : lines) {
            call.out << text(line) << '\n';
        }
    }
    return Status::success;
}

// "step up|down [--fine] [--pointer|--all]": what the brightness keys do,
// with the level shown on screen; without a target, the keys' own.
int step(Invocation& call) {
    const std::string& direction = call.arguments[0];
    if (direction != "up" && direction != "down") {
        return usageError(call, Localization::localized("step takes up or down"));
    }
    bool fine = false;
    QString target;
    // Starts after the direction. Only one target is accepted: once it is set, a second --pointer
    // or --all falls through to the usage error, while a repeated --fine does no harm.
    for (std::size_t i = 1; i < call.arguments.size(); ++i) {
        const std::string& option = call.arguments[i];
        if (option == "--fine") {
            fine = true;
        } else if ((option == "--pointer" || option == "--all") && target.isEmpty()) {
            // Dropping the two dashes gives the word the program takes: "--pointer" becomes
            // "pointer" and "--all" becomes "all".
            target = QString::fromStdString(option.substr(2));
        } else {
            return usageError(call,
                              Localization::localizedFormat("step does not take \"%1\"", option));
        }
    }
    const auto reply = call.bus.callRoot(
        QStringLiteral("StepBrightness"),
        {QString::fromStdString(direction), QVariant(fine), target, QVariant(true)});
    if (const auto* error = std::get_if<CallError>(&reply)) {
        return refusedWith(call, *error);
    }
    // Text mode prints nothing on success, as the level is shown on screen; with --json the
    // strings of the reply are printed as an array.
    if (call.json) {
        printJson(call, QJsonArray::fromStringList(
                            std::get<QList<QVariant>>(reply).value(0).toStringList()));
    }
    return Status::success;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The argument counts are a promise to the functions: get, input, output and others
// index their arguments without looking at the size, so the caller must check both limits before
// run. Lowering a minimum here needs a check in the function as well. The order of the entries is
// the order of the usage text.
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
        {"set", 2, 3,
         "set DISPLAY FEATURE VALUE     VALUE: 40, 40% or 0x11; +10 and -10 are percent of the "
         "range\n  "
         "set linked VALUE              the shared slider of every display: 40%, +10%, 0.4",
         set},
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
        {"pause", 0, 1,
         "pause [1h|tomorrow|on|off]    hold the schedule and the ambient light, or "
         "follow them again",
         pause},
        {"sun", 0, 4,
         "sun [--date YYYY-MM-DD] [--at LAT,LON]  sunrise, sunset and the schedule's times", sun},
        {"step", 1, 3,
         "step up|down [--fine] [--pointer|--all]  what the brightness keys do: 5 % "
         "(--fine 1 %)",
         step},
        {"watch", 0, 0, "watch                         one line per change until Ctrl-C", watch},
    };
    return table;
}

} // namespace glowmere::ctl
