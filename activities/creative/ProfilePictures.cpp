/*
 * Checks a picture the child chose and copies it into the profile folder, naming the copy by slot
 * and content hash. IsAdoptedPicture recognises such copies later, so callers can tell them apart
 * from any other path before deleting. PictureProblemText turns each outcome into the message the
 * child sees.
 */
#include "activities/creative/ProfilePictures.h"

#include "activities/creative/DrawingFiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace ludora {
namespace {

// Maps a Qt format name to the extension kept; any other format gives an empty string, which
// AdoptPicture treats as not a picture.
QString Extension(const QByteArray& format) {
    if (format == "png")
        return QStringLiteral("png");
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpg");
    if (format == "gif")
        return QStringLiteral("gif");
    return QString();
}

} // namespace

AdoptedPicture AdoptPicture(const QString& chosen, const QString& folder, int slot) {
    const QFileInfo info(chosen);
    if (chosen.isEmpty() || !info.isFile())
        return {PictureProblem::Missing, {}};
    // The size check on the file info avoids reading a huge file. The read below is capped one
    // byte past the limit, so a file that grew in between is still caught.
    if (info.size() > kPictureMaxBytes)
        return {PictureProblem::TooLarge, {}};
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly))
        return {PictureProblem::Missing, {}};
    const QByteArray bytes = file.read(kPictureMaxBytes + 1);
    if (bytes.size() > kPictureMaxBytes)
        return {PictureProblem::TooLarge, {}};

    // Judge what the bytes are, never the name.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QString ext = Extension(reader.format());
    const QSize size = reader.size();
    if (ext.isEmpty() || !size.isValid() || size.isEmpty())
        return {PictureProblem::NotAPicture, {}};
    if (size.width() > kPictureMaxSide || size.height() > kPictureMaxSide)
        return {PictureProblem::TooLarge, {}};
    // Headers can lie: the picture must really decode.
    if (reader.read().isNull())
        return {PictureProblem::NotAPicture, {}};

    if (!PrepareFolderForWriting(folder))
        return {PictureProblem::CannotCopy, {}};
    // The first 12 hex digits of the SHA-1 of the bytes, so the same picture in the same slot
    // always maps to the same name.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
    const QString target =
        QDir(folder).filePath(QStringLiteral("self%1-%2.%3").arg(slot).arg(digest, ext));
    // An existing file with this name and the same size is taken as the same picture and reused
    // without being rewritten.
    if (QFileInfo(target).isFile() && QFileInfo(target).size() == bytes.size())
        return {PictureProblem::None, target};
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return {PictureProblem::CannotCopy, {}};
    return {PictureProblem::None, target};
}

bool IsAdoptedPicture(const QString& path, const QString& folder) {
    // Matches only names AdoptPicture builds for slots 1 to 3, such as "self2-" followed by 12
    // lowercase hex digits and .png, .jpg or .gif. The folder comparison below also rejects a
    // matching name anywhere else.
    static const QRegularExpression name(
        QStringLiteral("^self[1-3]-[0-9a-f]{12}\\.(png|jpg|gif)$"));
    const QFileInfo info(path);
    return name.match(info.fileName()).hasMatch() &&
           QDir(info.absolutePath()) == QDir(QFileInfo(folder).absoluteFilePath());
}

QString PictureProblemText(PictureProblem problem) {
    switch (problem) {
    case PictureProblem::None:
        return QString();
    case PictureProblem::Missing:
        return QStringLiteral("找不到这张图片了，请重新选一张吧！");
    case PictureProblem::TooLarge:
        return QStringLiteral("这张图片太大了，请选一张小一点的吧！");
    case PictureProblem::NotAPicture:
        return QStringLiteral("这个文件不是图片，请选一张 PNG、JPG 或 GIF 图片吧！");
    case PictureProblem::CannotCopy:
        return QStringLiteral("图片没能保存下来，请稍后再试一次。");
    }
    // Reached only for a value outside the named enumerators.
    return QString();
}

} // namespace ludora
