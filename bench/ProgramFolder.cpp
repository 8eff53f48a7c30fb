/*
 * Returns the executable's folder when it holds Data, otherwise that folder's canonical parent
 * with a slash appended.
 */
#include "bench/ProgramFolder.h"

#include "platform/DataPaths.h"

#include <QDir>
#include <QFile>

namespace ludora::bench {

QString BuiltProgramFolder() {
    QString folder = ExecutableFolder();
    if (!QFile::exists(folder + QStringLiteral("Data")))
        folder = QDir(folder + QStringLiteral("..")).canonicalPath() + QLatin1Char('/');
    return folder;
}

} // namespace ludora::bench
