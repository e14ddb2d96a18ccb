#pragma once

// What a user does to a window and sees of it. Controls are found by name.

#include <QStringList>
#include <QWidget>

class LoopbackServer;
class QMessageBox;

template <class Control = QWidget>
Control *control(const QObject *window, const QString &name)
{
    auto *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("There is no control named %s", qPrintable(name));
    return found;
}

/// Waits for a condition that the rest of a test depends on, and ends the run without it.
void await(const char *what, const std::function<bool()> &condition);

/// Shows the main window and waits until it has the keyboard.
void start(QWidget *mainWindow);

/// Chooses a menu item that shows a child window, and returns the child that is active then.
QWidget *openChild(QWidget *mainWindow, const QString &menuItem);

void click(QWidget *window, const QString &button);
QString textOf(const QWidget *window, const QString &box);

/// Whether a picture is white all over.
bool isBlank(const QImage &image);

/// The entries of the terminal's log.
QStringList logOf(const QWidget *terminal);

/// Selects all of a box's text and types over it, one key at a time.
void type(QWidget *window, const QString &box, const QString &text);

/// Replaces all of a box's text in one change.
void paste(QWidget *window, const QString &box, const QString &text);

/// Presses "Conectar/Desconectar" with 127.0.0.1 and the given port in the boxes.
void toggleConnection(QWidget *window, const QString &port);

/// Connects a window to the server, and waits until both ends know it.
void connectTo(QWidget *window, LoopbackServer &server);

/// What the registry's boxes hold: "1|Ana".
QString shownRecord(const QWidget *registry);

/// Puts a text like "1|Ana" into the registry's boxes.
void enterRecord(QWidget *registry, const QString &record);

/// The caption of the registry's data control.
QString statusOf(const QWidget *registry);

QList<QMessageBox *> openMessages();

/// Waits for a message box, dismisses it and returns its text. Fails unless there is exactly one.
QString takeMessage();

/// Verifies that the one message box that comes up says this, among other things.
#define VERIFY_MESSAGE(part)                                                                       \
    do {                                                                                           \
        const QString message = takeMessage();                                                     \
        QVERIFY2(message.contains(part), qPrintable(message));                                     \
    } while (false)
