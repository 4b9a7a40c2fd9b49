#include "ctl/Ctl.h"

#include "ctl/CtlCommands.h"
#include "runtime/Localization.h"
#include "runtime/PrintableText.h"
#include "translation/Translations.h"

#include <QCoreApplication>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace glowmere::ctl {

namespace {

void printUsage(std::ostream& stream) {
    stream << "usage: glowmere ctl [--json] COMMAND [ARGUMENTS]\n\n"
              "DISPLAY is an index from \"list\", a display key, a name or a part of one\n"
              "display's name, or \"all\" (every external display; the built-in one is\n"
              "\"builtin\");\n"
              "FEATURE is a word such as brightness, contrast, volume or input-source, or a\n"
              "VCP code such as 0x62.\n\n";
    for (const Command& command : commands()) {
        stream << "  " << command.usage << '\n';
    }
}

// Qt's own warnings (a reply's type it could not build, a bus it gave up
// on) are not the command's to print: a script reads only the sentence of
// a refusal on standard error. Qt's critical and fatal messages still show.
void quietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "glowmere: " << message.toStdString() << '\n';
    }
}

} // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The sentences are the user's language from the first one on: the
    // catalogue needs the application object.
    qInstallMessageHandler(quietQtWarnings);
    int argumentCount = 1;
    char name[] = "glowmere";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argumentCount, argv);
    Translations::install();

    // Options come before the subcommand's operands: the first operand or
    // "--" ends them, so that a scene may be called "--help". After the
    // subcommand, a word that is not one of these options is the
    // subcommand's own ("sun --date …", "step up --fine"), for it to judge.
    std::vector<std::string> words;
    bool json = false;
    bool options = true;
    bool ended = false;
    for (const std::string& argument : arguments) {
        if (!ended && argument == "--") {
            ended = true;
            options = false;
        } else if (options && argument == "--json") {
            json = true;
        } else if (options && (argument == "--help" || argument == "-h")) {
            printUsage(out);
            return Status::success;
        } else if (options && words.empty() && argument.starts_with("-") && argument.size() > 1 &&
                   !std::isdigit(static_cast<unsigned char>(argument[1]))) {
            err << "glowmere ctl: "
                << Localization::localizedFormat("unknown option \"%1\"", printable(argument))
                << '\n';
            printUsage(err);
            return Status::usage;
        } else {
            words.push_back(argument);
            options = options && words.size() == 1;
        }
    }
    if (words.empty()) {
        printUsage(err);
        return Status::usage;
    }
    const Command* command = nullptr;
    for (const Command& candidate : commands()) {
        if (candidate.name == words.front()) {
            command = &candidate;
        }
    }
    const std::size_t count = words.size() - 1;
    if (command == nullptr || count < command->minimumArguments ||
        count > command->maximumArguments) {
        err << "glowmere ctl: "
            << (command == nullptr
                    ? Localization::localizedFormat("unknown command \"%1\"", words.front())
                    : Localization::localizedFormat("wrong number of arguments for %1",
                                                    words.front()))
            << "\n";
        printUsage(err);
        return Status::usage;
    }

    CtlBus bus(QDBusConnection::sessionBus());
    if (!bus.isConnected()) {
        err << "glowmere: "
            << Localization::localized("there is no session bus to reach Glowmere on") << '\n';
        return Status::refused;
    }
    Invocation call{{words.begin() + 1, words.end()}, bus, out, err, json};
    const int status = command->run(call);
    // The command is done. Closing the connection would wake the bus's
    // thread and wait for it to end, which on a busy machine costs more than
    // the call itself; the process ends instead, its output written.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace glowmere::ctl
