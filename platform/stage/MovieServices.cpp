/*
 * Services that movies call from QML: turning the paths they pass into local files, reading
 * attributes from content XML lists, and playing one movie sound at a time through the movie
 * engine's audio library. Paths go through LocalPath, then ResolveAbsolute. Failures come back as
 * empty strings or lists.
 */
#include "platform/stage/MovieServices.h"

#include "content/UReadXML.h"
#include "platform/DataPaths.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/MovieEngine.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include <pugixml.hpp>

namespace ludora {

QString MovieServices::programFolder() const {
    return MovieEngine::ProgramFolder();
}

QString MovieServices::LocalPath(const QString& path) {
    QString p = path.trimmed();
    if (p.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        p = p.mid(5);
        // "file:///C|/x", "file:////home/x", "file:///home/x": keep one leading '/'.
        while (p.startsWith(QLatin1String("//")))
            p = p.mid(1);
        p = QUrl::fromPercentEncoding(p.toUtf8());
    }
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Stage URL form of a drive: "C|/x" (possibly after a leading '/').
    if (p.size() >= 3 && p[0] == QLatin1Char('/') && p[2] == QLatin1Char('|'))
        p = p.mid(1);
    if (p.size() >= 2 && p[1] == QLatin1Char('|'))
        p[1] = QLatin1Char(':');
    return p;
}

// Returns empty text when the path is blank or names no regular file, which is what exists tests
// for.
QString MovieServices::resolveUrl(const QString& path) const {
    if (path.trimmed().isEmpty())
        return QString();
    const QString resolved = ResolveAbsolute(LocalPath(path));
    const QFileInfo info(resolved);
    if (!info.isFile())
        return QString();
    return QUrl::fromLocalFile(info.absoluteFilePath()).toString();
}

bool MovieServices::exists(const QString& path) const {
    return !resolveUrl(path).isEmpty();
}

QStringList MovieServices::readList(const QString& path, const QString& attribute,
                                    bool decode) const {
    const QString file = ResolveAbsolute(LocalPath(path));
    // A ContentFileError from reading the file becomes an empty list.
    try {
        return decode ? ListAttributeDecoded(file, QStringLiteral("list"), attribute)
                      : ListAttributeRaw(file, QStringLiteral("list"), attribute);
    } catch (const ContentFileError&) {
        return {};
    }
}

QVariantList MovieServices::readEntries(const QString& path, const QStringList& attributes,
                                        const QStringList& decoded) const {
    ContentDocument doc;
    if (!doc.Load(ResolveAbsolute(LocalPath(path))))
        return {};
    QVariantList entries;
    // One map per "list" child of the document element; an attribute that a node lacks is stored
    // as empty text.
    for (const pugi::xml_node& node : doc.Document().document_element().children("list")) {
        QVariantMap entry;
        for (const QString& name : attributes) {
            const QString stored =
                QString::fromUtf8(node.attribute(name.toUtf8().constData()).value());
            entry.insert(name, decoded.contains(name) ? DecodeText(stored) : stored);
        }
        entries.append(entry);
    }
    return entries;
}

void MovieServices::playSound(const QString& name) {
    AudioLibrary* audio = MovieEngine::Audio();
    if (!audio)
        return;
    // The previous sound is freed first, so one service holds at most one stream. sound_ is zeroed
    // so that a failed create leaves no stale handle.
    audio->StreamFree(sound_);
    sound_ = 0;
    const QString file = ResolvePath(MovieEngine::ProgramFolder(),
                                     QStringLiteral("Data/Sound/movie/") + name + ".mp3");
    sound_ = audio->StreamCreateFile(false, file, 0, 0, kUnicode);
    if (sound_)
        audio->ChannelPlay(sound_, false);
}

void MovieServices::stopSound() {
    // Stops without freeing; the stream stays until the next playSound frees it.
    if (AudioLibrary* audio = MovieEngine::Audio())
        audio->ChannelStop(sound_);
}

void RegisterMovieServices() {
    qmlRegisterSingletonType<MovieServices>(
        "LudoraNative", 1, 0, "Native",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new MovieServices(); });
}

} // namespace ludora
