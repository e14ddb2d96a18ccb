#include "frmAyudaSimulador.h"
#include "ui_frmAyudaSimulador.h"

#include "Explanations.h"

#include <QMouseEvent>

frmAyudaSimulador::frmAyudaSimulador() : ui(std::make_unique<Ui::frmAyudaSimulador>())
{
    ui->setupUi(this);
}

frmAyudaSimulador::~frmAyudaSimulador() = default;

// Qt also hands on the moves that a control does not handle, so the place tells the element.
void frmAyudaSimulador::mouseMoveEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos()))
        return; // dragged out of the window
    const QWidget *control = childAt(event->pos());
    const QString explanation = explanationOf(control ? control->objectName() : objectName());
    if (!explanation.isEmpty())
        ui->txtExplicacion->setPlainText(explanation);
}
