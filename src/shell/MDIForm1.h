#pragma once

#include "MDIForm.h"

class frmAyudaSimulador;
class frmCliente;
class frmInternetCliente;
class frmRegistros;

/// The main window. Its menus open the child windows and the information boxes.
class MDIForm1 : public MDIForm
{
    Q_OBJECT

public:
    MDIForm1();

private:
    QPointer<frmInternetCliente> m_simulator;
    QPointer<frmCliente> m_terminal;
    QPointer<frmRegistros> m_registry;
    QPointer<frmAyudaSimulador> m_help;
};
