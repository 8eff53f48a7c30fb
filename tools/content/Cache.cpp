/*
 * Builds content keys, and reads and writes the build manifest as indented JSON holding "format":
 * 1 and an "outputs" object that maps each output path to its key. Load drops every entry it
 * cannot vouch for, so a damaged file only costs rebuilds. Save replaces the file in one commit.
 */
#include "tools/content/Cache.h"
#include "tools/content/ContentTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace ludora::content {

// The key is the SHA-256 of all parts, each preceded by its byte length and a colon, returned as
// 64 lowercase hex characters. An empty part still adds "0:", so it changes the key.
QString MakeKey(const QList<QByteArray>& parts) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& part : parts) {
        // Length-prefixed, so "ab"+"c" and "a"+"bc" differ.
        hash.addData(QByteArray::number(part.size()) + ':');
        hash.addData(part);
    }
    return QString::fromLatin1(hash.result().toHex());
}

void BuildCache::Load(const QString& path) {
    entries_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file that is not JSON, or that lacks an "outputs" object, yields an empty object, so
    // loading ends with no entries. The "format" value is not checked.
    const QJsonObject outputs = QJsonDocument::fromJson(file.readAll())
                                    .object()
                                    .value(QStringLiteral("outputs"))
                                    .toObject();
    for (auto it = outputs.begin(); it != outputs.end(); ++it)
        // Entries name files to remove one day: never anything outside Data/.
        if (it.value().isString() && IsSafeRelativePath(it.key()))
            entries_.insert(it.key(), it.value().toString());
}

bool BuildCache::Save(const QString& path) const {
    QJsonObject outputs;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        outputs.insert(it.key(), it.value());
    QJsonObject root;
    root.insert(QStringLiteral("format"), 1);
    root.insert(QStringLiteral("outputs"), outputs);
    // QSaveFile writes beside the target and only commit() replaces it, so returning before commit
    // leaves the old manifest in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace ludora::content
