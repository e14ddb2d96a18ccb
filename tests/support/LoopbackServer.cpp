/*
 * Accepts loopback connections and gathers their bytes and counts in public members, through
 * signals that need a running event loop.
 */
#include "LoopbackServer.h"

#include <QNetworkProxy>

#include <sys/socket.h>

LoopbackServer::LoopbackServer()
{
    setProxy(QNetworkProxy::NoProxy);
    if (!listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback");

    connect(this, &QTcpServer::newConnection, this, [this] {
        QTcpSocket *socket = peer = nextPendingConnection();
        ++accepted;
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { received += socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++ended; });
    });
}

LoopbackServer::~LoopbackServer()
{
    qDeleteAll(findChildren<QTcpSocket *>()); // while their last signals still have a target
}

void LoopbackServer::reset() const
{
    // A linger time of zero makes the close send a reset and drop unsent data. There must be a
    // peer with an open socket.
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &none, sizeof none);
    peer->abort();
}
