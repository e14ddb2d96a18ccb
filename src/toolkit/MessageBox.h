#pragma once

#include <QString>

class QWidget;

// All boxes are modal to the application and show their text as plain text. The first two return
// at once, so no handler is left waiting in a window that may be gone before its box is.

/// A box with one button and no icon.
void showMessage(QWidget *parent, const QString &title, const QString &text);

/// A box that says what failed.
void showFailure(QWidget *parent, const QString &text);

/// Says what failed and waits for the choice between going on editing (false, the default and
/// Escape) and discarding the typing (true).
[[nodiscard]] bool confirmDiscard(QWidget *parent, const QString &text);
