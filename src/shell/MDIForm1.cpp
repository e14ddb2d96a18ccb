/*
 * Builds the main window and ties each menu item to its command. Items that open a child window go
 * through showChild with the QPointer member for that form, and the information items show one of
 * the fixed texts above the constructor. A QPointer turns null when its form is destroyed, so the
 * members never dangle.
 */
#include "MDIForm1.h"
#include "ui_MDIForm1.h"

#include "MessageBox.h"
#include "frmAyudaSimulador.h"
#include "frmCliente.h"
#include "frmInternetCliente.h"
#include "frmRegistros.h"

#include <cstdlib>

namespace {

// Placeholders: put in the names of your own school, teacher and group.
constexpr auto school = "Escuela de Ejemplo";
constexpr auto teacher = "Profesor de Ejemplo";
constexpr auto members = "Integrante Uno 00000001\r\n"
                         "Integrante Dos 00000002\r\n"
                         "Integrante Tres 00000003\r\n"
                         "Integrante Cuatro 00000004";

constexpr auto objective =
    "Simular por medio de una aplicacion por computadora el manejo\r\n"
    "y la manipulacion de un brazo robotico cuyas applicaciones practicas se\r\n"
    "reflejen directamente en las areas de la industria, tanto de fabricacion\r\n"
    "Como de servicios";

} // namespace

MDIForm1::MDIForm1()
{
    // A local is enough: setupUi gives the actions to the window's object tree, and the commands
    // below capture only the window, not this struct.
    Ui::MDIForm1 ui{};
    ui.setupUi(this);
    setWindowState(Qt::WindowMaximized);

    // The window is the context object, so the connections end with it.
    const auto onClick = [this](QAction *item, const auto &command) {
        connect(item, &QAction::triggered, this, command);
    };
    onClick(ui.mnuProyecto_Iniciarsesion, [this] { showChild(m_simulator); });
    // _Exit runs no destructors and no exit handlers, so cleanup placed in them does not happen on
    // this path.
    onClick(ui.mnuProyecto_Salir, [] { std::_Exit(EXIT_SUCCESS); }); // at once, with no unload
    // This item and the next share m_terminal, and so the same terminal window.
    onClick(ui.mnuVer_Comunicacion_Fija, [this] { showChild(m_terminal); });
    onClick(ui.mnuver_Comunicacion_Serial, [this] { showChild(m_terminal); });
    onClick(ui.mnuver_RegistroUsuarios, [this] { showChild(m_registry); });
    onClick(ui.mnuayuda_Informacion_Plantel,
            [this] { showMessage(this, "Nombre del Plantel", school); });
    onClick(ui.mnuayuda_Informacion_Profesor,
            [this] { showMessage(this, "Nombre del Profesor", teacher); });
    onClick(ui.mnuayuda_Informacion_Integrantes,
            [this] { showMessage(this, "Integrantes", members); });
    onClick(ui.mnuAyuda_Informacion_Objetivo, [this] { showMessage(this, "Objetivo", objective); });
    onClick(ui.mnuAyuda_Simulador, [this] { showChild(m_help); });
}
