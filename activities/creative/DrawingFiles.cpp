/*
 * Checks a Base64 PNG from the doodle movie and stores it as a new file in the drawings folder.
 * PrepareFolderForWriting is shared with the profile picture code.
 */
#include "activities/creative/DrawingFiles.h"

#include "platform/UserFolders.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace ludora {

bool PrepareFolderForWriting(const QString& folder) {
    return MakeUserFolder(folder) && (QFileInfo(folder).permissions() & QFileDevice::WriteOwner);
}

SavedDrawing SaveDrawing(const QString& base64, const QString& folder, const QDateTime& when) {
    // AbortOnBase64DecodingErrors makes any non-Base64 character fail the decode instead of being
    // skipped, so a damaged string is refused.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    const QByteArray& bytes = decoded.decoded;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    // The header size is checked before read(), so an oversized picture is refused without
    // decoding its pixels.
    if (!reader.canRead() || !size.isValid() || size.isEmpty() || size.width() > kDrawingMaxSide ||
        size.height() > kDrawingMaxSide || reader.read().isNull())
        return {};

    if (!PrepareFolderForWriting(folder))
        return {};
    const QDir dir(folder);
    const QString stem = QStringLiteral("涂鸦-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = dir.filePath(stem + QStringLiteral(".png"));
    // Example: when stem.png and stem-2.png already exist, the loop moves on to stem-3.png and
    // uses it.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1.png").arg(n));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that only commit() puts in place, so a failed write
    // leaves no partial drawing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {};
    return {true, path};
}

} // namespace ludora
