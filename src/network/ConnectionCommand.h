#pragma once

#include <QAbstractSocket>
#include <QObject>

class QLineEdit;
class TcpClient;

/// Connects and disconnects a window's TCP client by the window's host and port boxes, and tells
/// the user when an attempt fails.
class ConnectionCommand : public QObject
{
    Q_OBJECT

public:
    /// Puts ServidorPredeterminado into the client and the boxes.
    ConnectionCommand(TcpClient *client, QLineEdit *hostBox, QLineEdit *portBox, QWidget *window);

    /// Closes a connected client, and connects one in any other state afresh.
    void AlternarConexion();

signals:
    /// The command has closed an open connection.
    void closed();
    /// The command has started an attempt.
    void connecting();

private:
    void reportFailedAttempt(QAbstractSocket::SocketError cause);

    TcpClient *m_client;
    QLineEdit *m_hostBox;
    QLineEdit *m_portBox;
    QWidget *m_window;
};
