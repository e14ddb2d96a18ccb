#pragma once

#include <QStyledItemDelegate>

/// Draws a log entry of any length as one row. Control characters are shown, not obeyed.
class LogRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &entry, const QLocale &locale) const override;
};
