#pragma once
// Native services for movies, as the QML singleton `Native` of module
// "LudoraNative 1.0". Movies never touch files from JavaScript: they ask here.
// Registered once by whoever runs movies (the program, the tests, the tools),
// before the first movie loads.
#include <QObject>
#include <QString>
#include <QVariantList>

namespace ludora {

class MovieServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString programFolder READ programFolder CONSTANT)
    Q_PROPERTY(double pictureScale READ pictureScale CONSTANT)
public:
    using QObject::QObject;

    QString programFolder() const;
    // Device pixels per movie unit that keep a picture sharp on the largest
    // stage of this screen; vector pictures are drawn at this scale.
    double pictureScale() const;

    // Any path form a window passes ("C|/x/y.png", "/x/y.png", "file:///...",
    // mixed case, '\' separators) to a file URL of the existing file, or ""
    // when there is no such file.
    Q_INVOKABLE QString resolveUrl(const QString& path) const;
    Q_INVOKABLE bool exists(const QString& path) const;

    // The attribute of every `list` entry of a content file (the address a
    // window passes in "strxml"), decoded from Base64 or as stored. [] when the
    // file cannot be read.
    Q_INVOKABLE QStringList readList(const QString& path, const QString& attribute,
                                     bool decode) const;
    // Every entry as an object of the named attributes; those in `decoded` are
    // decoded from Base64.
    Q_INVOKABLE QVariantList readEntries(const QString& path, const QStringList& attributes,
                                         const QStringList& decoded) const;

    // Plays one of the movies' own sounds (Data/Sound/movie/<name>.mp3), cutting
    // off the previous one. Missing sounds are silent.
    Q_INVOKABLE void playSound(const QString& name);
    Q_INVOKABLE void stopSound();
    // Plays a spoken word of the data (Data/Sound/<folder>/<name>.mp3), cutting
    // off the previous sound. A name or folder that would leave its folder
    // plays nothing.
    Q_INVOKABLE void playSpeech(const QString& folder, const QString& name);

    // The local file path behind any path form (no existence check).
    static QString LocalPath(const QString& path);

private:
    quint32 sound_ = 0;
};

void RegisterMovieServices();

} // namespace ludora
