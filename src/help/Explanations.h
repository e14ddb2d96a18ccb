#pragma once

#include <QString>

/// The explanation of the help screen's element with this name; empty if it has none.
QString explanationOf(const QString &element);
