#include "MDIForm.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

namespace {

Form *formIn(const QMdiSubWindow *frame)
{
    return qobject_cast<Form *>(frame->widget());
}

} // namespace

MDIForm::MDIForm() : m_workspace(new QMdiArea(this))
{
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_workspace);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &MDIForm::onSubWindowActivated);
}

MDIForm::~MDIForm()
{
    m_workspace->disconnect(this); // it still reports activations while it is being destroyed
}

void MDIForm::closeEvent(QCloseEvent *event)
{
    // All are asked before any is unloaded, so a refusal leaves every connection as it was.
    const QList<QMdiSubWindow *> frames = m_workspace->subWindowList();
    for (const QMdiSubWindow *frame : frames) {
        if (!frame->isHidden() && !formIn(frame)->prepareToUnload()) {
            bringForward(formIn(frame));
            event->ignore();
            return;
        }
    }
    qDeleteAll(m_workspace->subWindowList());
}

// An access key belongs to the active child's button before it belongs to a menu. Left alone, Qt
// would call it ambiguous and press nothing.
bool MDIForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut && m_activeChild) {
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        for (QAbstractButton *button : m_activeChild->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->shortcut() == key) {
                button->click(); // not animated: the next key must already see the effect
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm::addChild(Form *form)
{
    const QRect design = form->geometry();
    const bool hasOwnPlace = form->testAttribute(Qt::WA_Moved);
    const bool isFixed = form->minimumSize() == form->maximumSize();
    const Qt::WindowFlags closeBoxOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

    auto *frame =
        new QMdiSubWindow(m_workspace->viewport(), isFixed ? closeBoxOnly : Qt::WindowFlags());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(form);
    frame->resize(design.size().grownBy(frame->contentsMargins()));
    if (isFixed)
        frame->setFixedSize(frame->size());
    m_workspace->addSubWindow(frame, frame->windowFlags());
    if (hasOwnPlace)
        frame->move(design.topLeft());
    frame->show();
    // Qt lets a child that does not fit stick out at the left or the top.
    frame->move(std::max(frame->x(), 0), std::max(frame->y(), 0));

    menuBar()->installEventFilter(this);
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        button->installEventFilter(this);
}

void MDIForm::bringForward(Form *form)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    m_workspace->setActiveSubWindow(frame); // first, or restoring would not give back the focus
    if (frame->isMinimized())
        frame->showNormal();

    if (!m_workspace->viewport()->rect().contains(frame->geometry())) {
        const auto scroll = [](QScrollBar *bar, int by) { bar->setValue(bar->value() + by); };
        scroll(m_workspace->horizontalScrollBar(), frame->x());
        scroll(m_workspace->verticalScrollBar(), frame->y());
    }
}

void MDIForm::onSubWindowActivated(QMdiSubWindow *frame)
{
    // Qt also reports "none" and then the same child again around a message box or another program.
    if (!frame || formIn(frame) == m_activeChild)
        return;
    m_activeChild = formIn(frame);
    m_activeChild->Activate();
}
