#pragma once

#include <QStringList>

/// Runs a program to its end and returns what it printed. Ends the run if the program fails.
QString runProgram(const QString &program, const QStringList &arguments);

/// One line of /proc/PID/status, without its name; empty if there is no such process.
QString processStatus(qint64 pid, const QString &name);

bool isRunning(qint64 pid);

/// The database engines that a process has running.
QList<int> enginesOf(qint64 parent);
