#pragma once

#include "Form.h"

#include <memory>

namespace Ui {
class frmRegistros;
}

/// The user registry. Its data control does the moving and saving, and is its status line.
class frmRegistros : public Form
{
    Q_OBJECT

public:
    frmRegistros();
    ~frmRegistros() override;

    void Activate() override;
    bool prepareToUnload() override;

private:
    void onAddClicked();
    void onDeleteClicked();

    std::unique_ptr<Ui::frmRegistros> ui;
};
