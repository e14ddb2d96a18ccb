#pragma once

#include <QTcpServer>
#include <QTcpSocket>

/// A real server on a free port of 127.0.0.1 that records all it receives.
class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer();
    ~LoopbackServer() override;

    QString port() const { return QString::number(serverPort()); }

    /// Ends the latest connection with a reset, not an orderly close.
    void reset() const;

    QTcpSocket *peer = nullptr; ///< the latest connection
    QByteArray received;
    int accepted = 0;
    int ended = 0;
};
