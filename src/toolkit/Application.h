#pragma once

#include <QApplication>
#include <QTranslator>

/// The application object, with Brazo's style, icon and language.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

private:
    QTranslator m_spanish;
};
