/*
 * Makes, checks and reads back the test database, looking its path up anew for each operation. A
 * database written by the Java fixtures is kept in memory under its kind, so a later request for
 * that kind only writes the bytes back.
 */
#include "Databases.h"

#include "Processes.h"

#include <QDir>
#include <QHash>

namespace {

void runFixtures(const QString &kind)
{
    runProgram("java", {"-cp", FIXTURES_CLASSPATH, "Fixtures", databasePath(), kind});
}

} // namespace

QString databasePath()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // emptyDriveA() deletes this folder with all its contents, so a path that does not begin with
    // the temporary folder ends the run first.
    if (!dataHome.startsWith(QDir::tempPath()))
        qFatal("Drive A: is not a temporary one");
    return dataHome + "/brazo/A/KorvalentidrumElectronico.mdb";
}

void emptyDriveA()
{
    QDir drive = QFileInfo(databasePath()).dir();
    drive.removeRecursively();
    drive.mkpath(drive.path());
}

void makeDatabase(const QString &kind)
{
    static QHash<QString, QByteArray> made; // copying is much faster than starting Java
    emptyDriveA();
    if (!made.contains(kind)) {
        runFixtures(kind);
        made.insert(kind, databaseBytes());
    } else if (QFile file(databasePath()); file.open(QFile::WriteOnly)) {
        file.write(made[kind]);
    }
}

QStringList exportedRecords(const QString &table)
{
    return runProgram("mdb-export",
                      {"--no-header", "--no-quote", "--delimiter=|", databasePath(), table})
        .split('\n', Qt::SkipEmptyParts);
}

void verifyDatabase()
{
    runFixtures("verify");
}

QByteArray databaseBytes()
{
    QFile file(databasePath());
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}
