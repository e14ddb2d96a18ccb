// What the registry refuses: one message, the typing kept, the file untouched.

#include "Databases.h"
#include "TestMain.h"
#include "User.h"
#include "frmRegistros.h"

#include <filesystem>

namespace {

// Checks that frmRegistros turns away what it cannot store, says why, and leaves the database as
// it was. makeDatabase() lays down a named database, a window is opened on it, enterRecord() types
// a record written as "id|name", and a click on a button that would leave the record starts the
// attempt to save. Where the file must not change at all, its bytes are read beforehand and
// compared at the end. Other tests cover files that cannot be used, and files that can be browsed
// but not changed.
QString lockFileOfAccess()
{
    // Access keeps its lock file beside the database, under the same base name.
    return databasePath().replace(".mdb", ".ldb");
}

} // namespace

class RefusalTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesAValue_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("expected");
        // Adds one row per database and message. The records of a row are tried one after another
        // in the same window.
        const auto row = [](const char *database, const QStringList &records,
                            const char *expected) {
            QTest::addRow("%s: %s", database, expected) << database << records << expected;
        };
        // A fraction, a letter, leading zeros and a leading space are refused just as numbers out
        // of range are; 2147483648 is one more than the largest value allowed.
        row("3", {"12.7|a", "7d|a", "99999999999|a", "2147483648|a", "007|a", " 7|a"},
            "«IdEmpleado» debe ser un número entero entre -2147483648 y 2147483647");
        row("3", {"2|a"}, "Ya hay un registro");
        // 51 characters are one more than the field takes.
        row("3", {"9|" + QString(51, 'x')}, "«Nombre» admite como mucho 50");
        row("3", {"9|\uFEFFmarca"}, "tal como está escrito");
        // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold; it would
        // be rounded to 16777216.
        row("single id", {"16777217|a"}, "tal como está escrito");
        row("autonumber", {"9|a"}, "autonumérico");
        row("rules", {"|a"}, "Falta la clave");
        row("rules", {"1|"}, "Falta un valor");
        row("rules", {"100|a"}, "una regla");
        row("name rule", {"9|a", "9|"}, "una regla");
    }

    void refusesAValue()
    {
        QFETCH(QString, database);
        QFETCH(QStringList, records);
        QFETCH(QString, expected);
        makeDatabase(database);
        const QByteArray before = databaseBytes();

        // The records are tried first as changes to the current record, then as a new one.
        for (const bool isNew : {false, true}) {
            frmRegistros window;
            if (isNew)
                click(&window, "cmdagregar");
            for (const QString &record : records) {
                enterRecord(&window, record);
                // Either button would lead away from the record if the save went through, so
                // finding the typed text still there shows that the window stayed.
                click(&window, isNew ? "moveFirst" : "cmdagregar");
                VERIFY_MESSAGE(expected);
                QCOMPARE(shownRecord(&window), record);
                // The status is empty while editing and filled while adding, and a refusal must
                // not change that.
                QCOMPARE(statusOf(&window).isEmpty(), !isNew);
            }
        }
        QVERIFY(databaseBytes() == before);
    }

    void keepsARecordThatAnotherTableNeeds()
    {
        makeDatabase("rules");
        frmRegistros window;
        click(&window, "cmdeliminar");
        VERIFY_MESSAGE("una relación");
        QCOMPARE(statusOf(&window), "");
        QCOMPARE(exportedRecords().size(), 3);
    }

    void addsNoRecordWhoseDefaultItCannotWorkOut()
    {
        makeDatabase("unknown default");
        frmRegistros window;
        click(&window, "cmdagregar");
        enterRecord(&window, "1|Ana");
        // Leaving the new record is what tries to save it.
        click(&window, "moveNext");
        VERIFY_MESSAGE("valor predeterminado de «Autor»");
        QCOMPARE(exportedRecords(), QStringList());
    }

    void refusesAFile_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("no table") << "no tiene la tabla «Empleados»";
        QTest::newRow("no field") << "no tiene el campo «Nombre»";
        QTest::newRow("linked") << "tabla vinculada";
    }

    void refusesAFile()
    {
        QFETCH(QString, expected);
        makeDatabase(QTest::currentDataTag());
        frmRegistros window;
        // The message comes on opening and again at the next click. The empty status below shows
        // that adding never began.
        VERIFY_MESSAGE(expected);
        click(&window, "cmdagregar");
        VERIFY_MESSAGE(expected);
        QCOMPARE(statusOf(&window), "");
    }

    void picksUpTheFileOnceItIsSound()
    {
        emptyDriveA();
        frmRegistros window;
        VERIFY_MESSAGE(databasePath());
        click(&window, "cmdagregar");
        VERIFY_MESSAGE("No se encontró");
        // Looking for a missing file must not create one, not even a hidden one.
        QVERIFY(QFileInfo(databasePath()).dir().isEmpty(QDir::Files | QDir::Hidden));

        makeDatabase("3");
        // Down to an empty file, the report has to be damage and not a missing file.
        for (const qint64 size : {20'000, 10, 0}) {
            QVERIFY(QFile::resize(databasePath(), size));
            click(&window, "moveNext");
            VERIFY_MESSAGE("dañado");
        }
        makeDatabase("3");
        // The window that met the bad file recovers by itself: the next click reads the sound one.
        click(&window, "moveFirst");
        QCOMPARE(shownRecord(&window), "1|Empleado 1");
    }

    void browsesWhatItMayNotWrite_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("read-only") << "solo lectura";
        QTest::newRow("open in Access") << lockFileOfAccess();
        QTest::newRow("hard link") << "enlace duro";
        QTest::newRow("Access 97") << "Access 97";
    }

    void browsesWhatItMayNotWrite()
    {
        QFETCH(QString, expected);
        const QString obstacle = QTest::currentDataTag();
        // "Access 97" is the name of a database as well as of a row; the other obstacles are put
        // around the database "1". They are in place before the window opens, so it meets them
        // from the start.
        makeDatabase(obstacle == "Access 97" ? obstacle : "1");
        if (obstacle == "read-only")
            QFile::setPermissions(databasePath(), QFile::ReadOwner);
        else if (obstacle == "open in Access")
            QVERIFY(QFile(lockFileOfAccess()).open(QFile::WriteOnly));
        else if (obstacle == "hard link")
            std::filesystem::create_hard_link(databasePath().toStdString(),
                                              databasePath().toStdString() + ".other");
        const QByteArray before = databaseBytes();

        frmRegistros window;
        QCOMPARE(shownRecord(&window), obstacle == "Access 97" ? "1|Muñoz" : "1|Empleado 1");
        click(&window, "cmdeliminar");
        VERIFY_MESSAGE(expected);
        enterRecord(&window, "1|Otro");
        click(&window, "moveNext");
        VERIFY_MESSAGE(expected);
        // The refused move leaves the typing on display although it cannot be saved.
        QCOMPARE(shownRecord(&window), "1|Otro");
        QVERIFY(databaseBytes() == before);
    }
};

int main(int argc, char *argv[])
{
    return runTest<RefusalTest>(argc, argv);
}

#include "RefusalTest.moc"
