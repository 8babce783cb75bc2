/*
 * Turns the program's arguments into either a finished answer, an exit status with its text, or
 * the options the window starts with. The checks run in a fixed order: unreadable options and
 * stray arguments first, then help, then version, and last the values of the view and serve
 * options. Wrong input gives status 2 and a one-line message, help and version give 0. Nothing is
 * printed here; the caller does that.
 */
#include "ui/qt/startup/command_line.h"

#include <QCommandLineParser>

#include "lesson/keys.h"

namespace hirei {
namespace {

// The keys of the window, from the table the F1 card shows, so that the
// help and the card never differ.
QString KeysText() {
    QString text = QStringLiteral("\nKeys (F1 shows them over the window):\n");
    for (const KeyCardLine& line : KeyCard()) {
        // Wide letters would break any alignment in columns.
        text +=
            QStringLiteral("  %1: %2\n").arg(QString::fromStdString(line.keys), QString::fromStdString(line.action));
    }
    return text;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("比例と反比例: a train, a number line, a table and a graph for y = a·x"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption setup(
        QStringLiteral("setup"),
        QStringLiteral("Open the lesson set up by TEXT, the setup a page's link has after \"#\", such as "
                       "'lesson=inverse&distance=18&show=table,graph&hide'. Keys: "
                       "lesson=proportion|inverse, direction=east|west, speed=N, distance=N, "
                       "show=line,values,table,graph,curve, hide, fix=lesson,direction,speed,distance,hide and the "
                       "names of show (greyed for the pupils). A bad part is left out with a message."),
        QStringLiteral("TEXT"));
    parser.addOption(help);
    parser.addOption(version);
    AddViewOptions(parser);
    AddServeOptions(parser);
    parser.addOption(setup);
    // parse() only reports a failure, where process() would print and end the program itself; the
    // message and status thus go back to the caller.
    if (!parser.parse(arguments)) {
        return {2, "hirei: " + parser.errorText().toStdString() + " (try hirei --help)\n"};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {2, "hirei: unexpected argument '" + parser.positionalArguments().first().toStdString() +
                       "' (try hirei --help)\n"};
    }
    // Answered before any option value is read, so "--port 99999 --help" still shows the help
    // instead of an error about the port.
    if (parser.isSet(help)) {
        // The parser names the program by the application's name, which
        // is not set before the application exists.
        QString usage = parser.helpText();
        usage.replace(QStringLiteral("<executable_name>"), QStringLiteral("hirei"));
        usage += KeysText();
        return {0, usage.toStdString()};
    }
    if (parser.isSet(version)) return {0, "hirei " HIREI_VERSION "\n"};
    ViewOptions view = ReadViewOptions(parser);
    ServeOptions serve = ReadServeOptions(parser);
    // The first error found ends the reading, so with a bad value in both groups only the one of
    // the view is told.
    for (const QString& error : {view.error, serve.error}) {
        if (!error.isEmpty()) return {2, "hirei: " + error.toStdString() + " (try hirei --help)\n"};
    }
    // An empty exit_status tells the caller to go on and open the window.
    CommandLine line{std::nullopt, {}, view, serve};
    // Left unset without --setup, so that no setup and an empty TEXT stay different cases.
    if (parser.isSet(setup)) line.setup = parser.value(setup).toStdString();
    return line;
}

}  // namespace hirei
