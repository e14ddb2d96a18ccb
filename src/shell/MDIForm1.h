#pragma once

#include "MDIForm.h"

class frmCliente;
class frmInternetCliente;

/// The main window. Its menus open the child windows and the information boxes.
class MDIForm1 : public MDIForm
{
    Q_OBJECT

public:
    MDIForm1();

private:
    QPointer<frmInternetCliente> m_simulator;
    QPointer<frmCliente> m_terminal;
};
