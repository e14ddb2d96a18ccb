#include "TcpClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoopLocker>
#include <QNetworkProxy>
#include <QPointer>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>

#include <sys/ioctl.h>
#include <unistd.h>

#include <bit>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// The most that one turn of the event loop reads, so that a flood cannot hold up the windows.
constexpr qint64 readLimit = qint64{64} * 1024;

/// The length of one of the operating system's queues: FIONREAD (in) or TIOCOUTQ (out).
int queuedBytes(const QTcpSocket &socket, unsigned long queue)
{
    int count = 0;
    return ioctl(int(socket.socketDescriptor()), queue, &count) == 0 ? count : 0;
}

/// All that has arrived so far, also what Qt has not yet fetched from the operating system.
QByteArray readWaiting(QTcpSocket &socket)
{
    QByteArray bytes(queuedBytes(socket, FIONREAD), Qt::Uninitialized);
    if (!bytes.isEmpty())
        bytes.truncate(read(int(socket.socketDescriptor()), bytes.data(), size_t(bytes.size())));
    return socket.bytesAvailable() > 0 ? socket.readAll() + bytes : bytes;
}

/// How many bytes at the end are the start of a UTF-8 character that needs more.
qsizetype unfinishedLength(const QByteArray &bytes)
{
    for (qsizetype length = 1; length <= std::min<qsizetype>(3, bytes.size()); ++length) {
        // The first byte of a character counts its length in leading ones; the others have one.
        const int leadingOnes = std::countl_one(uchar(bytes[bytes.size() - length]));
        if (leadingOnes != 1)
            return leadingOnes > length && leadingOnes <= 4 ? length : 0;
    }
    return 0;
}

/// Owns a socket that its client has closed, until the peer has taken all that was sent. Simply
/// closing it would not do: the next byte from the peer would reset it and drop the rest.
class LingeringSocket : public QObject
{
public:
    explicit LingeringSocket(QTcpSocket *socket)
        : QObject(QCoreApplication::instance()), m_socket(socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });
        startTimer(10ms);
    }

    static qint64 undelivered(const QTcpSocket &socket)
    {
        return socket.bytesToWrite() + queuedBytes(socket, TIOCOUTQ);
    }

private:
    void timerEvent(QTimerEvent *) override
    {
        const qint64 left = undelivered(*m_socket);
        if (left != std::exchange(m_left, left))
            m_patience.setRemainingTime(10s);
        if (left == 0 || m_patience.hasExpired())
            deleteLater();
    }

    QTcpSocket *m_socket;
    qint64 m_left = 0;
    QDeadlineTimer m_patience; // with a peer that has stopped reading
    QEventLoopLocker m_keepsProgramRunning;
};

} // namespace

TcpClient::TcpClient(QObject *parent) : QObject(parent)
{
    setObjectName("Winsock2");
}

TcpClient::~TcpClient()
{
    blockSignals(true);
    Close();
}

void TcpClient::Connect()
{
    Close();
    m_state = EstadoConexion::Conectando;
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(readLimit);

    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_state = EstadoConexion::Conectado;
        emit connected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { receive(m_socket->readAll()); });
    // Queued, because Qt may find an error inside Connect or SendData, in the caller's handler.
    connect(
        m_socket, &QTcpSocket::errorOccurred, this,
        [this, socket = QPointer(m_socket)](QAbstractSocket::SocketError cause) {
            if (socket && socket == m_socket)
                onError(cause);
        },
        Qt::QueuedConnection);

    m_socket->connectToHost(m_remoteHost, m_remotePort);
}

void TcpClient::Close()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    m_state = EstadoConexion::Cerrado;
    report(std::exchange(m_unfinishedCharacter, {}) + readWaiting(*socket));

    if (socket->state() == QAbstractSocket::ConnectedState &&
        LingeringSocket::undelivered(*socket) > 0) {
        new LingeringSocket(socket);
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void TcpClient::SendData(const QString &text)
{
    if (m_state != EstadoConexion::Conectado || m_socket->state() != QTcpSocket::ConnectedState)
        return;
    // If the write finds the connection broken, Qt throws away what is still unread.
    receive(readWaiting(*m_socket));
    m_socket->write(text.toUtf8());
    m_socket->flush();
}

void TcpClient::onError(QAbstractSocket::SocketError cause)
{
    const bool wasConnected = m_state == EstadoConexion::Conectado;
    Close();
    if (wasConnected)
        emit connectionLost();
    else
        emit attemptFailed(cause);
}

void TcpClient::receive(const QByteArray &bytes)
{
    const QByteArray all = m_unfinishedCharacter + bytes;
    m_unfinishedCharacter = all.last(unfinishedLength(all));
    report(all.chopped(m_unfinishedCharacter.size()));
}

void TcpClient::report(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    using enum QStringDecoder::Flag;
    m_arrived = QStringDecoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom).decode(bytes);
    emit DataArrival();
    m_arrived.clear();
}
