// What holds for every child window: its size, its tab order and legible controls.

#include "Databases.h"
#include "MDIForm1.h"
#include "TestMain.h"
#include "User.h"

#include <QMdiArea>
#include <QScrollBar>

class DesignTest : public QObject
{
    Q_OBJECT

private slots:
    // These are global rows: QtTest runs every test function below once for each window, and
    // QFETCH_GLOBAL reads the current row.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("tabOrder");
        QTest::newRow("simulator")
            << "mnuProyecto_Iniciarsesion" << QSize(729, 528)
            << "txtPuerto txtIPservidor txtPosicionX txtPosicionY txtPosicionZ cmdQ4Menos cmdQ4Mas "
               "cmdQ3Menos cmdQ3Mas cmdQ2Menos cmdQ2Mas cmdQ1Menos cmdQ1Mas txtQ4 txtQ3 txtQ2 "
               "txtQ1 cmdConectar picSuperior picLateral";
        QTest::newRow("terminal")
            << "mnuVer_Comunicacion_Fija" << QSize(433, 351)
            << "txtIPservidor txtPuerto cmdConectar lstDatos txtDatos cmdEnviar";
        QTest::newRow("registry") << "mnuver_RegistroUsuarios" << QSize(564, 173)
                                  << "txtidEmpleado txtnombreEmpleado cmdagregar cmdeliminar";
        QTest::newRow("help") << "mnuAyuda_Simulador" << QSize(721, 549) << "txtExplicacion";
    }

    void initTestCase()
    {
        // The database has to exist before a window that reads it is opened.
        makeDatabase("1");
        // Set before the windows are built, so a colour that a form leaves to the desktop turns
        // out dark and shows up in isLegibleOnADarkDesktop().
        QApplication::setPalette(QPalette(darkDesktop));
    }

    void opensAtItsSizeAndCanBeReachedOnASmallScreen()
    {
        QFETCH_GLOBAL(QString, menuItem);
        QFETCH_GLOBAL(QSize, size);
        MDIForm1 window;
        // Clears a maximized state before the window is shown, as a large workspace would leave
        // nothing to scroll.
        window.setWindowState(Qt::WindowNoState);
        start(&window);
        const QWidget *child = openChild(&window, menuItem);
        QCOMPARE(child->size(), size);

        const auto *workspace = window.findChild<QMdiArea *>();
        const auto inView = [&](QPoint point) {
            return workspace->viewport()->rect().contains(
                child->mapTo(workspace->viewport(), point));
        };
        QVERIFY(inView({}));
        // A bar with nothing to scroll has its maximum where it already stands, so this also works
        // for a child that fits.
        for (QScrollBar *bar : {workspace->horizontalScrollBar(), workspace->verticalScrollBar()})
            bar->setValue(bar->maximum());
        QVERIFY(inView(child->rect().bottomRight()));
        // Choosing the item again must bring the top-left corner back. After scrolling by 200 the
        // frame is at -200, and bringForward() moves the bar by that amount.
        openChild(&window, menuItem);
        QVERIFY(inView({}));
    }

    void tabsThroughItsControls()
    {
        QFETCH_GLOBAL(QString, menuItem);
        QFETCH_GLOBAL(QString, tabOrder);
        MDIForm1 window;
        start(&window);
        openChild(&window, menuItem);

        QStringList visited;
        // Tab is pressed until it lands on a control seen before, so the loop ends even if the
        // order runs in a smaller circle.
        while (!visited.contains(QApplication::focusWidget()->objectName())) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        }
        QCOMPARE(visited.join(' '), tabOrder);
        // The joined names alone would not show where the circle closes: it has to be at the first
        // control, or some would be reached only once.
        QCOMPARE(QApplication::focusWidget()->objectName(), visited.first());
    }

    void isLegibleOnADarkDesktop()
    {
        QFETCH_GLOBAL(QString, menuItem);
        MDIForm1 window;
        start(&window);
        for (QWidget *part : openChild(&window, menuItem)->findChildren<QWidget *>()) {
            // Widgets without a "text" property give an empty string and are skipped. The "&" that
            // marks an access key takes no width on screen, so it is left out of the measurement.
            const QString caption = part->property("text").toString().remove('&');
            if (caption.isEmpty())
                continue;
            const QByteArray name = part->objectName().toUtf8();
            QVERIFY2(part->fontMetrics().horizontalAdvance(caption) <= part->width(), name);
            QVERIFY2(part->fontMetrics().height() <= part->height(), name);
            // fontInfo() tells which font is really used, where font() would only repeat what was
            // asked for.
            QVERIFY2(part->fontInfo().family() == "Liberation Sans", name);

            const QColor ink = part->palette().color(part->foregroundRole());
            const QColor paper = part->palette().color(part->backgroundRole());
            // value() is brightness from 0 to 255. Black on the desktop's 0x30 differs by only 48
            // and fails, white on it differs by 207 and passes.
            QVERIFY2(paper != Qt::blue && std::abs(ink.value() - paper.value()) > 150, name);
        }
    }

private:
    static constexpr QColor darkDesktop{0x30, 0x30, 0x30};
};

int main(int argc, char *argv[])
{
    return runTest<DesignTest>(argc, argv);
}

#include "DesignTest.moc"
