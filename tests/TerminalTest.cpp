// The terminal's log through a connection's life, against a real server.

#include "LoopbackServer.h"
#include "TestMain.h"
#include "User.h"
#include "frmCliente.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Checks the log that frmCliente keeps of a connection: its changes of state, what was sent,
// marked "->", and what came in, marked "<-". A LoopbackServer plays the other end; send() writes
// from its side and logOf() reads the entries back. Data arrives while events are processed, so
// the tests wait for an entry or a server count before they compare the whole log.
constexpr auto connecting = "[Conectando..]";
constexpr auto connected = "[Conectado!!]";
constexpr auto noConnection = "[Sin Conexión]";

void send(const LoopbackServer &server, const QByteArray &bytes)
{
    server.peer->write(bytes);
    // Hands the bytes to the system now, as far as it takes them, instead of waiting for the event
    // loop. A reset straight afterwards thus comes after them.
    server.peer->flush();
}

} // namespace

class TerminalTest : public QObject
{
    Q_OBJECT

private slots:
    void logsAWholeConversation()
    {
        LoopbackServer server;
        frmCliente window;
        paste(&window, "txtDatos", " año ");
        // Not connected yet: this logs noConnection and leaves the text in the field, so the two
        // clicks after connecting send it twice.
        click(&window, "cmdEnviar");
        connectTo(&window, server);
        click(&window, "cmdEnviar");
        click(&window, "cmdEnviar");
        type(&window, "txtDatos", "");
        // An empty text still gets its "->" entry, although it adds no bytes to what the server
        // receives.
        click(&window, "cmdEnviar");
        QTRY_COMPARE(server.received, " año  año ");
        send(server, "uno\r\ndos");
        // Six entries are there already, and the incoming text makes the seventh. Its line break
        // does not split it in two.
        QTRY_COMPARE(logOf(&window).size(), 7);
        click(&window, "cmdConectar");

        QTRY_COMPARE(server.ended, 1);
        QCOMPARE(logOf(&window), QStringList({noConnection, connecting, connected, "-> año ",
                                              "-> año ", "->", "<-uno\r\ndos", noConnection}));
    }

    void logsAFailedAttempt()
    {
        frmCliente window;
        // 70000 is above 65535, the highest port. It is refused before any attempt, so the log
        // gets no entry for it.
        toggleConnection(&window, "70000");
        VERIFY_MESSAGE("no es un puerto");
        // The temporary server is gone at the end of this statement, which leaves a port where
        // nothing listens.
        toggleConnection(&window, LoopbackServer().port());
        VERIFY_MESSAGE("rechazó");
        QCOMPARE(logOf(&window), QStringList({connecting, noConnection}));
    }

    void logsEachEndingOnceAfterTheLastData_data()
    {
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"button", "close", "reset", "reset, then send"})
            QTest::newRow(ending) << ending;
    }

    void logsEachEndingOnceAfterTheLastData()
    {
        QFETCH(QString, ending);
        LoopbackServer server;
        frmCliente window;
        connectTo(&window, server);
        QStringList expected{connecting, connected, "<-adiós"};

        send(server, "adiós");
        if (ending == "button")
            click(&window, "cmdConectar");
        else if (ending == "close")
            server.peer->disconnectFromHost();
        else
            server.reset();
        // Tries to send just after the reset. The text is logged as sent, and the ending must
        // still be logged once.
        if (ending.endsWith("send")) {
            type(&window, "txtDatos", "tarde");
            click(&window, "cmdEnviar");
            expected << "->tarde";
        }
        QTRY_COMPARE(logOf(&window).last(), noConnection);

        // Connecting again brings out a repeated ending: a second noConnection would show up in
        // the full comparison below.
        connectTo(&window, server);
        QCOMPARE(logOf(&window), expected << noConnection << connecting << connected);
        QVERIFY(openMessages().isEmpty());
    }

    void keepsSplitCharactersWholeAndShowsBadBytes()
    {
        LoopbackServer server;
        frmCliente window;
        connectTo(&window, server);
        // Each pair is one arrival and the entry it must give. A character cut off at the end is
        // held back: \xC3 waits for \xB1 and then appears as ñ. \xFF cannot occur in UTF-8 and
        // becomes U+FFFD at once.
        const QList<std::pair<QByteArray, QString>> arrivals{
            {"a\xC3", "<-a"},
            {"\xB1 \xF0\x9F\x98", "<-ñ "},
            {"\x80", "<-😀"},
            {"\xEF\xBB\xBFmarca", "<-\uFEFFmarca"},
            {"\xFF<b>x</b>\xE2", "<-\uFFFD<b>x</b>"},
        };
        for (const auto &[bytes, entry] : arrivals) {
            send(server, bytes);
            // Waiting here keeps two arrivals from running together into one entry.
            QTRY_COMPARE(logOf(&window).last(), entry);
        }
        server.peer->disconnectFromHost();
        // Skips two entries for connecting and five for the arrivals. The \xE2 that was held back
        // can no longer be completed, so the ending brings it out as U+FFFD before noConnection.
        QTRY_COMPARE(logOf(&window).sliced(7), QStringList({"<-\uFFFD", noConnection}));
    }

    void drawsEachEntryAsOneRow()
    {
        LoopbackServer server;
        frmCliente window;
        connectTo(&window, server);
        // The length is given because the zero byte would otherwise end the text: six single bytes
        // and three for U+2028 make 9.
        send(server, QByteArray("a\r\nb\0c\xE2\x80\xA8", 9));
        QTRY_COMPARE(logOf(&window).last(), QString::fromUtf8("<-a\r\nb\0c\u2028", 11));

        const auto *row = qobject_cast<QStyledItemDelegate *>(
            control<QListWidget>(&window, "lstDatos")->itemDelegate());
        // The entry itself keeps the real characters; the delegate writes them as escapes when it
        // draws, which keeps the entry on one row.
        QCOMPARE(row->displayText(logOf(&window).last(), {}), R"(<-a\r\nb\x00c\u2028)");
    }

    void losesNothingOfLongTextsAndNeverScrolls()
    {
        LoopbackServer server;
        frmCliente window;
        window.show();
        connectTo(&window, server);
        const QString typed(40'000, 'x');
        paste(&window, "txtDatos", typed);
        click(&window, "cmdEnviar");
        QTRY_COMPARE(server.received.size(), typed.size());

        // The characters take from one to four bytes, 17 for each line and 3,400,000 in all, so an
        // arrival can easily end inside a character.
        const QString flood = QString("ñ€😀 línea\n").repeated(200'000);
        send(server, flood.toUtf8());
        // Qt first writes out what is still waiting and then disconnects, so noConnection marks
        // the flood's end.
        server.peer->disconnectFromHost();
        await("the flood's end", [&] { return logOf(&window).last() == noConnection; });
        QString logged;
        // The flood may be spread over any number of entries. Without their two-character marks
        // and joined, they must give back the text exactly.
        for (const QString &entry : logOf(&window).filter("<-"))
            logged += entry.sliced(2);
        QVERIFY(logged == flood);

        const QScrollBar *bar = control<QListWidget>(&window, "lstDatos")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // There is more than fits, yet the list stays at its top.
        QCOMPARE(bar->value(), 0);
    }
};

int main(int argc, char *argv[])
{
    return runTest<TerminalTest>(argc, argv);
}

#include "TerminalTest.moc"
