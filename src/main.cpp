#include "Application.h"
#include "frmInternetCliente.h"

int main(int argc, char *argv[])
{
    const Application application(argc, argv);
    frmInternetCliente window;
    window.show();
    return Application::exec();
}
