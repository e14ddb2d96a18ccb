#pragma once

#include <QAbstractSocket>
#include <QObject>

class QTcpSocket;

enum class EstadoConexion : qint16 { Cerrado = 0, Conectando = 6, Conectado = 7 };

/// One TCP connection that carries UTF-8 text. No call blocks.
///
/// An attempt ends in connected() or attemptFailed(), and a connection in connectionLost(), unless
/// Close() ends it first.
class TcpClient : public QObject
{
    Q_OBJECT

public:
    explicit TcpClient(QObject *parent = nullptr);
    /// Closes the client, with no signal.
    ~TcpClient() override;

    QString RemoteHost() const { return m_remoteHost; }
    void setRemoteHost(const QString &host) { m_remoteHost = host; }
    quint16 RemotePort() const { return m_remotePort; }
    void setRemotePort(quint16 port) { m_remotePort = port; }
    EstadoConexion State() const { return m_state; }

    /// Starts an attempt, abandoning whatever was under way.
    void Connect();

    /// Leaves the client Cerrado at once. What had arrived is reported first, and what was sent
    /// is still delivered, even if the client is destroyed.
    void Close();

    /// Hands the text to the operating system, with nothing added. Only while Conectado.
    void SendData(const QString &text);

    /// The text that has arrived. Only during DataArrival: what nobody takes is discarded.
    QString GetData() const { return m_arrived; }

signals:
    void connected();
    void attemptFailed(QAbstractSocket::SocketError cause);
    void DataArrival();
    /// The peer closed the connection, or it broke.
    void connectionLost();

private:
    void onError(QAbstractSocket::SocketError cause);
    void receive(const QByteArray &bytes);
    void report(const QByteArray &bytes);

    QString m_remoteHost;
    quint16 m_remotePort = 0;
    EstadoConexion m_state = EstadoConexion::Cerrado;
    QTcpSocket *m_socket = nullptr; // one for each attempt; null while Cerrado
    QByteArray m_unfinishedCharacter;
    QString m_arrived;
};
