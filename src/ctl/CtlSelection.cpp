/*
 * Turns the display argument of a command into the displays it acts on, or into a problem holding
 * a status, an error name and a sentence for the user. The selector is first classed by
 * parseSelector as "all", an index or text. Text then goes through three matchers, from exact to
 * loose, over the display list the caller passes in. Nothing is kept between calls, and a
 * successful result holds its own copies of the displays.
 */
#include "ctl/CtlSelection.h"

#include "bus/protocol/BusNames.h"
#include "ctl/Ctl.h"
#include "ctl/CtlValues.h"
#include "runtime/Localization.h"
#include "runtime/PrintableText.h"

#include <fmt/format.h>

namespace glowmere::ctl {

namespace {

std::string shown(const QString& text) {
    return printable(text.toStdString());
}

// For "  a b " the first kept character is at 2 and the last at 4, so the length is 4 - 2 + 1 = 3.
// Once a first one is found, the search for the last cannot fail.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

SelectionProblem unknown(std::string_view selector) {
    return {Status::refused, bus::Names::errorPrefix + QStringLiteral("UnknownDisplay"),
            Localization::localizedFormat("No display matches \"%1\".", printable(selector))};
}

// The separator is chosen before the entry is appended, so the first entry gets none: "1 Desk (key
// a), 2 Desk (key b)".
SelectionProblem ambiguous(std::string_view selector, const std::vector<Display>& candidates) {
    std::string listed;
    for (const Display& display : candidates) {
        listed += fmt::format("{}{} {} (key {})", listed.empty() ? "" : ", ", display.index,
                              shown(display.name), shown(display.key));
    }
    return {Status::refused, bus::Names::errorPrefix + QStringLiteral("AmbiguousDisplay"),
            Localization::localizedFormat(
                "\"%1\" could mean more than one display: %2. Name one by its index or "
                "key, or use \"all\".",
                {printable(selector), listed})};
}

template <typename Match>
std::vector<Display> matching(const std::vector<Display>& displays, Match match) {
    std::vector<Display> result;
    for (const Display& display : displays) {
        if (match(display)) {
            result.push_back(display);
        }
    }
    return result;
}

} // namespace

std::variant<Selection, SelectionProblem> select(const std::vector<Display>& displays,
                                                 std::string_view selector) {
    // Trimming serves this test alone; the selector goes on to parsing with its spaces.
    if (trimmed(selector).empty()) {
        return SelectionProblem{
            Status::usage,
            {},
            Localization::localized("DISPLAY is empty: give an index from \"list\", a key, a "
                                    "name or \"all\"")};
    }
    const Selector parsed = parseSelector(selector);
    if (parsed.kind == Selector::Kind::all) {
        if (displays.empty()) {
            return SelectionProblem{Status::refused,
                                    bus::Names::errorPrefix + QStringLiteral("UnknownDisplay"),
                                    Localization::localized("There is no display to act on.")};
        }
        return Selection{displays, true};
    }
    // An index that is not listed is refused here and never tried as text, so "7" does not find a
    // display named "Room 7".
    if (parsed.kind == Selector::Kind::index) {
        auto found = matching(displays, [&](const Display& d) { return d.index == parsed.index; });
        if (found.empty()) {
            return unknown(selector);
        }
        return Selection{std::move(found), false};
    }
    const QString text =
        QString::fromUtf8(selector.data(), static_cast<qsizetype>(selector.size()));
    // From the most exact to the least: the first kind of match that finds
    // anything decides, and it must find one display.
    const std::vector<std::function<bool(const Display&)>> kinds{
        [&](const Display& d) { return d.key == text || d.path == text; },
        [&](const Display& d) { return d.name.compare(text, Qt::CaseInsensitive) == 0; },
        [&](const Display& d) { return d.name.contains(text, Qt::CaseInsensitive); },
    };
    // With displays "Desk" and "Desk Left", "desk" finds the first by its whole name, before the
    // partial match could see both. Two displays both named "Desk" end the search as ambiguous.
    for (const auto& kind : kinds) {
        auto found = matching(displays, kind);
        if (found.size() > 1) {
            return ambiguous(selector, found);
        }
        if (found.size() == 1) {
            return Selection{std::move(found), false};
        }
    }
    return unknown(selector);
}

} // namespace glowmere::ctl
