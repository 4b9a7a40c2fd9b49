// The scenes on the program's interface: a thin layer over the manager's
// scene book, which does the work (and keeps pacing and coalescing, as the
// popover's scenes menu does).
#include "bus/RootObject.h"
#include "manager/DisplayManager.h"
#include "manager/SceneBook.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"

#include <fmt/format.h>

namespace glowmere::bus {

namespace {

// Order and duplicates are kept, and an empty vector gives an empty list.
QStringList texts(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list.push_back(QString::fromStdString(name));
    }
    return list;
}

} // namespace

// An empty list comes back both when the caller is not admitted and when the book holds no scenes.
QStringList RootAdaptor::ListScenes(const QDBusMessage& message) {
    if (!admit(message)) {
        return {};
    }
    return texts(object_.manager()->scenes().list());
}

// The strings returned are the result's missing entries, so an applied scene with nothing missing
// gives an empty list. The same empty list accompanies a refusal, where the error sent through
// replyWith is what tells the caller.
QStringList RootAdaptor::ApplyScene(const QString& name, const QDBusMessage& message) {
    if (!admit(message)) {
        return {};
    }
    // Logged before the lookup, so a request for an unknown scene leaves a trace too.
    Log::ui().info("Scene \"{}\" asked for over the bus", name.toStdString());
    const auto result = object_.manager()->scenes().apply(name.toStdString());
    if (!result.found) {
        object_.context().replyWith(
            message,
            Refusal{Reason::UnknownScene, Localization::localizedFormat("There is no scene \"%1\".",
                                                                        name.toStdString())});
        return {};
    }
    return texts(result.missing);
}

// True means that a scene of this name was there and has been replaced. A new scene gives false,
// and so does each refusal, so false alone does not tell that anything was saved.
bool RootAdaptor::SaveScene(const QString& name, const QDBusMessage& message) {
    if (!admit(message)) {
        return false;
    }
    SceneBook& scenes = object_.manager()->scenes();
    switch (scenes.save(name.toStdString(), scenes.everything())) {
    case SceneBook::SaveResult::saved:
        return false;
    case SceneBook::SaveResult::replaced:
        return true;
    case SceneBook::SaveResult::invalidName: {
        // The save reports just the kind of failure, so the trimmed name is checked again here to
        // get the sentence that explains it. The general sentence stands in when that check finds
        // no problem.
        const auto problem = SceneBook::nameProblem(SceneBook::trimmedName(name.toStdString()));
        object_.context().replyWith(
            message,
            Refusal{Reason::InvalidArgument,
                    problem.value_or(Localization::localized("That name cannot be a scene's."))});
        return false;
    }
    // The selection saved is everything(), so a selection with nothing in it is reported as no
    // display being connected.
    case SceneBook::SaveResult::nothingSelected:
        object_.context().replyWith(
            message,
            Refusal{Reason::NotAvailable,
                    Localization::localized("No display is connected to save a scene of.")});
        return false;
    case SceneBook::SaveResult::full:
        object_.context().replyWith(
            message, Refusal{Reason::Refused, Localization::localized(
                                                  "There are as many scenes as can be kept; delete "
                                                  "one to save another.")});
        return false;
    }
    // The cases above all return; this line serves a value that none of them names.
    return false;
}

} // namespace glowmere::bus
