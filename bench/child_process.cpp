/*
 * Runs a child program to its end and picks values out of the text it printed. RunChild returns
 * that text with the clock reading from just before the start, so that a time the child prints
 * from the same clock can be measured against it. FieldOf reads such a value by its key.
 */
#include "bench/child_process.h"

#include <QProcess>
#include <QStringList>

#include <sstream>
#include <stdexcept>

#include "bench/process_usage.h"

namespace hirei::bench {

ChildRun RunChild(const std::string& path, const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    QProcess child;
    // What the child says on standard error reaches the user as it is.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ChildRun run;
    run.spawned_ns = WallNs();
    child.start(QString::fromStdString(path), arguments);
    if (!child.waitForStarted())
        throw std::runtime_error("cannot start " + path + ": " + child.errorString().toStdString());
    // No deadline: a slow machine only takes longer.
    child.waitForFinished(-1);
    run.output = child.readAllStandardOutput().toStdString();
    // The exit code means nothing after a crash, so the exit status is tested as well.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error(path + " failed with status " + std::to_string(child.exitCode()));
    }
    return run;
}

std::string FieldOf(const std::string& output, const std::string& key) {
    std::istringstream lines(output);
    std::string line;
    // The space keeps a key from matching a longer one: "run" does not match "run_ms 5".
    const std::string prefix = key + " ";
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    throw std::runtime_error("no " + key + " in the output of a child");
}

}  // namespace hirei::bench
