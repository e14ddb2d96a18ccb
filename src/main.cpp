/*
 * Starts the program: the application object comes first because widgets need it, then the main
 * window and the event loop.
 */
#include "Application.h"
#include "MDIForm1.h"

int main(int argc, char *argv[])
{
    const Application application(argc, argv);
    MDIForm1 window;
    window.show();
    return Application::exec();
}
