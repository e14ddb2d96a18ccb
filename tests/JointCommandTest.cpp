// The bytes that a real arm would get.

#include "LoopbackServer.h"
#include "TestMain.h"
#include "User.h"
#include "frmInternetCliente.h"

// Checks the exact bytes that frmInternetCliente sends as joint values change. The tests connect a
// window to a LoopbackServer, work its fields and buttons, and wait for server.ended before they
// compare server.received, so that nothing is still on its way. A command is a letter for the
// joint, A to D, and then the number, with nothing between one command and the next.
class JointCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void sendsOneCommandForEachChange()
    {
        LoopbackServer server;
        frmInternetCliente window;
        connectTo(&window, server);

        // Typing sends at each key that leaves a whole number: "12" gives A1 and A12, "-07" gives
        // B-0 and B-07, since a lone minus sends nothing. A paste changes the text once and gives
        // one command.
        type(&window, "txtQ1", "12");
        type(&window, "txtQ2", "-07");
        paste(&window, "txtQ3", "-2147483648");
        paste(&window, "txtQ3", "720");
        // A click moves a joint by 2, so Q1 goes from 12 to 10 and back. Q3 goes from 720 to 718
        // and then to 0, not to 720. Q4 was never typed in and starts from -90.
        for (const char *joint : {"cmdQ1", "cmdQ2", "cmdQ3", "cmdQ4"}) {
            click(&window, joint + QString("Menos"));
            click(&window, joint + QString("Mas"));
        }
        click(&window, "cmdConectar");

        QTRY_COMPARE(server.ended, 1);
        QCOMPARE(server.received, "A1A12B-0B-07C-2147483648C720A10A12B-9B-7C718C0D-92D-90");
    }

    void keepsThePoseAndSendsNothingForOtherTexts()
    {
        LoopbackServer server;
        frmInternetCliente window;
        connectTo(&window, server);
        paste(&window, "txtQ1", "12");

        for (const char *text : {"", "-", "1D2", "1e2", "+5", " 5", "5 ", "5\n", "1.5", "1,000",
                                 "0x10", "--5", "2147483648", "٣", "−5"}) {
            paste(&window, "txtQ1", text);
            // The position still belongs to the 12 pasted before the loop.
            QVERIFY2(textOf(&window, "txtPosicionX") == "20.663", text);
        }
        click(&window, "cmdConectar");

        QTRY_COMPARE(server.ended, 1);
        QCOMPARE(server.received, "A12");
        QVERIFY(openMessages().isEmpty());
    }

    void dropsCommandsWhileNotConnected()
    {
        LoopbackServer server;
        frmInternetCliente window;
        type(&window, "txtQ1", "1");
        connectTo(&window, server);
        type(&window, "txtQ1", "2");
        click(&window, "cmdConectar");
        type(&window, "txtQ1", "3");
        QTRY_COMPARE(server.ended, 1);

        toggleConnection(&window, server.port());
        type(&window, "txtQ1", "4"); // during the attempt
        QTRY_COMPARE(server.accepted, 2);
        server.peer->disconnectFromHost();
        QTRY_COMPARE(server.ended, 2);
        QCOMPARE(server.received, "A2");
    }

    void deliversTheLastCommandWhenUnloaded()
    {
        LoopbackServer server;
        {
            frmInternetCliente window;
            connectTo(&window, server);
            // Closing a socket with unread data can reset the connection and lose what was just
            // sent. B2 has to arrive even so.
            server.peer->write("never read");
            server.peer->flush();
            click(&window, "cmdQ2Mas");
        }
        QTRY_COMPARE(server.ended, 1);
        QCOMPARE(server.received, "B2");
    }
};

int main(int argc, char *argv[])
{
    return runTest<JointCommandTest>(argc, argv);
}

#include "JointCommandTest.moc"
