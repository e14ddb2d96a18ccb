#pragma once

#include "Application.h"

#include <QTemporaryDir>
#include <QTest>

/// Runs a test class in the real application object, away from the user's display, data and
/// decimal sign.
template <class Test>
int runTest(int argc, char **argv, const char *platform = "offscreen")
{
    const QTemporaryDir dataHome(QDir::tempPath() + "/brazo año"); // an awkward path, on purpose
    if (!dataHome.isValid())
        qFatal("No temporary folder for drive A:");
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dataHome.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("LC_ALL", "C.UTF-8");

    const Application application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
