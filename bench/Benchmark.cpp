// Prints each figure beside its floor from the same run. Run it with scripts/bench.

#include "Databases.h"
#include "LoopbackServer.h"
#include "MDIForm1.h"
#include "Processes.h"
#include "TestMain.h"
#include "User.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>

#include <malloc.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Samples = QList<double>;

// Nanoseconds are divided by 1e6 to keep the fraction, so 1,500,000 ns gives 1.5.
double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// How long an action takes, up to and including the repaint that it causes.
double withRepaint(const std::function<void()> &action)
{
    // An action such as setText only schedules its repaint. processEvents carries it out inside
    // the timed span, with whatever else is queued.
    return milliseconds([&] {
        action();
        QCoreApplication::processEvents();
    });
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. Of 21 samples it
// takes index 10, the middle; of 2000 it takes index 1000, the upper of the two middle ones.
double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// The first word is read as KiB, so "51200 kB" gives 50.
double residentMiB(qint64 pid)
{
    return processStatus(pid, "VmRSS").section(' ', 0, 0).toDouble() / 1024;
}

// The limit is exclusive: 120 against a floor of 100 and a limit of 120 prints x1.20 and SHORT.
// SHORT is only printed and fails no test.
void print(const QString &figure, double value, const char *floorName, double floor, double limit)
{
    std::printf("%-40s %9.3f | %-15s %8.3f | x%-7.2f | under %8.3f: %s\n", qPrintable(figure),
                value, floorName, floor, value / floor, limit, value < limit ? "reached" : "SHORT");
}

struct Start {
    Samples time;
    Samples memory;
};

/// From the start of a program until its workspace is on the screen.
void sampleStart(const QString &program, const QStringList &arguments, Start &samples)
{
    // One screen pixel stands for the whole window: it counts as painted once it has the palette's
    // Dark colour, the default background of a QMdiArea. The screen must be large enough to
    // contain that point.
    const auto isPainted = [] {
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, 900, 700, 1, 1).toImage();
        return pixel.pixel(0, 0) == QApplication::palette().color(QPalette::Dark).rgb();
    };
    // The window of the run before may outlive its process for a moment. Without this wait it
    // would pass for the new one, and the time would be almost nothing.
    await("an empty screen", [&] { return !isPainted(); });

    QProcess process;
    samples.time.append(milliseconds([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        // Half a millisecond plus the cost of a grab is the resolution of the figure.
        for (const QDeadlineTimer deadline(10'000); !isPainted(); usleep(500)) {
            if (deadline.hasExpired())
                qFatal("%s did not show its window", qPrintable(program));
        }
    }));
    // Read before the kill, because the figure goes with the process.
    samples.memory.append(residentMiB(process.processId()));
    process.kill();
    process.waitForFinished();
}

/// The longest that the event loop stands still while the server pours out data until `isDone`.
double longestStall(LoopbackServer &server, const QByteArray &data,
                    const std::function<bool()> &isDone)
{
    // From a thread, so that the data comes as fast as it is taken, whatever this one is doing.
    const std::jthread pour([&data, socket = int(server.peer->socketDescriptor())](
                                const std::stop_token &stop) {
        // The descriptor is Qt's and does not block, so a full buffer makes write return -1. That
        // becomes 0 and the same bytes are tried again; if 1000 of 4096 are taken, 3096 are left.
        for (QByteArrayView left = data; !left.isEmpty() && !stop.stop_requested();)
            left =
                left.sliced(std::max<ssize_t>(0, write(socket, left.data(), size_t(left.size()))));
        // Tells the reader that the data has ended. The connection then closes on its side, which
        // is what both callers wait for in isDone.
        shutdown(socket, SHUT_WR);
    });
    double longest = 0;
    // Each pass only handles events, so the longest pass is the longest stall. After a minute it
    // gives up and returns what it has; leaving the function stops and joins the thread, which
    // still refers to data.
    for (const QDeadlineTimer deadline(60'000); !isDone() && !deadline.hasExpired();)
        longest = std::max(longest, withRepaint([] {}));
    return longest;
}

/// The floor of a save: copying the file and syncing the copy.
double copyTime()
{
    const QString copy = databasePath() + ".copy";
    QFile::remove(copy);
    return milliseconds([&] {
        QFile file(copy);
        // The order matters: flush hands Qt's buffer to the system, and only then can fsync put
        // all of it on the disk.
        if (!file.open(QFile::WriteOnly) || file.write(databaseBytes()) < 0 || !file.flush() ||
            fsync(file.handle()) != 0)
            qFatal("Cannot copy the database");
    });
}

} // namespace

// Qt Test runs each private slot as a test, and flood once for each row of flood_data. The checks
// are about lost bytes and unexpected messages; speed and memory are only printed.
class Benchmark : public QObject
{
    Q_OBJECT

private slots:
    void startUp()
    {
        Start brazo, bare, withMenu;
        // The three programs take turns, so a change in the machine's load falls on all of them.
        for (int run = 0; run < 21; ++run) {
            sampleStart("brazo", {}, brazo);
            sampleStart("bare-window", {}, bare);
            sampleStart("bare-window", {"Proyecto"}, withMenu);
        }
        for (const auto &[name, floor] :
             {std::pair{"bare window", bare}, {"with one menu", withMenu}}) {
            print("start to the main window, ms", median(brazo.time), name, median(floor.time),
                  1.2 * median(floor.time));
            print("memory then, MiB", median(brazo.memory), name, median(floor.memory),
                  1.2 * median(floor.memory));
        }
    }

    void jointChange()
    {
        LoopbackServer server;
        MDIForm1 window;
        start(&window);
        QWidget *simulator = openChild(&window, "mnuProyecto_Iniciarsesion");
        type(simulator, "txtQ1", "18"); // so that Q2 changes all three read-outs
        connectTo(simulator, server);
        server.peer->blockSignals(true); // the server's work is not the simulator's
        auto *joint = control<QLineEdit>(simulator, "txtQ2");

        // Two floors: a text box in a child window as Qt makes them, and one with no handler on
        // our own form, which is cheaper to repaint.
        auto *plainChild = new QWidget;
        auto *plain = new QLineEdit(plainChild);
        plain->resize(joint->size());
        plainChild->setMinimumSize(joint->size());
        // addSubWindow takes ownership of plainChild, and with it of the text box.
        QMdiArea plainWorkspace;
        plainWorkspace.addSubWindow(plainChild);
        start(&plainWorkspace);
        auto *onForm = control<QLineEdit>(simulator, "txtPuerto");

        Samples change, plainChange, formChange;
        QByteArray commands;
        for (int step = 1; step <= 2000; ++step) {
            // Runs from -1 to -89, then 0, then -1 again. Neighbouring steps differ, since setText
            // with the same text would signal no change and send no command.
            const QString angle = QString::number(-(step % 90));
            commands += 'B' + angle.toLatin1();
            change.append(withRepaint([&] { joint->setText(angle); }));
            plainChange.append(withRepaint([&] { plain->setText(angle); }));
            formChange.append(withRepaint([&] { onForm->setText(angle); }));
        }
        for (const auto &[name, floor] :
             {std::pair{"plain text box", plainChange}, {"box on the form", formChange}})
            print("joint change, ms", median(change), name, median(floor), 5 * median(floor));
        // The last commands may still be on their way, so this keeps handling events until the
        // count is right. Only then is the content compared.
        QTRY_COMPARE(server.peer->bytesAvailable(), commands.size());
        QVERIFY(server.peer->readAll() == commands);
    }

    void flood_data()
    {
        constexpr qsizetype size = qsizetype{16} * 1024 * 1024;
        QByteArray noise(size, Qt::Uninitialized);
        // The fixed seed gives the same noise in each run. fillRange counts 32-bit words, hence a
        // quarter of the size.
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(noise.data()), size / 4);
        QTest::addColumn<QByteArray>("data");
        // The line is 16 bytes long, so size / 16 copies make exactly 16 MiB.
        QTest::newRow("text") << QByteArray("X 15.754 Z 9.75\n").repeated(size / 16);
        QTest::newRow("noise") << noise;
    }

    void flood()
    {
        QFETCH(QByteArray, data);
        LoopbackServer server;
        MDIForm1 window;
        start(&window);
        QWidget *terminal = openChild(&window, "mnuVer_Comunicacion_Fija");

        QTcpSocket bare;
        // Qt holds at most 64 KiB for this socket, and each readAll makes room for more.
        bare.setReadBufferSize(qint64{64} * 1024);
        connect(&bare, &QTcpSocket::readyRead, this, [&] { bare.readAll(); });
        bare.connectToHost(QHostAddress::LocalHost, server.serverPort());
        await("the connection", [&] { return server.accepted == 1; });
        const double bareStall = longestStall(
            server, data, [&] { return bare.state() == QTcpSocket::UnconnectedState; });

        connectTo(terminal, server);
        const auto *log = control<QListWidget>(terminal, "lstDatos");
        // Gives freed heap back to the system first. Otherwise the terminal could fill those pages
        // again and its growth would look too small.
        malloc_trim(0);
        const double before = residentMiB(getpid());
        const double stall = longestStall(
            server, data, [&] { return log->item(log->count() - 1)->text() == "[Sin Conexión]"; });
        const double growth = residentMiB(getpid()) - before;

        const QString name = QString("16 MiB of %1: ").arg(QTest::currentDataTag());
        print(name + "longest stall, ms", stall, "bare socket", bareStall, 50);
        print(name + "memory, MiB", growth, "the data", 16, 3 * 16);
        QString logged;
        // Only entries marked "<-" hold received data; the two characters of the mark are cut off.
        for (const QString &entry : logOf(terminal))
            logged += entry.startsWith("<-") ? entry.sliced(2) : QString();
        // Both sides are decoded text, so a UTF-8 sequence that is split between two arrivals must
        // come out as if it had come whole.
        QVERIFY2(logged == QString::fromUtf8(data), "bytes were lost");
        std::printf("%sno byte lost\n", qPrintable(name));
    }

    void registry()
    {
        Samples opening, smallOpening, move, smallMove, save, copy;
        for (int run = 0; run < 7; ++run) {
            Samples unused;
            sampleRegistry("100", smallOpening, smallMove, unused);
            sampleRegistry("100000", opening, move, save);
            // Must follow the large sample, whose database is the one to be copied.
            copy.append(copyTime());
        }
        print("100,000 rows: opening, ms", median(opening), "100 rows", median(smallOpening),
              1.25 * median(smallOpening));
        // The medians and maxima cover 7 runs of 5 rounds: 140 moves and 35 saves, against 7
        // copies.
        print("100,000 rows: move, ms", median(move), "100 rows", median(smallMove), 10);
        print("100,000 rows: slowest move, ms", std::ranges::max(move), "100 rows",
              std::ranges::max(smallMove), 10);
        print("100,000 rows: save, ms", median(save), "copy and sync", median(copy), 50);
        print("100,000 rows: slowest save, ms", std::ranges::max(save), "copy and sync",
              std::ranges::max(copy), 50);
    }

private:
    static void sampleRegistry(const QString &rows, Samples &opening, Samples &move, Samples &save)
    {
        makeDatabase(rows);
        MDIForm1 window;
        start(&window);
        QWidget *registry = nullptr;
        opening.append(
            withRepaint([&] { registry = openChild(&window, "mnuver_RegistroUsuarios"); }));
        for (int round = 0; round < 5; ++round) {
            for (const char *button : {"moveFirst", "moveNext", "moveLast", "movePrevious"})
                move.append(withRepaint([&] { click(registry, button); }));
            // The four moves end on the last record but one, in each round. The number makes the
            // text differ from the round before; with the same text there would be nothing to
            // save.
            paste(registry, "txtnombreEmpleado", QString("Cambio %1").arg(round));
            save.append(withRepaint([&] { click(registry, "moveNext"); }));
        }
        // A message would mean that a move or a save failed, and that the times are those of
        // failures.
        QVERIFY(openMessages().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // sampleStart looks at other programs' windows, so it needs a real X11 screen.
    return runTest<Benchmark>(argc, argv, "xcb");
}

#include "Benchmark.moc"
