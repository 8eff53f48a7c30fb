/*
 * Reads data.map text into copy rules and turns each rule into the file pairs it copies.
 * ParseDataMap skips blank and '#' lines, splits each remaining line on "->", resolves the source
 * against the map's folder and checks that the target is a safe relative path. LoadDataMap reads
 * the file and passes its folder as that base. Errors go to a SourceErrors list shared with the
 * caller, and any error added by this parse discards the whole map. ExpandCopyRule then lists the
 * files one rule copies, walking a source folder when it is one.
 */
#include "tools/content/DataMap.h"
#include "tools/content/ContentTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace ludora::content {

std::optional<DataMap> ParseDataMap(const QString& text, const QString& file, const QString& dir,
                                    SourceErrors& errors) {
    // Only errors added by this call decide failure, so errors already in the shared list from
    // other files do not make this map fail.
    const qsizetype before = errors.size();
    DataMap map{file, {}};
    for (const SourceLine& line : SplitLines(text)) {
        const QString trimmed = line.text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // A line with no arrow gives one side and "a -> b -> c" gives three; both are refused by
        // the size check.
        const QStringList sides = trimmed.split(QStringLiteral("->"));
        if (sides.size() != 2 || sides[0].trimmed().isEmpty() || sides[1].trimmed().isEmpty()) {
            errors.append({file, line.number, QStringLiteral("a line is: source -> target")});
            continue;
        }
        const QString source = sides[0].trimmed();
        const QString target = sides[1].trimmed();
        const QFileInfo info(QDir(dir), source);
        // Each bad line reports one error: the target is checked only once the source exists.
        if (!info.exists())
            errors.append({file, line.number, QStringLiteral("\"%1\" does not exist").arg(source)});
        else if (!IsSafeRelativePath(target))
            errors.append(
                {file, line.number,
                 QStringLiteral("target \"%1\" must be a relative path under Data/").arg(target)});
        else
            map.rules.append({line.number, QDir::cleanPath(info.absoluteFilePath()), target});
    }
    if (errors.size() > before)
        return std::nullopt;
    return map;
}

std::optional<DataMap> LoadDataMap(const QString& path, const QString& shownName,
                                   SourceErrors& errors) {
    QString text;
    if (!ReadSourceText(path, shownName, text, errors))
        return std::nullopt;
    // The map's own folder is the base for its relative sources; shownName is the name errors
    // report.
    return ParseDataMap(text, shownName, QFileInfo(path).absolutePath(), errors);
}

QList<QPair<QString, QString>> ExpandCopyRule(const CopyRule& rule) {
    QList<QPair<QString, QString>> files;
    // A plain file copies as one pair with the target unchanged.
    if (!QFileInfo(rule.source).isDir()) {
        files.append({rule.source, rule.target});
        return files;
    }
    const QDir root(rule.source);
    QDirIterator it(rule.source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        // Hidden entries are skipped at any depth, e.g. ".git/x" or "a/.cache/y", and so is any
        // nested data.map. A kept file keeps its path below the folder, so rule "kit ->
        // qml/Ludora" maps "kit/a/b.qml" to "qml/Ludora/a/b.qml".
        if (relative.startsWith(u'.') || relative.contains(QStringLiteral("/.")) ||
            it.fileName() == u"data.map")
            continue;
        files.append({path, rule.target + u'/' + relative});
    }
    // The order depends only on the paths, not on the order the directory walk returns them.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace ludora::content
