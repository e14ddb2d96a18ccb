#pragma once

#include "Form.h"

#include <memory>

class TcpClient;

namespace Ui {
class frmCliente;
}

/// The terminal. It sends typed text, and logs that, what arrives and the connection's state.
class frmCliente : public Form
{
    Q_OBJECT

public:
    frmCliente();
    ~frmCliente() override;

private:
    void onSendClicked();
    void logNoConnection();
    void log(const QString &entry);

    std::unique_ptr<Ui::frmCliente> ui;
    TcpClient *Winsock2;
};
