#include "Application.h"

#include <QIcon>
#include <QLibraryInfo>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Controls have fixed, small sizes, in which the padding of other styles would clip the text.
    setStyle("Fusion");
    setWindowIcon(QIcon(":/brazo.png"));

    if (m_spanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_spanish);
}
