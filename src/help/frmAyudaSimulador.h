#pragma once

#include "Form.h"

#include <memory>

namespace Ui {
class frmAyudaSimulador;
}

/// The help screen: pictures of the simulator, and an explanation of the one under the pointer.
class frmAyudaSimulador : public Form
{
    Q_OBJECT

public:
    frmAyudaSimulador();
    ~frmAyudaSimulador() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::frmAyudaSimulador> ui;
};
