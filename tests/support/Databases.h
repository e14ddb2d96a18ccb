#pragma once

// The Access file on the temporary drive A: of a test run.

#include <QStringList>

QString databasePath();

/// Leaves drive A: as an empty folder.
void emptyDriveA();

/// Leaves a new database alone on drive A:. The kinds are in Fixtures.java; a number is that many
/// records, from 1, "Empleado 1".
void makeDatabase(const QString &kind);

/// The records as mdbtools reads them, which shares no code with the engine: "1|Ana".
QStringList exportedRecords(const QString &table = "Empleados");

/// Ends the run unless the rows and the indexes agree.
void verifyDatabase();

QByteArray databaseBytes();
