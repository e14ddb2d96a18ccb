// The file stays sound through kills, a full disk and a second writer.

#include "Databases.h"
#include "Processes.h"
#include "Recordset.h"
#include "TestMain.h"
#include "User.h"
#include "frmRegistros.h"

#include <QScopeGuard>

#include <csignal>
#include <future>
#include <sys/resource.h>
#include <thread>

namespace {

// Needs an engine that is already running, since at(0) does not accept an empty list.
int engine()
{
    return enginesOf(QCoreApplication::applicationPid()).at(0);
}

Recordset employees()
{
    return {databasePath(), "Empleados", {"IdEmpleado", "Nombre"}};
}

// Both calls return something that is set on failure, hence the negations. Update() is not tried
// when AddNew() has failed.
bool add(Recordset &records, int id)
{
    return !records.AddNew() && !records.Update({{"IdEmpleado", QString::number(id)}});
}

} // namespace

class DurabilityTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsLinksAndPermissions()
    {
        makeDatabase("1");
        const QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("mine.mdb");
        // The database's path is now a link to a file in another directory.
        QVERIFY(QFile::rename(databasePath(), target) && QFile::link(target, databasePath()));
        // Group write access is what a newly created file would normally lack, so losing the old
        // permissions would show.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
        const QFile::Permissions permissions = QFile::permissions(target);

        frmRegistros window;
        enterRecord(&window, "1|Otro");
        click(&window, "moveNext");
        QCOMPARE(exportedRecords(), {"1|Otro"});
        // A save that renamed a new file over this path would have replaced the link itself.
        QCOMPARE(QFile::symLinkTarget(databasePath()), target);
        QCOMPARE(QFile::permissions(target), permissions);
    }

    void survivesAKillInTheMiddleOfASave()
    {
        makeDatabase("5000");
        const QString copy =
            QFileInfo(databasePath()).dir().filePath(".KorvalentidrumElectronico.mdb.new");
        Recordset records = employees();
        int interrupted = 0;

        for (int round = 0; round < 12; ++round) {
            QVERIFY(add(records, 10'000 + round)); // which also clears the last round's remains
            // Done before the killer starts, so that the kill is aimed at Update() alone.
            QVERIFY(!records.AddNew());
            const QStringList before = exportedRecords();
            // The process number is taken here, before the save, because an engine started later
            // would have another one. The thread waits for the copy to appear, which shows that a
            // save is under way.
            std::jthread killer([&, pid = engine()](const std::stop_token &stop) {
                while (!QFile::exists(copy) && !stop.stop_requested())
                    std::this_thread::yield();
                // The delay grows from 0 in round 0 to 6.6 ms in round 11, so the kills hit
                // different moments of the save.
                std::this_thread::sleep_for(round * std::chrono::microseconds(600));
                kill(pid, SIGKILL);
            });
            const bool failed =
                records.Update({{"IdEmpleado", QString::number(-round)}}).has_value();
            // Assigning an empty thread requests the stop and joins, which ends the wait if the
            // copy was never seen. The kill has been sent by the time this returns.
            killer = {};
            await("the engine's end", [] { return enginesOf(getpid()).isEmpty(); });

            const QStringList now = exportedRecords();
            // A reported success must have stored the record. After a failure both outcomes are
            // valid, since the kill may fall between the finished save and its answer, but nothing
            // in between is.
            QVERIFY2(now == before + QStringList(QString("%1|").arg(-round)) ||
                         (failed && now == before),
                     qPrintable(QString("round %1").arg(round)));
            interrupted += failed ? 1 : 0;
        }
        // If no save was ever cut short, the rounds above have proved nothing.
        QVERIFY(interrupted > 0);
        verifyDatabase();
    }

    void survivesAFullDisk()
    {
        makeDatabase("3");
        const QByteArray before = databaseBytes();
        frmRegistros window;
        // Only the soft limit is lowered. In the engine, writing past half the file's size then
        // fails much as on a full disk, while this process is not affected.
        const rlimit halfAFile{rlim_t(before.size() / 2), RLIM_INFINITY};
        QCOMPARE(prlimit(engine(), RLIMIT_FSIZE, &halfAFile, nullptr), 0);

        enterRecord(&window, "1|Otro");
        click(&window, "moveNext");
        VERIFY_MESSAGE("No se pudo escribir");
        // The typing stays in the window, so the user can try again.
        QCOMPARE(shownRecord(&window), "1|Otro");
        QVERIFY(databaseBytes() == before);
    }

    void restartsAnEngineThatDiesOrHangs()
    {
        makeDatabase("1");
        frmRegistros window;
        enterRecord(&window, "1|Uno");
        kill(engine(), SIGKILL);
        // The message comes without a click, so the engine's death is noticed by itself. The next
        // click has to save the typing through a new engine.
        VERIFY_MESSAGE("se detuvo");
        click(&window, "moveNext");
        QCOMPARE(exportedRecords(), {"1|Uno"});

        enterRecord(&window, "1|Dos");
        // A stopped process is still alive and its pipes stay open, so only the lack of an answer
        // gives it away.
        kill(engine(), SIGSTOP);
        click(&window, "moveNext");
        VERIFY_MESSAGE("no responde");
        click(&window, "moveNext");
        QCOMPARE(exportedRecords(), {"1|Dos"});
    }

    void saysThatJavaIsMissing()
    {
        makeDatabase("1");
        // VERIFY_MESSAGE may leave the function early, and the guard puts the old PATH back even
        // then.
        auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
        qputenv("PATH", "/nowhere");
        const frmRegistros window;
        VERIFY_MESSAGE("Java");
    }

    void twoWritersBothKeepTheirRecords()
    {
        makeDatabase("0");
        // Each writer has its own Recordset, created in the thread that uses it. It stops at the
        // first failure, so a count below 40 means that a record was refused.
        const auto write = [](int firstId) {
            Recordset records = employees();
            int added = 0;
            while (added < 40 && add(records, firstId + added))
                ++added;
            return added;
        };
        // The numbers 100 to 139 and 200 to 239 do not overlap, so neither writer can fail over
        // the other's keys.
        auto other = std::async(std::launch::async, write, 100);
        QCOMPARE(write(200), 40);
        QCOMPARE(other.get(), 40);
        QCOMPARE(exportedRecords().size(), 80);
        verifyDatabase();
    }

    void neverWritesOverTheOthersChange()
    {
        makeDatabase("2");
        // Both windows load record 1 before either changes it, which makes the later save from
        // `mine` outdated.
        frmRegistros mine;
        frmRegistros other;
        enterRecord(&other, "1|Suyo");
        click(&other, "moveNext");

        enterRecord(&mine, "1|Mío");
        click(&mine, "moveNext");
        VERIFY_MESSAGE("Alguien cambió o eliminó");
        QCOMPARE(shownRecord(&mine), "1|Mío");
        // Moving back reads the record afresh and gives up the refused typing.
        click(&mine, "moveFirst");
        QCOMPARE(shownRecord(&mine), "1|Suyo");

        click(&mine, "moveNext");
        enterRecord(&mine, "2|Mío");
        click(&mine, "moveNext");
        // `other` has stood on record 2 since its save, so it would delete a version it has never
        // seen.
        click(&other, "cmdeliminar");
        VERIFY_MESSAGE("Alguien cambió o eliminó");

        // Reading the record again makes the deletion valid. Then it is `mine` that holds a record
        // which no longer exists, and its save must not bring it back.
        click(&other, "moveLast");
        click(&other, "cmdeliminar");
        enterRecord(&mine, "2|Tarde");
        click(&mine, "moveNext");
        VERIFY_MESSAGE("Alguien cambió o eliminó");
        QCOMPARE(exportedRecords(), {"1|Suyo"});
    }
};

int main(int argc, char *argv[])
{
    return runTest<DurabilityTest>(argc, argv);
}

#include "DurabilityTest.moc"
