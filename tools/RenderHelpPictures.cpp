// Renders the help screen's pictures from the real simulator window into the given folder.

#include "Application.h"
#include "frmInternetCliente.h"

#include <QDir>
#include <QLineEdit>

namespace {

struct Picture {
    // Also the file's name, to which main() adds ".png".
    QString name;
    // The size of the finished file in pixels, whatever space the controls take up.
    QSize size;
    // Object names of direct children of the window; render() does not look deeper.
    QStringList controls;
};

QList<Picture> pictures()
{
    return {
        {"imgQ1", {129, 74}, {"fraQ1", "cmdQ1Mas", "cmdQ1Menos", "txtQ1"}},
        {"imgQ2", {128, 69}, {"fraQ2", "cmdQ2Mas", "cmdQ2Menos", "txtQ2"}},
        {"imgQ3", {129, 73}, {"fraQ3", "cmdQ3Mas", "cmdQ3Menos", "txtQ3"}},
        {"imgQ4", {128, 74}, {"fraQ4", "cmdQ4Mas", "cmdQ4Menos", "txtQ4"}},
        {"imgX", {212, 37}, {"lblPosicionX", "txtPosicionX"}},
        {"imgY", {211, 34}, {"lblPosicionY", "txtPosicionY"}},
        {"imgZ", {211, 33}, {"lblPosicionZ", "txtPosicionZ"}},
        {"imgVistaLateral", {82, 28}, {"vislat"}},
        {"imgLateral", {300, 204}, {"picLateral", "lblZ", "lblX"}},
        {"imgSuperior", {298, 231}, {"Label1", "picSuperior", "lblY", "lblXsup"}},
    };
}

/// The picture's controls and no others, centred on the background and shrunk if they do not fit.
QImage render(QWidget &window, const Picture &picture)
{
    QRect area;
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Each call sets every child anew, so the pictures do not depend on their order.
        control->setVisible(picture.controls.contains(control->objectName()));
        // Keeps a text cursor or focus frame out of the picture.
        control->clearFocus();
        // True only while the window itself is shown, so main() has to show it first, or the area
        // would stay empty.
        if (control->isVisible())
            area |= control->geometry();
    }
    // Never smaller than the picture: controls covering 100 by 80 for a picture of 129 by 74 give
    // a cut of 129 by 80, whose height alone is then squeezed to 74.
    QRect cut({}, area.size().expandedTo(picture.size));
    cut.moveCenter(area.center());
    return window.grab(cut).toImage().scaled(picture.size, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures should not depend on the desktop of whoever renews them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to come before the application object is made, which would otherwise take up the
    // desktop's settings.
    Application::setDesktopSettingsAware(false);
    QLocale::setDefault(QLocale::c());
    const Application application(argc, argv);
    if (argc != 2) {
        qCritical("usage: render-help-pictures FOLDER");
        return EXIT_FAILURE;
    }

    frmInternetCliente window;
    window.show();
    // Fills the boxes once, before the first picture, so that all the pictures show the same
    // position.
    for (const auto &[box, angle] :
         {std::pair{"txtQ1", "18"}, {"txtQ2", "-18"}, {"txtQ3", "-38"}, {"txtQ4", "-52"}})
        window.findChild<QLineEdit *>(box)->setText(angle);

    for (const Picture &picture : pictures()) {
        const QString file = QDir(argv[1]).filePath(picture.name + ".png");
        // The suffix selects the PNG format. A missing folder is not created but makes this fail,
        // and pictures written before a failure stay.
        if (!render(window, picture).save(file)) {
            qCritical("Cannot write %s", qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
