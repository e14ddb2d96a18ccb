/*
 * Builds boxes that delete themselves when closed. Two of the functions show theirs and return at
 * once, while the third runs an event loop until the user has chosen.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr auto failureTitle = "Brazo";

QMessageBox *newBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, QMessageBox::StandardButton button)
{
    auto *box = new QMessageBox(icon, title, {}, button, parent);
    // Otherwise Qt would guess the format and could read text with tags in it as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    newBox(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok)->show();
}

void showFailure(QWidget *parent, const QString &text)
{
    newBox(parent, QMessageBox::Warning, failureTitle, text, QMessageBox::Ok)->show();
}

bool confirmDiscard(QWidget *parent, const QString &text)
{
    QMessageBox *box =
        newBox(parent, QMessageBox::Warning, failureTitle, text, QMessageBox::Discard);
    box->button(QMessageBox::Discard)->setText("&Descartar");
    QPushButton *keepEditing = box->addButton("&Seguir editando", QMessageBox::RejectRole);
    box->setDefaultButton(keepEditing);
    box->setEscapeButton(keepEditing);
    // exec() deletes the box before it returns, because of WA_DeleteOnClose, so `box` must not be
    // used after this.
    return box->exec() == QMessageBox::Discard;
}
