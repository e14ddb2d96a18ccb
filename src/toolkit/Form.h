#pragma once

#include <QWidget>

/// Base of the child windows. Constructing a form is its load, and destroying it is its unload.
///
/// A label with the dynamic property "AutoSize" in the design is sized to its caption.
class Form : public QWidget
{
    Q_OBJECT
    /// Unlike a colour in the palette, this one is not handed down to the controls.
    Q_PROPERTY(QColor BackColor MEMBER m_backColor)

public:
    Form();

    /// Called each time the form becomes the active child.
    virtual void Activate() {}

    /// Called before the form closes; false keeps it open.
    virtual bool prepareToUnload() { return true; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor m_backColor;
};
