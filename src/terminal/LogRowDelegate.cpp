#include "LogRowDelegate.h"

namespace {

/// More characters than fit in a row. Laying out the rest of a long entry would stall the window.
constexpr qsizetype rowCapacity = 200;

QString visibleForm(QChar character)
{
    switch (character.unicode()) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    switch (character.category()) {
    case QChar::Other_Control:
        return QString::asprintf("\\x%02X", character.unicode());
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QString::asprintf("\\u%04X", character.unicode());
    default:
        return character;
    }
}

} // namespace

QString LogRowDelegate::displayText(const QVariant &entry, const QLocale &) const
{
    const QString text = entry.toString();
    QString row;
    for (qsizetype index = 0; index < text.size() && row.size() < rowCapacity; ++index)
        row += visibleForm(text[index]);
    return row;
}
