#include "Form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

Form::Form()
{
    QFont font(QStringList{"MS Sans Serif", "Liberation Sans"});
    font.setPixelSize(11);
    setFont(font);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->setAccepted(prepareToUnload());
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_backColor.isValid() ? m_backColor : palette().window());
}

void Form::showEvent(QShowEvent *)
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->property("AutoSize").toBool())
            label->adjustSize();
    }
}
