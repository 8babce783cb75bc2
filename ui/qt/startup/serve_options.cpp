/*
 * Declares the options for serving the page and reads them back once the parser has run. Reading
 * stops at the first problem and describes it in error, so a caller must look at error before it
 * uses host or port. The option names are shared constants, which keeps declaring and reading in
 * step.
 */
#include "ui/qt/startup/serve_options.h"

#include <QCommandLineParser>

#include <string>
#include <variant>

namespace hirei {
namespace {

const QString kServe = QStringLiteral("serve");
const QString kHost = QStringLiteral("host");
const QString kPort = QStringLiteral("port");

}  // namespace

void AddServeOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        kServe, QStringLiteral("Also serve the lesson's web page to the class while the window is open, and print "
                               "the addresses pupils open.")));
    parser.addOption(QCommandLineOption(kHost,
                                        QStringLiteral("With --serve: serve on this address of the machine only; "
                                                       "0.0.0.0 (the default) serves every network, :: IPv6 too."),
                                        QStringLiteral("ADDR")));
    parser.addOption(QCommandLineOption(
        kPort, QStringLiteral("With --serve: the port, from 1 to 65535 (8080 by default; 0 picks a free one)."),
        QStringLiteral("N")));
}

ServeOptions ReadServeOptions(const QCommandLineParser& parser) {
    ServeOptions options;
    options.serve = parser.isSet(kServe);
    // An address or port without --serve is refused rather than ignored: "--port 9000" alone gives
    // "--port goes with --serve". With both given, the host is the one named.
    for (const QString& name : {kHost, kPort}) {
        if (parser.isSet(name) && !options.serve) {
            options.error = QStringLiteral("--%1 goes with --serve").arg(name);
            return options;
        }
    }
    // The defaults go through the same readers as typed values, so both come out as the same
    // types.
    const auto host = ReadHost(parser.isSet(kHost) ? parser.value(kHost).toStdString() : "0.0.0.0");
    const auto port = ReadPort(parser.isSet(kPort) ? parser.value(kPort).toStdString() : "8080");
    // A bad host hides a bad port, and either one leaves both fields at their initial values, even
    // when the other was good.
    if (const auto* why = std::get_if<std::string>(&host)) {
        options.error = QString::fromStdString(*why);
    } else if (const auto* why_port = std::get_if<std::string>(&port)) {
        options.error = QString::fromStdString(*why_port);
    } else {
        options.host = std::get<ListenAddress>(host);
        options.port = std::get<unsigned>(port);
    }
    return options;
}

}  // namespace hirei
