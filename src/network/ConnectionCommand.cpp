/*
 * Makes one button both connect and disconnect a window's TcpClient. AlternarConexion closes what
 * is open or under way and, unless that was a finished connection, copies the two boxes into the
 * client and starts an attempt. The outcome arrives later through the client's signals, and a
 * failure is put into words by explain and shown to the user.
 */
#include "ConnectionCommand.h"

#include "MessageBox.h"
#include "NumberText.h"
#include "ServidorPredeterminado.h"
#include "TcpClient.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Text without a number counts as 0 and so fails the range check. A fraction is cut off first:
// 1007.9 becomes 1007, and 0.5 becomes 0, which is refused. The check is made on the double,
// before the narrowing, because 70000 would otherwise wrap to 4464.
std::optional<quint16> parsePort(const QString &text)
{
    const double port = std::floor(parseDecimal(text).value_or(0));
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

QString explain(QAbstractSocket::SocketError cause)
{
    switch (cause) {
    case QAbstractSocket::ConnectionRefusedError:
        return "El servidor rechazó la conexión. Compruebe que está en marcha en ese puerto.";
    case QAbstractSocket::HostNotFoundError:
        return "No se encontró el servidor. Revise el nombre o la dirección en «IP Servidor».";
    case QAbstractSocket::SocketTimeoutError:
        return "El servidor no respondió a tiempo. Compruebe que está encendido.";
    case QAbstractSocket::SocketAccessError:
        return "El sistema no permitió la conexión. Revise el cortafuegos.";
    default:
        return "No se pudo alcanzar el servidor. Revise la red y la dirección.";
    }
}

} // namespace

ConnectionCommand::ConnectionCommand(TcpClient *client, QLineEdit *hostBox, QLineEdit *portBox,
                                     QWidget *window)
    : QObject(window), m_client(client), m_hostBox(hostBox), m_portBox(portBox), m_window(window)
{
    client->setRemoteHost(ServidorPredeterminado::host);
    client->setRemotePort(ServidorPredeterminado::port);
    hostBox->setText(client->RemoteHost());
    portBox->setText(QString::number(client->RemotePort()));

    connect(client, &TcpClient::attemptFailed, this, &ConnectionCommand::reportFailedAttempt);
}

void ConnectionCommand::AlternarConexion()
{
    // This must be read before Close, which sets the state to Cerrado.
    const bool wasConnected = m_client->State() == EstadoConexion::Conectado;
    // An attempt still under way is dropped here too, so a click while Conectando starts again
    // with the present boxes. With a bad port the client then simply stays closed.
    m_client->Close();
    if (wasConnected) {
        emit closed();
        return;
    }

    m_client->setRemoteHost(m_hostBox->text());
    const std::optional<quint16> port = parsePort(m_portBox->text());
    if (!port) {
        showFailure(m_window, QString("«%1» no es un puerto. Escriba un número entre 1 y 65535.")
                                  .arg(m_portBox->text()));
        return;
    }
    m_client->setRemotePort(*port);
    m_client->Connect();
    // The client queues its errors, so even an immediate failure is reported after this signal.
    emit connecting();
}

void ConnectionCommand::reportFailedAttempt(QAbstractSocket::SocketError cause)
{
    // Host and port come from the client, since the boxes may have been edited since the attempt
    // began. The single arg call fills all three places at once, so a "%2" typed in the host is
    // not replaced.
    showFailure(m_window, QString("No se pudo conectar con «%1», puerto %2.\n\n%3")
                              .arg(m_client->RemoteHost(), QString::number(m_client->RemotePort()),
                                   explain(cause)));
}
