/*
 * Carries out the file and sound requests that movies make through the Native singleton. Each path
 * a movie passes goes through LocalPath and ResolveAbsolute before a file is touched. resolveUrl
 * and exists count only existing regular files, and readList and readEntries give an empty result
 * when the content file cannot be read. The three sound methods share one channel handle, sound_,
 * so a new sound replaces the previous one and stopSound stops whichever is playing.
 */
#include "content/MovieServices.h"

#include "content/PaintCanvas.h"
#include "content/UReadXML.h"
#include "platform/DataPaths.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/MovieEngine.h"
#include "shell/USound.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

namespace ludora {

QString MovieServices::programFolder() const {
    return MovieEngine::ProgramFolder();
}

double MovieServices::pictureScale() const {
    return MovieEngine::PictureScale();
}

QString MovieServices::LocalPath(const QString& path) {
    QString p = path.trimmed();
    if (p.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        p = p.mid(5);
        // "file:///C|/x", "file:////home/x", "file:///home/x": keep one leading '/'.
        while (p.startsWith(QLatin1String("//")))
            p = p.mid(1);
        // Percent decoding happens only for "file:" forms, so a plain path keeps a literal '%'.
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

QString MovieServices::resolveUrl(const QString& path) const {
    // A blank path gives "" at once, and a folder gives "" too, because only a regular file passes
    // isFile.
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
    // A missing or malformed file throws ContentFileError inside the readers, and this turns it
    // into an empty list.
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
    QList<QStringList> columns;
    for (const QString& name : attributes)
        columns.append(ListAttributeOf(doc, QStringLiteral("list"), name, decoded.contains(name)));
    // The number of rows comes from the first attribute's column; with no attributes there are no
    // entries.
    const qsizetype count = columns.isEmpty() ? 0 : columns.first().size();
    QVariantList entries;
    for (qsizetype row = 0; row < count; ++row) {
        QVariantMap entry;
        for (qsizetype i = 0; i < attributes.size(); ++i)
            entry.insert(attributes[i], columns[i][row]);
        entries.append(entry);
    }
    return entries;
}

void MovieServices::playSound(const QString& name) {
    // Without an audio library nothing plays. A name such as "ding" plays
    // Data/Sound/movie/ding.mp3 under the program folder, through the same channel as every other
    // sound here.
    if (AudioLibrary* audio = MovieEngine::Audio())
        Sounds::Replace(
            *audio, sound_,
            ResolvePath(MovieEngine::ProgramFolder(),
                        QStringLiteral("Data/Sound/movie/") + name + QStringLiteral(".mp3")));
}

void MovieServices::playSpeech(const QString& folder, const QString& name) {
    // A part is refused when it is blank or holds '/', '\' or "..": folder "pinyin" and name "a1"
    // play Data/Sound/pinyin/a1.mp3, but name "../x" plays nothing.
    auto plain = [](const QString& part) {
        return !part.trimmed().isEmpty() && !part.contains(u'/') && !part.contains(u'\\') &&
               !part.contains(QLatin1String(".."));
    };
    if (!plain(folder) || !plain(name))
        return;
    if (AudioLibrary* audio = MovieEngine::Audio())
        Sounds::Replace(*audio, sound_,
                        ResolvePath(MovieEngine::ProgramFolder(), QStringLiteral("Data/Sound/") +
                                                                      folder + u'/' + name +
                                                                      QStringLiteral(".mp3")));
}

void MovieServices::stopSound() {
    if (AudioLibrary* audio = MovieEngine::Audio())
        audio->ChannelStop(sound_);
}

void RegisterMovieServices() {
    // The callback builds a fresh MovieServices for each QML engine that asks for the singleton,
    // and that engine owns it.
    qmlRegisterSingletonType<MovieServices>(
        "LudoraNative", 1, 0, "Native",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new MovieServices(); });
    qmlRegisterType<PaintCanvas>("LudoraNative", 1, 0, "PaintCanvas");
}

} // namespace ludora
