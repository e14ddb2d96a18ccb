/*
 * A terminal that sends the typed text and logs the traffic and the connection's state in a list.
 * The connection is run by a ConnectionCommand, and this form listens to both the command and the
 * client: the client gives no signal when the user closes it, so that case comes from the
 * command's closed signal.
 */
#include "frmCliente.h"
#include "ui_frmCliente.h"

#include "ConnectionCommand.h"
#include "LogRowDelegate.h"
#include "TcpClient.h"

frmCliente::frmCliente() : ui(std::make_unique<Ui::frmCliente>()), Winsock2(new TcpClient(this))
{
    ui->setupUi(this);
    ui->lstDatos->setItemDelegate(new LogRowDelegate(this));

    auto *command = new ConnectionCommand(Winsock2, ui->txtIPservidor, ui->txtPuerto, this);
    connect(ui->cmdConectar, &QPushButton::clicked, command, &ConnectionCommand::AlternarConexion);
    connect(command, &ConnectionCommand::connecting, this, [this] { log("[Conectando..]"); });
    connect(command, &ConnectionCommand::closed, this, &frmCliente::logNoConnection);

    connect(Winsock2, &TcpClient::connected, this, [this] { log("[Conectado!!]"); });
    // The text must be fetched inside this handler, because the client clears it as soon as the
    // signal returns.
    connect(Winsock2, &TcpClient::DataArrival, this, [this] { log("<-" + Winsock2->GetData()); });
    connect(Winsock2, &TcpClient::attemptFailed, this, &frmCliente::logNoConnection);
    connect(Winsock2, &TcpClient::connectionLost, this, &frmCliente::logNoConnection);

    connect(ui->cmdEnviar, &QPushButton::clicked, this, &frmCliente::onSendClicked);
}

// The client outlives ui, but blocks its signals before it closes, so log is not called on a
// deleted list.
frmCliente::~frmCliente() = default;

void frmCliente::onSendClicked()
{
    if (Winsock2->State() != EstadoConexion::Conectado) {
        logNoConnection();
        return;
    }
    const QString text = ui->txtDatos->text();
    // SendData first reports what has already arrived, so such "<-" entries stand above the "->"
    // entry for this text.
    Winsock2->SendData(text);
    log("->" + text);
}

void frmCliente::logNoConnection()
{
    log("[Sin Conexión]");
}

void frmCliente::log(const QString &entry)
{
    ui->lstDatos->addItem(entry);
}
