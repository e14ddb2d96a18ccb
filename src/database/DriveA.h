#pragma once

#include <QString>

/// The real path of a file named like "A:\name". This system has no drive letters, so drive A: is
/// the folder brazo/A in the user's data directory.
QString pathOnDriveA(const QString &name);
