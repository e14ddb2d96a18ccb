// The help screen's explanations under the pointer.

#include "MDIForm1.h"
#include "TestMain.h"
#include "User.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Moves the pointer over the help window and checks which text its explanation box then shows.
// Both tests open the help as a child of the main window, steer the pointer with pointAt() and
// read the box back through explanation(). The first runs once per picture; the second is one
// sequence in which the later steps rely on the text that the earlier ones left in the box.
constexpr QPoint background(10, 10);

/// Goes through the main window, so that Qt routes the move as it would a real one.
void pointAt(const QWidget *help, QPoint place)
{
    QTest::mouseMove(help->window()->windowHandle(), help->mapTo(help->window(), place));
}

QString explanation(const QWidget *help)
{
    // The box gives back a line break as a single \n. It is widened to \r\n here, so a break
    // counts as two characters in the lengths that the tests expect.
    return control<QPlainTextEdit>(help, "txtExplicacion")->toPlainText().replace('\n', "\r\n");
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void explainsEachPicture_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("telling");
        QTest::newRow("imgQ1") << QSize(129, 74) << 311 << "hacia atras";
        QTest::newRow("imgQ2") << QSize(128, 69) << 309 << "del brazo en el eje z";
        QTest::newRow("imgQ3") << QSize(129, 73) << 351 << "muñeca)se mueve";
        QTest::newRow("imgQ4") << QSize(128, 74) << 319 << "mano  se";
        QTest::newRow("imgX") << QSize(212, 37) << 82 << "al eje x";
        QTest::newRow("imgY") << QSize(211, 34) << 108 << "al eje y,";
        QTest::newRow("imgZ") << QSize(211, 33) << 107 << "al eje Z,";
        QTest::newRow("imgLateral") << QSize(300, 204) << 176 << "movimientos \r\nque";
        QTest::newRow("imgSuperior") << QSize(298, 231) << 177 << "parte superior.";
        QTest::newRow("imgVistaLateral") << QSize(82, 28) << 66 << "funcionemiento";
    }

    void explainsEachPicture()
    {
        QFETCH(QString, telling);
        MDIForm1 window;
        start(&window);
        const QWidget *help = openChild(&window, "mnuAyuda_Simulador");
        // The row's name doubles as the picture's object name.
        const auto *picture = control<QLabel>(help, QTest::currentDataTag());
        QTEST(picture->pixmap().size(), "pictureSize");

        // Starts from a fixed place, so that the next move really enters the picture.
        pointAt(help, background);
        pointAt(help, picture->geometry().center());
        QTEST(int(explanation(help).size()), "length");
        QVERIFY(explanation(help).contains(telling));
        // A maximum of 0 means that the whole text fits in the box without scrolling.
        QCOMPARE(control<QPlainTextEdit>(help, "txtExplicacion")->verticalScrollBar()->maximum(),
                 0);
    }

    void replacesTypingExceptOverTheSilentControls()
    {
        MDIForm1 window;
        start(&window);
        const QWidget *help = openChild(&window, "mnuAyuda_Simulador");
        QCOMPARE(explanation(help), "");
        QWidget *box = control(help, "txtExplicacion");
        QTest::keyClicks(box, "notas");
        openChild(&window, "mnuVer_Comunicacion_Fija")->parentWidget()->showMinimized();

        pointAt(help, box->geometry().center());
        pointAt(help, box->geometry().topLeft()); // its border
        pointAt(help, control(help, "imgVistaLateral")->geometry().center());
        QCOMPARE(explanation(help), "notas");

        const QPoint picture = control(help, "imgX")->geometry().center();
        pointAt(help, picture);
        QTest::keyClicks(box, "otras");
        // One pixel further inside the same picture is enough to replace "otras"; 82 is the length
        // that the table above gives for imgX.
        pointAt(help, picture + QPoint(1, 0));
        QCOMPARE(explanation(help).size(), 82);
    }
};

int main(int argc, char *argv[])
{
    return runTest<HelpTest>(argc, argv);
}

#include "HelpTest.moc"
