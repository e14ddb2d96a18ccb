// The built program on an X display, driven from outside by real key and pointer events.

#include "Databases.h"
#include "LoopbackServer.h"
#include "Processes.h"
#include "ServidorPredeterminado.h"
#include "TestMain.h"
#include "User.h"

#include <QClipboard>
#include <QProcess>
#include <QScreen>

#include <csignal>

namespace {

void xdotool(const QString &command)
{
    runProgram("xdotool", QProcess::splitCommand(command));
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

/// The smallest rectangle around all the pixels of a colour.
QRect areaOf(QColor colour)
{
    const QImage screen = screenshot();
    QRect area;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == colour.rgb())
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

/// Waits for the one blue child window, and returns where its client area is on the screen.
QPoint awaitBlueWindow(QSize size)
{
    QRect client;
    await("a blue window", [&] {
        const QRect blue = areaOf(Qt::blue); // may take in the icons above it
        client = {{}, size};
        client.moveBottomRight(blue.bottomRight());
        return blue.contains(client) && blue.width() < size.width() + 5;
    });
    return client.topLeft();
}

void pointAt(QPoint place)
{
    xdotool(QString("mousemove %1 %2").arg(place.x()).arg(place.y()));
}

/// Reads the box that has the focus through the clipboard, which must not hold that text already.
void awaitInBox(const QString &text)
{
    xdotool("key ctrl+a ctrl+c");
    await(qPrintable(text), [&] { return QGuiApplication::clipboard()->text() == text; });
}

/// Starts in the host box. The run ends, before anything connects, if the box is not overwritten.
void typeLoopbackHost()
{
    awaitInBox(ServidorPredeterminado::host);
    xdotool("type 127.0.0.1");
    awaitInBox("127.0.0.1");
}

} // namespace

class TourTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        m_brazo.kill();
        m_brazo.waitForFinished();
    }

    void visitsEveryWindowAndLeavesBySalir()
    {
        launch(QCoreApplication::applicationDirPath() + "/brazo");

        LoopbackServer arm;
        xdotool("key alt+p i");
        const QPoint simulator = awaitBlueWindow({729, 528});
        xdotool("key ctrl+a type " + arm.port());
        xdotool("key Tab");
        typeLoopbackHost();
        pointAt(simulator + QPoint(636, 24)); // Conectar/Desconectar
        xdotool("click 1");
        await("the simulator's connection", [&] { return arm.accepted == 1; });
        pointAt(simulator + QPoint(48, 176)); // "+" of Q2
        xdotool("click 1");
        await("the joint command", [&] { return arm.received == "B2"; });
        xdotool("key ctrl+w");
        await("the simulator's unload", [&] { return arm.ended == 1; });

        xdotool("key alt+a c");
        const QPoint help = awaitBlueWindow({721, 549});
        const QRect laterLines(help + QPoint(180, 390), QSize(290, 40)); // of the explanation
        pointAt(help + QPoint(10, 10));
        await("a short explanation", [&] { return isBlank(screenshot().copy(laterLines)); });
        pointAt(help + QPoint(90, 240)); // the picture of Q3
        await("a long explanation", [&] { return !isBlank(screenshot().copy(laterLines)); });

        LoopbackServer machine;
        xdotool("key alt+v a f");
        typeLoopbackHost();
        xdotool("key Tab type " + machine.port());
        xdotool("key Tab space");
        await("the terminal's connection", [&] { return machine.accepted == 1; });
        xdotool("key Tab Tab type hola");
        xdotool("key Tab space");
        await("the terminal's text", [&] { return machine.received == "hola"; });

        const int engine = addRecordAndBeginAnother();
        xdotool("key alt+p s");
        awaitCleanEnd(engine);
        QCOMPARE(exportedRecords(), {"7|Ana"}); // no unload, so the second one is not saved
        await("the connection's end", [&] { return machine.ended == 1; });
    }

    void runsInstalledAndUnloadsOnClosing()
    {
        const QTemporaryDir prefix;
        runProgram("cmake", {"--install", QCoreApplication::applicationDirPath(), "--prefix",
                             prefix.path()});
        QVERIFY(QFile::exists(prefix.filePath("share/applications/brazo.desktop")));
        launch(prefix.filePath("bin/brazo"));

        const int engine = addRecordAndBeginAnother();
        xdotool("key alt+F4");
        awaitCleanEnd(engine);
        QCOMPARE(exportedRecords(), QStringList({"7|Ana", "8|"}));
    }

    void takesEvenAHungEngineAlongWhenItCrashes()
    {
        launch(QCoreApplication::applicationDirPath() + "/brazo");
        const int engine = addRecordAndBeginAnother();
        kill(engine, SIGSTOP);
        m_brazo.kill();
        await("the engine's end", [&] { return !isRunning(engine); });
    }

private:
    void launch(const QString &program)
    {
        makeDatabase("starter");
        m_brazo.setProcessChannelMode(QProcess::ForwardedChannels);
        m_brazo.setWorkingDirectory("/");
        m_brazo.start(program, {});
        xdotool(
            QString(
                "search --sync --all --onlyvisible --pid %1 --name MDIForm1 windowactivate --sync")
                .arg(m_brazo.processId()));
    }

    /// Returns the engine's process.
    int addRecordAndBeginAnother() const
    {
        xdotool("key alt+v r alt+a 7 Tab type Ana");
        xdotool("key alt+a 8");
        awaitInBox("8");
        return enginesOf(m_brazo.processId()).at(0);
    }

    void awaitCleanEnd(int engine) const
    {
        await("the end of both processes",
              [&] { return m_brazo.state() == QProcess::NotRunning && !isRunning(engine); });
        QCOMPARE(m_brazo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_brazo.exitCode(), 0);
    }

    QProcess m_brazo;
};

int main(int argc, char *argv[])
{
    return runTest<TourTest>(argc, argv, "xcb");
}

#include "TourTest.moc"
