// The Chinese texts of every table against independent sources (pinyin-pro,
// the chinese-poetry collection, hanzi-writer-data), by the node script
// beside this file; it names every problem with its table line.
#include "ToolTestSupport.h"

#include <QProcess>
#include <QStandardPaths>

namespace ludora::content {
namespace {

using testing::SourceDir;

TEST(ChineseTexts, AgreeWithThePinyinLibraryThePoemCollectionAndTheStrokeData) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node is needed for the text check (scripts/setup.sh)";
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(node,
                {SourceDir() + QStringLiteral("/tests/data/check_chinese_texts.js"), SourceDir()});
    ASSERT_TRUE(check.waitForFinished(100000)) << "the text check did not finish";
    const QString output = QString::fromUtf8(check.readAll());
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral(": 0 problems"))) << output.toStdString();
}

} // namespace
} // namespace ludora::content
