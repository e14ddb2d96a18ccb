/*
 * Acts on the widgets as a user would and reads back what they show. Controls are looked up by
 * object name at each call, and a missing one ends the run. The waits keep the event loop turning,
 * so a server in the same process can accept and receive meanwhile.
 */
#include "User.h"

#include "LoopbackServer.h"
#include "TcpClient.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

void await(const char *what, const std::function<bool()> &condition)
{
    if (!QTest::qWaitFor(condition, 30'000))
        qFatal("Waited in vain for %s", what);
}

void start(QWidget *mainWindow)
{
    mainWindow->show();
    mainWindow->activateWindow();
    await("the main window", [&] { return mainWindow->isActiveWindow(); });
}

QWidget *openChild(QWidget *mainWindow, const QString &menuItem)
{
    control<QAction>(mainWindow, menuItem)->trigger();
    // Handles what the menu item left in the queue before the active child is asked for.
    QCoreApplication::processEvents();
    return mainWindow->findChild<QMdiArea *>()->currentSubWindow()->widget();
}

void click(QWidget *window, const QString &button)
{
    QTest::mouseClick(control(window, button), Qt::LeftButton);
}

QString textOf(const QWidget *window, const QString &box)
{
    // Reading by property serves labels, buttons and edits alike; a class without "text" gives an
    // empty string.
    return control(window, box)->property("text").toString();
}

bool isBlank(const QImage &image)
{
    // Copying keeps the size and format, so that only the pixels can differ.
    QImage white = image;
    white.fill(Qt::white);
    return image == white;
}

QStringList logOf(const QWidget *terminal)
{
    const auto *list = control<QListWidget>(terminal, "lstDatos");
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

void type(QWidget *window, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(window, box);
    // The first key replaces the selection. An empty text sends no key, hence the Delete.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void paste(QWidget *window, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(window, box);
    edit->selectAll();
    // Replaces the selection and checks the result against the box's validator, which setText()
    // would not do.
    edit->insert(text);
}

void toggleConnection(QWidget *window, const QString &port)
{
    control<QLineEdit>(window, "txtIPservidor")->setText("127.0.0.1");
    control<QLineEdit>(window, "txtPuerto")->setText(port);
    click(window, "cmdConectar");
}

void connectTo(QWidget *window, LoopbackServer &server)
{
    // The server may have served others already, so only a rise counts: after two connections, the
    // third is awaited.
    const int before = server.accepted;
    toggleConnection(window, server.port());
    await("the connection", [&] {
        return server.accepted > before &&
               control<TcpClient>(window, "Winsock2")->State() == EstadoConexion::Conectado;
    });
}

QString shownRecord(const QWidget *registry)
{
    return textOf(registry, "txtidEmpleado") + '|' + textOf(registry, "txtnombreEmpleado");
}

void enterRecord(QWidget *registry, const QString &record)
{
    paste(registry, "txtidEmpleado", record.section('|', 0, 0));
    // Without an end field, the name keeps any further bars: "7|A|B" gives "A|B".
    paste(registry, "txtnombreEmpleado", record.section('|', 1));
}

QString statusOf(const QWidget *registry)
{
    return control(registry, "datEmpleados")->property("Caption").toString();
}

QList<QMessageBox *> openMessages()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

QString takeMessage()
{
    if (!QTest::qWaitFor([] { return !openMessages().isEmpty(); }))
        return "(no box)";
    // Gives a second box the chance to open before they are counted.
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxes = openMessages();
    const QString text = boxes.first()->text();
    // Dismisses all the boxes, even if there are several, so that none is left for the next call
    // to find.
    for (QMessageBox *box : boxes)
        box->button(QMessageBox::Ok)->click();
    return boxes.size() == 1 ? text : "(several boxes)";
}
