/*
 * Lets the user add and delete records through the data control datEmpleados, which is opened as
 * soon as setupUi has created it. Each button first asks the control to act; only if that succeeds
 * does the focus move to the id box and the caption change.
 */
#include "frmRegistros.h"
#include "ui_frmRegistros.h"

frmRegistros::frmRegistros() : ui(std::make_unique<Ui::frmRegistros>())
{
    ui->setupUi(this);
    move(4, 23); // a form's own place is the one thing that uic leaves out
    ui->datEmpleados->open();

    connect(ui->cmdagregar, &QPushButton::clicked, this, &frmRegistros::onAddClicked);
    connect(ui->cmdeliminar, &QPushButton::clicked, this, &frmRegistros::onDeleteClicked);
}

frmRegistros::~frmRegistros() = default;

void frmRegistros::Activate()
{
    ui->datEmpleados->setCaption("inicio de sesion");
}

bool frmRegistros::prepareToUnload()
{
    // The control's answer is passed on unchanged as the answer of the form.
    return ui->datEmpleados->saveBeforeClosing();
}

void frmRegistros::onAddClicked()
{
    if (!ui->datEmpleados->AddNew())
        return;
    ui->txtidEmpleado->setFocus();
    ui->datEmpleados->setCaption("proceso de agregado");
}

void frmRegistros::onDeleteClicked()
{
    if (!ui->datEmpleados->Delete())
        return;
    ui->txtidEmpleado->setFocus();
    ui->datEmpleados->setCaption("se eliminò el registro que està viendo");
}
