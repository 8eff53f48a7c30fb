#pragma once
// The build manifest: for every output it made, the key of everything that
// determined it. An output is rebuilt when its key changes or the file is
// gone, and removed when nothing produces it any more.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace ludora::content {

// A key over the parts; their order matters and no part can run into another.
QString MakeKey(const QList<QByteArray>& parts);

class BuildCache {
public:
    static QString FileName() { return QStringLiteral(".build-cache.json"); }

    // A missing or unreadable manifest is an empty one: everything is rebuilt.
    void Load(const QString& path);
    // Written to a temporary file and renamed, so it is whole or the old one.
    bool Save(const QString& path) const;

    QString Key(const QString& output) const { return entries_.value(output); }
    void Set(const QString& output, const QString& key) { entries_.insert(output, key); }
    void Remove(const QString& output) { entries_.remove(output); }
    const QMap<QString, QString>& Entries() const { return entries_; }

private:
    QMap<QString, QString> entries_; // output path under Data/ -> key
};

} // namespace ludora::content
