// "Conectar/Desconectar" and the TCP client behind it.

#include "LoopbackServer.h"
#include "TcpClient.h"
#include "TestMain.h"
#include "User.h"
#include "frmInternetCliente.h"

#include <QLineEdit>
#include <QNetworkProxy>

class ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    // With this proxy set, the tests that connect can pass only if the client does not go through
    // it.
    void initTestCase()
    {
        // No connection would come about through this one.
        QNetworkProxy::setApplicationProxy({QNetworkProxy::Socks5Proxy, "127.0.0.1", 1});
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // With a fraction of .9, rounding would lead to the next port, where the server is not
    // listening. In Spanish both the point and the comma must be read as the decimal sign.
    void floorsThePort()
    {
        QLocale::setDefault(QLocale("es_ES"));
        for (const char *fraction : {".9", ",9"}) {
            LoopbackServer server;
            frmInternetCliente window;
            toggleConnection(&window, server.port() + fraction);
            QTRY_COMPARE(server.accepted, 1);
        }
    }

    void refusesWhatIsNoPort()
    {
        QLocale::setDefault(QLocale("en_US"));
        frmInternetCliente window;
        for (const char *port : {"", "abc", "0", "0.9", "-1", "65536", "70000", "1,007", "nan"}) {
            toggleConnection(&window, port);
            QCOMPARE(control<TcpClient>(&window, "Winsock2")->State(), EstadoConexion::Cerrado);
            VERIFY_MESSAGE(QString("«%1» no es un puerto").arg(port));
        }
    }

    void reportsAFailedAttempt()
    {
        // The temporary server is gone at the end of this statement, so its port was valid a
        // moment ago and now refuses connections.
        const QString deadPort = LoopbackServer().port();
        frmInternetCliente window;
        toggleConnection(&window, deadPort);
        VERIFY_MESSAGE(QString("«127.0.0.1», puerto %1.\n\nEl servidor rechazó").arg(deadPort));

        // Without an address the attempt fails at the lookup, which has a message of its own.
        control<QLineEdit>(&window, "txtIPservidor")->clear();
        click(&window, "cmdConectar");
        VERIFY_MESSAGE("No se encontró el servidor");
    }

    void saysNothingOfAnAbandonedAttempt()
    {
        LoopbackServer server;
        frmInternetCliente window;
        control<QLineEdit>(&window, "txtIPservidor")->clear();
        click(&window, "cmdConectar");
        toggleConnection(&window, LoopbackServer().port());
        connectTo(&window, server);
        // Once the server has been reached, the earlier clicks must not have left a message
        // behind.
        QVERIFY(openMessages().isEmpty());
    }

    void unloadsUnderItsMessageBox()
    {
        {
            frmInternetCliente window;
            toggleConnection(&window, LoopbackServer().port());
            QTRY_COMPARE(openMessages().size(), 1);
            // The window is destroyed right after this click, with one box still open.
            toggleConnection(&window, LoopbackServer().port());
        }
        // Runs what was still queued when the window went, as that could yet open a box.
        QCoreApplication::processEvents();
        QVERIFY(openMessages().isEmpty());
    }

    void deliversMoreThanTheSystemBuffersAfterClosing()
    {
        // 25,165,824 characters, each of them one byte when sent.
        const QString text(qsizetype{24} * 1024 * 1024, 'x');
        LoopbackServer server;
        {
            frmInternetCliente window;
            connectTo(&window, server);
            // A peer that answers is what makes a closed socket drop its unsent data.
            connect(server.peer, &QTcpSocket::readyRead, this, [&] { server.peer->write("ok"); });
            // The scope ends straight after the call, so the rest must be delivered when the
            // window no longer exists.
            control<TcpClient>(&window, "Winsock2")->SendData(text);
        }
        // The size is final only once the peer has seen the connection end.
        await("the end of the connection", [&] { return server.ended == 1; });
        QCOMPARE(server.received.size(), text.size());
    }
};

int main(int argc, char *argv[])
{
    return runTest<ConnectionTest>(argc, argv);
}

#include "ConnectionTest.moc"
