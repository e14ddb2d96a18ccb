#pragma once

#include "Form.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

/// Base of the main window: a workspace that holds forms as child windows.
class MDIForm : public QMainWindow
{
    Q_OBJECT

public:
    MDIForm();
    ~MDIForm() override;

protected:
    /// Makes the form in `place` the active child, loading it first if it is not open.
    template <std::derived_from<Form> FormType>
    void showChild(QPointer<FormType> &place)
    {
        // A closed form lives on, hidden, until the event loop deletes it.
        if (!place || place->parentWidget()->isHidden()) {
            place = new FormType;
            addChild(place);
        }
        bringForward(place);
    }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addChild(Form *form);
    void bringForward(Form *form);
    void onSubWindowActivated(QMdiSubWindow *frame);

    QMdiArea *m_workspace;
    QPointer<Form> m_activeChild;
};
