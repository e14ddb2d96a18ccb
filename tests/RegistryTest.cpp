// Browsing, adding, editing and deleting records in the registry window.

#include "Databases.h"
#include "MDIForm1.h"
#include "Processes.h"
#include "TestMain.h"
#include "User.h"
#include "frmRegistros.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Works the registry window as a user would and checks through exportedRecords() what has reached
// the database. Records are written as "id|name", and "|" is a blank form. Nothing here presses a
// save button: leaving a record by a move, by cmdagregar or by closing stores it. Most tests use
// frmRegistros on its own, while those about menu items and shortcut keys run it as a child of
// MDIForm1. A test makes its own database before it opens a window.
constexpr auto registryItem = "mnuver_RegistroUsuarios";
constexpr auto activated = "inicio de sesion";
constexpr auto adding = "proceso de agregado";
constexpr auto deleted = "se eliminò el registro que està viendo";

QString after(QWidget *registry, const QString &button)
{
    click(registry, button);
    return shownRecord(registry);
}

/// Closes a window that is going to ask something, and answers with a key.
bool closeAndAnswer(QWidget *window, Qt::Key key, Qt::KeyboardModifier modifier = Qt::NoModifier)
{
    // close() does not return until the question is answered, so the answer has to be arranged
    // beforehand. The timer fires once events are processed, waits for the box to exist and to be
    // active, and then presses the key.
    QTimer::singleShot(0, window, [=] {
        await("the question", [] { return !openMessages().isEmpty(); });
        QMessageBox *box = openMessages().first();
        await("the question's focus", [box] { return box->isActiveWindow(); });
        QTest::keyClick(box, key, modifier);
    });
    return window->close();
}

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void movesAndStopsAtEitherEnd()
    {
        makeDatabase("3");
        const QByteArray before = databaseBytes();
        frmRegistros window;
        QCOMPARE(shownRecord(&window), "1|Empleado 1");
        // A move past either end stays on the record there.
        QCOMPARE(after(&window, "movePrevious"), "1|Empleado 1");
        QCOMPARE(after(&window, "moveNext"), "2|Empleado 2");
        QCOMPARE(after(&window, "moveLast"), "3|Empleado 3");
        QCOMPARE(after(&window, "moveNext"), "3|Empleado 3");
        QCOMPARE(after(&window, "movePrevious"), "2|Empleado 2");
        QCOMPARE(after(&window, "moveFirst"), "1|Empleado 1");
        QCOMPARE(after(&window, "cmdagregar"), "|");
        // Leaving an untouched blank form leads back to the last record and stores nothing, as the
        // unchanged bytes show.
        QCOMPARE(after(&window, "movePrevious"), "3|Empleado 3");
        QVERIFY(databaseBytes() == before);
    }

    void fillsAnEmptyTable()
    {
        makeDatabase("starter");
        frmRegistros window;
        type(&window, "txtidEmpleado", "9");
        // Without a current record the form takes no typing.
        QCOMPARE(shownRecord(&window), "|");
        click(&window, "cmdeliminar");
        VERIFY_MESSAGE("No hay un registro actual");

        click(&window, "cmdagregar");
        QCOMPARE(statusOf(&window), adding);
        QCOMPARE(window.focusWidget(), control(&window, "txtidEmpleado"));
        enterRecord(&window, "7|Ñandú 日本 +%20");
        // Typing alone writes nothing; the move on the next line does.
        QCOMPARE(exportedRecords(), QStringList());
        QCOMPARE(after(&window, "moveNext"), "7|Ñandú 日本 +%20");

        // The key changes too: record 7 becomes 8, with a longer name, and cmdagregar stores that
        // before it offers a blank form.
        enterRecord(&window, "8|Otro nombre, más largo que el anterior");
        click(&window, "cmdagregar");
        enterRecord(&window, "-2147483648|");
        // Closing stores a valid new record without asking. The lowest 32-bit number and an empty
        // name both count as valid here.
        QVERIFY(window.close());
        QCOMPARE(exportedRecords(),
                 QStringList({"8|Otro nombre, más largo que el anterior", "-2147483648|"}));
        verifyDatabase();
    }

    void deletesAtOnceAndMovesOnFromThere()
    {
        makeDatabase("4");
        frmRegistros window;
        click(&window, "moveNext");
        // The deleted record stays on display, although the export no longer has it.
        QCOMPARE(after(&window, "cmdeliminar"), "2|Empleado 2");
        QCOMPARE(statusOf(&window), deleted);
        QCOMPARE(window.focusWidget(), control(&window, "txtidEmpleado"));
        QCOMPARE(exportedRecords().size(), 3);

        type(&window, "txtnombreEmpleado", "nadie");
        // The typing over a deleted record was not taken, and a second deletion finds no current
        // record.
        QCOMPARE(after(&window, "cmdeliminar"), "2|Empleado 2");
        VERIFY_MESSAGE("No hay un registro actual");
        // The window keeps its place after a deletion: from the deleted 2 the next is 3, and once
        // 3 is gone too, the previous is 1.
        QCOMPARE(after(&window, "moveNext"), "3|Empleado 3");
        click(&window, "cmdeliminar");
        QCOMPARE(after(&window, "movePrevious"), "1|Empleado 1");

        click(&window, "cmdagregar");
        enterRecord(&window, "5|Pendiente");
        // Deleting a record that was never stored just drops it, so 5 does not appear in the
        // export.
        click(&window, "cmdeliminar");
        QCOMPARE(after(&window, "moveNext"), "4|Empleado 4");
        QCOMPARE(exportedRecords(), QStringList({"1|Empleado 1", "4|Empleado 4"}));
    }

    void leavesNoTraceOfARecordThatGrew()
    {
        makeDatabase("1");
        frmRegistros window;
        // The name grows twice and then shrinks. After each change the export must hold this one
        // record and no remnant of an earlier form.
        for (const char *record : {"1|Ana María López", "1|Ana María López de la Vega", "1|Ana"}) {
            enterRecord(&window, record);
            QCOMPARE(after(&window, "moveNext"), record);
            QCOMPARE(exportedRecords(), {record});
        }
        click(&window, "cmdeliminar");
        QCOMPARE(exportedRecords(), QStringList());
        verifyDatabase();
    }

    void leavesNoTraceOfRecordsThatACascadeChanged()
    {
        makeDatabase("cascade");
        frmRegistros window;
        // The new id has to reach the related row in Turnos, while the row "b" stays as it is. The
        // second id is longer still, so the related row grows twice.
        for (const QString id : {"a, más largo", "a, todavía mucho más largo"}) {
            enterRecord(&window, id + "|Ana");
            click(&window, "moveFirst");
            QCOMPARE(exportedRecords("Turnos"), QStringList({"b", id}));
        }
        // The deletion cascades as well and takes the related row with it.
        click(&window, "cmdeliminar");
        QCOMPARE(exportedRecords("Turnos"), {"b"});
    }

    void assignsABlankAutonumber()
    {
        makeDatabase("autonumber");
        frmRegistros window;
        enterRecord(&window, "1|Ana María");
        click(&window, "cmdagregar");
        // The blank id is filled in on saving: 2, the number after the existing 1.
        enterRecord(&window, "|Luis");
        QCOMPARE(after(&window, "moveLast"), "2|Luis");
        QCOMPARE(exportedRecords(), QStringList({"1|Ana María", "2|Luis"}));
    }

    void takesAnyTextInIndexedFields()
    {
        makeDatabase("text id");
        frmRegistros window;
        QCOMPARE(shownRecord(&window), "007|");
        for (const char *record : {"7d| a\tb ", "😀|Ωж😀'\";--"}) {
            click(&window, "cmdagregar");
            enterRecord(&window, record);
            // Going to the first record and back to the last shows the record as stored, not the
            // typing left in the form. Spaces at either end, a tab, quotes and characters beyond
            // 16 bits must all survive.
            click(&window, "moveFirst");
            QCOMPARE(after(&window, "moveLast"), record);
        }
        QVERIFY(openMessages().isEmpty());
        verifyDatabase();
    }

    void leavesFurtherFieldsAlone()
    {
        makeDatabase("more fields");
        // Takes everything from the third field on: "1|a|x|y" would give "x|y". The window edits
        // the first two fields, and the rest must come through a save unchanged.
        const QString others = exportedRecords().first().section('|', 2);
        frmRegistros window;
        enterRecord(&window, "2|Ana María de los Ángeles");
        click(&window, "moveNext");
        QCOMPARE(exportedRecords(), {"2|Ana María de los Ángeles|" + others});
    }

    void givesFurtherFieldsTheirDefaults()
    {
        makeDatabase("defaults");
        frmRegistros window;
        for (const char *record : {"1|Ana", "2|Luis"}) {
            click(&window, "cmdagregar");
            enterRecord(&window, record);
        }
        // Stores the second record; the first was stored when cmdagregar was clicked again.
        click(&window, "moveFirst");
        // Tied to the end of the line: LIMA, Sur, an empty field, then 35 or 36 hexadecimal digits
        // and hyphens in braces. Both records have to match.
        const QRegularExpression withDefaults(R"(\|LIMA\|Sur\|\|\{[-0-9A-F]{35,36}\}$)");
        QCOMPARE(exportedRecords().filter(withDefaults).size(), 2);
        verifyDatabase();
    }

    void asksBeforeLosingTypingOnClosing()
    {
        makeDatabase("2");
        MDIForm1 window;
        start(&window);
        // A QPointer becomes null when its object is destroyed, so the check below can tell
        // whether the simulator was unloaded.
        const QPointer simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        QWidget *registry = openChild(&window, registryItem);
        enterRecord(registry, "2|Repetido");

        // Id 2 belongs to the other record, so the typing cannot be saved and closing has to ask.
        // Escape and Return both keep the window open, and on the main window they keep the
        // simulator too.
        QVERIFY(!closeAndAnswer(registry->parentWidget(), Qt::Key_Escape));
        QVERIFY(!closeAndAnswer(&window, Qt::Key_Return));
        QVERIFY(simulator && simulator->isVisible());
        QCOMPARE(shownRecord(registry), "2|Repetido");

        // Alt+D gives up the typing and lets the window close; the record reads "1|Empleado 1"
        // when the registry is opened again.
        QVERIFY(closeAndAnswer(registry->parentWidget(), Qt::Key_D, Qt::AltModifier));
        QTRY_VERIFY(enginesOf(QCoreApplication::applicationPid()).isEmpty());
        registry = openChild(&window, registryItem);
        QCOMPARE(shownRecord(registry), "1|Empleado 1");
        enterRecord(registry, "1|Guardado");
        // This typing can be saved, so closing stores it without a question.
        QVERIFY(window.close());
        QCOMPARE(exportedRecords(), QStringList({"1|Guardado", "2|Empleado 2"}));
    }

    void asksAgainWhileAConflictStopsTheLastSave()
    {
        makeDatabase("1");
        frmRegistros mine;
        start(&mine);
        frmRegistros other;
        // Removes the record that the first window has on display, so that its changes can no
        // longer be stored.
        click(&other, "cmdeliminar");
        // The second round shows that a refused closing leaves the question in force and the
        // typing in place.
        for (const char *record : {"1|Mío", "1|Aún mío"}) {
            enterRecord(&mine, record);
            QVERIFY(!closeAndAnswer(&mine, Qt::Key_Escape));
            QCOMPARE(shownRecord(&mine), record);
        }
    }

    void hasItsKeysAndActivateOnlyAsTheActiveChild()
    {
        makeDatabase("2");
        MDIForm1 window;
        start(&window);
        QWidget *registry = openChild(&window, registryItem);
        QCOMPARE(statusOf(registry), activated);
        const auto press = [&](Qt::Key key) {
            // Sent to the main window rather than to a child, so that Qt's shortcut handling
            // decides who gets the key.
            QTest::keyClick(window.windowHandle(), key, Qt::AltModifier);
        };

        for (int turn = 0; turn < 2; ++turn) { // Qt takes turns with an ambiguous key
            // Leaves the blank form, so that Alt+A has to bring it up anew in each turn.
            click(registry, "moveFirst");
            press(Qt::Key_A);
            QCOMPARE(shownRecord(registry), "|");
        }
        enterRecord(registry, "x|y");
        click(registry, "moveNext");
        QTRY_VERIFY(!window.isActiveWindow());
        VERIFY_MESSAGE("número entero");
        // The message had taken the activation. Getting it back from a message does not count as
        // activating the child, so the status still tells of adding.
        start(&window);
        QCOMPARE(statusOf(registry), adding);

        openChild(&window, "mnuVer_Comunicacion_Fija");
        // With the terminal active, Alt+E must delete nothing and Alt+A must open the help menu
        // instead of a blank form.
        press(Qt::Key_E);
        press(Qt::Key_A);
        QVERIFY(control<QMenu>(&window, "mnuAyuda")->isVisible());
        control<QMenu>(&window, "mnuAyuda")->close();
        QCOMPARE(statusOf(registry), adding);

        openChild(&window, registryItem);
        // Coming back from another child does replace the status, but the unsaved typing stays.
        QCOMPARE(statusOf(registry), activated);
        QCOMPARE(shownRecord(registry), "x|y");
        press(Qt::Key_E);
        QCOMPARE(statusOf(registry), deleted);
    }
};

int main(int argc, char *argv[])
{
    return runTest<RegistryTest>(argc, argv);
}

#include "RegistryTest.moc"
