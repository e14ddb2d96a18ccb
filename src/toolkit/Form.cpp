/*
 * Gives child windows a common font and a background they paint themselves, asks the derived form
 * before closing, and fits labels marked AutoSize to their text whenever the form is shown.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

Form::Form()
{
    QFont font(QStringList{"MS Sans Serif", "Liberation Sans"});
    font.setPixelSize(11);
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent); // spares repainting the frame under each change
}

void Form::closeEvent(QCloseEvent *event)
{
    event->setAccepted(prepareToUnload());
}

void Form::paintEvent(QPaintEvent *)
{
    // WA_OpaquePaintEvent stops Qt from clearing the background, so the whole rectangle has to be
    // filled here.
    QPainter(this).fillRect(rect(), m_backColor.isValid() ? m_backColor : palette().window());
}

void Form::showEvent(QShowEvent *)
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->property("AutoSize").toBool())
            label->adjustSize();
    }
}
