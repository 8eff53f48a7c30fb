#pragma once
// Helpers for the content tool's tests: the fixture sources, a throw-away repo
// built from them, and quiet runs of the tool.
#include "tools/content/AudioFile.h"
#include "tools/content/Pipeline.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

namespace ludora::content::testing {

inline QString SourceDir() {
    return QStringLiteral(LUDORA_SOURCE_DIR);
}
inline QString FixtureDir() {
    return SourceDir() + QStringLiteral("/tests/data/fixtures");
}
inline QString GeneratedData() {
    return QStringLiteral(LUDORA_BUILD_DIR) + QStringLiteral("/Data");
}
// A file of the generated Data/, and whether it is there.
inline QString GeneratedFile(const QString& relative) {
    return GeneratedData() + u'/' + relative;
}
inline bool GeneratedFileExists(const QString& relative) {
    return QFileInfo(GeneratedFile(relative)).isFile();
}

// Runs one of the node text checks beside these tests (tests/data/<script>)
// on a repo: its exit code and what it printed.
inline std::pair<int, QString> RunNodeCheck(const QString& script, const QString& repo) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return {-1, QStringLiteral("node is needed for the text checks (scripts/setup.sh)")};
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(node, {SourceDir() + QStringLiteral("/tests/data/") + script, repo});
    if (!check.waitForFinished(100000) || check.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("the text check did not finish")};
    return {check.exitCode(), QString::fromUtf8(check.readAll())};
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The CMU dictionary as word -> pronunciations (ARPAbet, stress digits kept).
inline QHash<QString, QStringList> CmuDictionary() {
    QHash<QString, QStringList> dictionary;
    const QString text = QString::fromUtf8(
        ReadAll(SourceDir() +
                QStringLiteral("/third_party/node_modules/cmu-pronouncing-dictionary/index.js")));
    static const QRegularExpression entry(QStringLiteral("^\\s*\"([^\"]+)\": \"([^\"]+)\",?$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString word = m.captured(1);
        word.remove(QRegularExpression(QStringLiteral("\\(\\d+\\)$")));
        dictionary[word].append(m.captured(2));
    }
    return dictionary;
}

// The sample step across a loop's seam (last sample to first) against the
// largest step near it: a click shows as a jump far above its neighbours.
inline void ExpectSeamless(const Audio& a, float allowance = 1.5f) {
    const size_t n = a.Frames();
    ASSERT_GT(n, 2000u);
    for (int c = 0; c < a.channels; ++c) {
        auto at = [&](size_t i) { return a.samples[(i % n) * a.channels + c]; };
        const float wrap = std::abs(at(0) - at(n - 1));
        float nearby = 0;
        for (size_t i = n - 1000; i < n + 1000; ++i)
            if (i != n)
                nearby = std::max(nearby, std::abs(at(i) - at(i - 1)));
        EXPECT_LE(wrap, allowance * nearby + 1e-4f) << "channel " << c;
    }
}

// Builds repo into data and lists what was built and removed ("built X",
// "removed X"), sorted.
inline QStringList BuildChanges(const QString& repo, const QString& data,
                                BuildReport* report = nullptr, QString* errors = nullptr) {
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const BuildReport r = content::BuildData(repo, data, {2, true}, out, err);
    if (report)
        *report = r;
    if (errors)
        *errors = errText;
    QStringList changes;
    for (const QString& line : outText.split(u'\n'))
        if (line.startsWith(QStringLiteral("built ")) ||
            line.startsWith(QStringLiteral("removed ")))
            changes << line;
    changes.sort();
    return changes;
}

// A repo in a temporary folder: the fixtures under area/, and the one Twemoji
// picture they use under third_party/.
class TempRepo {
public:
    TempRepo() {
        const QDir fixtures(FixtureDir());
        QDirIterator it(FixtureDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target =
                Repo() + QStringLiteral("/area/") + fixtures.relativeFilePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(path, target);
        }
        const QString emoji = QStringLiteral("/third_party/node_modules/@twemoji/svg/1f418.svg");
        QDir().mkpath(QFileInfo(Repo() + emoji).absolutePath());
        QFile::copy(SourceDir() + emoji, Repo() + emoji);
    }

    QString Repo() const { return dir_.path() + QStringLiteral("/repo"); }
    QString Data() const { return dir_.path() + QStringLiteral("/Data"); }
    QString Area(const QString& file) const { return Repo() + QStringLiteral("/area/") + file; }
    QString Out(const QString& file) const { return Data() + u'/' + file; }

    BuildReport Build(QString* errors = nullptr) const {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        const BuildReport report = content::BuildData(Repo(), Data(), {2, false}, out, err);
        if (errors)
            *errors = errText;
        return report;
    }

    // Builds and lists what was built and removed, sorted.
    QStringList Changes(BuildReport* report = nullptr, QString* errors = nullptr) const {
        return BuildChanges(Repo(), Data(), report, errors);
    }

    // Starts from the Data/ of another repo made from the same fixtures.
    void CopyDataFrom(const TempRepo& other) const {
        QDirIterator it(other.Data(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = Data() + u'/' + QDir(other.Data()).relativeFilePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(path, target);
        }
    }

    void Edit(const QString& file, const QString& from, const QString& to) const {
        QString text = QString::fromUtf8(ReadAll(Area(file)));
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
        WriteAll(Area(file), text.toUtf8());
    }

private:
    QTemporaryDir dir_;
};

} // namespace ludora::content::testing
