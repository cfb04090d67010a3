/*
 * Builds the path only: neither the folder nor the file is created here.
 */
#include "UserDataFolder.h"

#include <QStandardPaths>

QString userDataFile(const QString& name)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Tunewisp/") + name;
}
