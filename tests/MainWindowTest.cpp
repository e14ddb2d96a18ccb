// The main window: its children's lives and its information boxes.

#include "LoopbackServer.h"
#include "MDIForm1.h"
#include "ServidorPredeterminado.h"
#include "TestMain.h"
#include "User.h"

#include <QAbstractButton>
#include <QAction>
#include <QMdiSubWindow>
#include <QMessageBox>

// Drives the main window through its menu items and checks how it looks after its children: a
// second request brings back the open instance, a closed child comes back as designed, and closing
// the main window ends the connections of its children. Loopback servers stand at the far end
// wherever a connection matters. The last test triggers the information items, one per row, and
// examines the message box that appears.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsOneInstanceUntouched()
    {
        MDIForm1 window;
        start(&window);
        QVERIFY(window.isMaximized());
        QVERIFY(window.findChildren<QMdiSubWindow *>().isEmpty());

        QWidget *simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        type(simulator, "txtQ1", "44");
        control(simulator, "txtQ1")->setFocus();
        simulator->parentWidget()->showMinimized();
        const QWidget *terminal = openChild(&window, "mnuVer_Comunicacion_Fija");

        // The same widget has to come back with its text and its focus, although it was minimized
        // and another child was opened in between.
        QCOMPARE(openChild(&window, "mnuProyecto_Iniciarsesion"), simulator);
        QVERIFY(simulator->isVisible());
        QCOMPARE(textOf(simulator, "txtQ1"), "44");
        QCOMPARE(QApplication::focusWidget(), control(simulator, "txtQ1"));
        // Two menu items lead to the one terminal, so the count below stays at two children.
        QCOMPARE(openChild(&window, "mnuver_Comunicacion_Serial"), terminal);
        QCOMPARE(window.findChildren<QMdiSubWindow *>().size(), 2);
    }

    void reloadsAClosedChildFromItsDesign()
    {
        LoopbackServer server;
        MDIForm1 window;
        start(&window);
        QWidget *simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        connectTo(simulator, server);
        type(simulator, "txtQ4", "5");

        simulator->parentWidget()->close();
        // Opened again before waiting for the server to see the old connection end. The -90 and
        // the empty position show that neither the typed 5 nor its result was carried over.
        simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        QTRY_COMPARE(server.ended, 1);
        QCOMPARE(textOf(simulator, "txtQ4"), "-90");
        QCOMPARE(textOf(simulator, "txtPosicionX"), "");
        QCOMPARE(textOf(simulator, "txtIPservidor"), ServidorPredeterminado::host);
        QCOMPARE(textOf(simulator, "txtPuerto"), "1007");
    }

    void keepsTheTerminalAtItsSize()
    {
        MDIForm1 window;
        start(&window);
        // By default a QMdiArea passes the maximized state on to the next child that becomes
        // active, so a maximized simulator puts the terminal's fixed size to the test.
        openChild(&window, "mnuProyecto_Iniciarsesion")->parentWidget()->showMaximized();
        QWidget *frame = openChild(&window, "mnuVer_Comunicacion_Fija")->parentWidget();
        QVERIFY(!frame->isMaximized());
        // Equal minimum and maximum sizes leave the frame nothing to resize to.
        QCOMPARE(frame->minimumSize(), frame->maximumSize());
        QVERIFY(!frame->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    }

    void keepsTwoConnectionsApartAndUnloadsBothOnClosing()
    {
        LoopbackServer arm;
        LoopbackServer machine;
        MDIForm1 window;
        start(&window);
        QWidget *simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        QWidget *terminal = openChild(&window, "mnuVer_Comunicacion_Fija");
        connectTo(simulator, arm);
        connectTo(terminal, machine);

        // Data for the simulator must not turn up in the terminal's log, which is compared in full
        // below.
        arm.peer->write("for nobody");
        click(simulator, "cmdQ1Mas");
        click(simulator, "cmdConectar");
        QTRY_COMPARE(arm.ended, 1);
        connectTo(simulator, arm);
        type(terminal, "txtDatos", "hola");
        click(terminal, "cmdEnviar");
        QCOMPARE(logOf(terminal), QStringList({"[Conectando..]", "[Conectado!!]", "->hola"}));

        QVERIFY(window.close());
        // The arm's server sees two endings, one from the button and one from closing the window,
        // and the machine's server sees one: 3 in all. Connecting again sends nothing by itself,
        // so the arm still has just A2.
        QTRY_COMPARE(arm.ended + machine.ended, 3);
        QCOMPARE(arm.received, "A2");
        QCOMPARE(machine.received, "hola");
    }

    void showsInformation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("mnuayuda_Informacion_Plantel") << "Nombre del Plantel"
                                                      << R"([\w ]+)";
        QTest::newRow("mnuayuda_Informacion_Profesor") << "Nombre del Profesor"
                                                       << R"([\w ]+)";
        // (?1) applies the first group's pattern again, so this asks for four lines, each a name
        // followed by eight digits.
        QTest::newRow("mnuayuda_Informacion_Integrantes") << "Integrantes"
                                                          << R"((\w[\w ]+\w \d{8})(\r\n(?1)){3})";
        QTest::newRow("mnuAyuda_Informacion_Objetivo")
            << "Objetivo"
            << R"(Simular .+ manejo\r\n.+ applicaciones .+\r\n.+\r\nComo de servicios)";
    }

    void showsInformation()
    {
        QFETCH(QString, pattern);
        MDIForm1 window;
        // The row's name is the action's object name. trigger() comes back while the box is still
        // open, which lets the test examine it without a timer.
        control<QAction>(&window, QTest::currentDataTag())->trigger();
        QCOMPARE(openMessages().size(), 1);

        const QMessageBox *box = openMessages().first();
        QTEST(box->windowTitle(), "title");
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), "Aceptar");
        // Anchoring makes the pattern cover the whole message and not just a part of it.
        VERIFY_MESSAGE(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
};

int main(int argc, char *argv[])
{
    return runTest<MainWindowTest>(argc, argv);
}

#include "MainWindowTest.moc"
