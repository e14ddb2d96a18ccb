/*
 * Converts between numbers and text, working with a point inside and the locale's decimal sign
 * outside.
 */
#include "NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

std::optional<double> parseDecimal(const QString &text)
{
    static const QRegularExpression decimal(R"(\A[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\z)");
    // Under a decimal comma "1,5" becomes "1.5"; under a decimal point "1,007" keeps its comma and
    // fails the pattern.
    const QString withPoint = text.trimmed().replace(QLocale().decimalPoint(), ".");
    if (!decimal.match(withPoint).hasMatch())
        return std::nullopt;
    return withPoint.toDouble();
}

QString formatCoordinate(double value)
{
    QString text = QString::asprintf("%06.3f", std::abs(value));
    // -0.0004 gives "00.000" and gets no sign, while -5.4364 gives "-05.436".
    if (value < 0 && text != "00.000")
        text.prepend('-');
    return text.replace('.', QLocale().decimalPoint());
}
