#pragma once

#include "Form.h"
#include "Kinematics.h"
#include "Stepping.h"

#include <memory>

class QLineEdit;
class TcpClient;

namespace Ui {
class frmInternetCliente;
}

/// The simulator. Each change of a joint box moves the arm on screen and, while connected, sends
/// that joint's command.
class frmInternetCliente : public Form
{
    Q_OBJECT

public:
    frmInternetCliente();
    ~frmInternetCliente() override;

private:
    void onJointChanged(std::size_t joint);
    void onStepClicked(std::size_t joint, Step step);
    void ActualizarPosicion();

    std::unique_ptr<Ui::frmInternetCliente> ui;
    TcpClient *Winsock2;
    std::array<QLineEdit *, jointCount> txtQ{};
    Frames A{};
};
