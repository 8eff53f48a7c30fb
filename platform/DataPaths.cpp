/*
 * Turns data paths written with either separator and in any case into paths that exist on disk.
 * ResolvePath first tries the plain join, then walks the relative path one component at a time. In
 * each folder it asks MatchEntry for an exact or case-insensitive entry name. LocateProgramFolder
 * and ResolveAbsolute both build on ResolvePath.
 */
#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ludora {
namespace {

QString Normalize(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// Finds the entry of dir whose name matches part, exact case first.
QString MatchEntry(const QString& dir, const QString& part) {
    // An exact name wins, so when two entries differ only in case, the one spelled as asked is
    // taken.
    if (QFileInfo::exists(dir + part))
        return part;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

} // namespace

QString ExecutableFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

ProgramLocation LocateProgramFolder(const QString& executableFolder) {
    QString own = Normalize(executableFolder);
    if (!own.endsWith(QLatin1Char('/')))
        own += QLatin1Char('/');
    // Data beside the executable is matched in any case, while the share folder is only tested as
    // spelled.
    if (QFileInfo(ResolvePath(own, QStringLiteral("Data"))).isDir())
        return {own, false};
    const QString shared =
        QDir::cleanPath(own + QStringLiteral("../share/ludora")) + QLatin1Char('/');
    if (QFileInfo(shared + QStringLiteral("Data")).isDir())
        return {shared, true};
    return {own, false};
}

QString ResolvePath(const QString& folder, const QString& relative) {
    QString base = Normalize(folder);
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString joined = base + Normalize(relative);
    if (QFileInfo::exists(joined))
        return joined;

    const QStringList parts = Normalize(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = base;
    for (int i = 0; i < parts.size(); ++i) {
        const QString match = MatchEntry(current, parts[i]);
        if (match.isEmpty())
            return joined;
        current += match;
        // Example: "data\sound" under "/opt/" becomes "/opt/Data/Sound" when those entries exist,
        // with no trailing '/'.
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    return current;
}

QString ResolveAbsolute(const QString& path) {
    const QString p = Normalize(path);
    if (p.startsWith(QLatin1Char('/')))
        return ResolvePath(QStringLiteral("/"), p.mid(1));
    return p;
}

} // namespace ludora
