/*
 * Replaces ":\" with "/", so "A:\x.mdb" ends in "/brazo/A/x.mdb".
 */
#include "DriveA.h"

#include <QStandardPaths>

QString pathOnDriveA(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brazo/" +
           QString(name).replace(":\\", "/");
}
