/*
 * Runs helper programs to their end and looks up processes in Linux's /proc, which is read afresh
 * for each question.
 */
#include "Processes.h"

#include <QDir>
#include <QProcess>

QString runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("Failed: %s %s", qPrintable(program), qPrintable(arguments.join(' ')));
    return process.readAll();
}

QString processStatus(qint64 pid, const QString &name)
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QFile::ReadOnly))
        return {};
    // The added newline lets the first line match like the later ones: "Name:", a tab and "java"
    // is cut after "\nName:", then at the next newline, and trimmed to "java".
    const QString status = '\n' + file.readAll();
    return status.section('\n' + name + ':', 1).section('\n', 0, 0).trimmed();
}

bool isRunning(qint64 pid)
{
    const QString state = processStatus(pid, "State");
    // A zombie has ended, but keeps its entry until its parent collects it.
    return !state.isEmpty() && !state.startsWith('Z');
}

QList<int> enginesOf(qint64 parent)
{
    QList<int> engines;
    for (const QString &entry : QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs)) {
        const int pid = entry.toInt();
        if (processStatus(pid, "PPid").toInt() == parent && processStatus(pid, "Name") == "java")
            engines.append(pid);
    }
    return engines;
}
