// A program folder whose Data/ cannot carry the program: the parent reads
// what is missing and where it was looked for, and nothing else is shown.
#include "ProgramFixture.h"

#include "platform/stage/MovieEngine.h"
#include "shell/DataCheck.h"
#include "shell/Startup.h"

#include <QDir>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

struct DataCase {
    const char* name;
    QList<QPair<const char*, QByteArray>> files; // under the program folder
    const char* says;
    const char* lookedAt; // relative to the program folder
};

const QByteArray kKit = "module Ludora\n";
const QByteArray kMenu = "import QtQuick\nItem {}\n";

const DataCase kCases[] = {
    {"NoDataFolder", {}, "找不到数据文件夹 Data", "Data"},
    {"NoMovieKit", {{"Data/DLL/DFS.dll", kMenu}}, "缺少画面组件", "Data/qml/Ludora/qmldir"},
    {"NoMenuMovie", {{"Data/qml/Ludora/qmldir", kKit}}, "缺少主菜单文件", "Data/DLL/DFS.dll"},
    {"EmptyMenuMovie",
     {{"Data/qml/Ludora/qmldir", kKit}, {"Data/DLL/DFS.dll", QByteArray()}},
     "主菜单文件是空的",
     "Data/DLL/DFS.dll"},
    {"GarbageMenuMovie",
     {{"Data/qml/Ludora/qmldir", kKit}, {"Data/DLL/DFS.dll", QByteArray("\x00\xff\xfe MZ{{{", 9)}},
     "主菜单文件已损坏",
     "Data/DLL/DFS.dll"},
    // Found under another spelling, still reported where it is.
    {"GarbageMenuInOtherCase",
     {{"data/qml/ludora/QMLDIR", kKit}, {"data/dll/dfs.DLL", "Item { this is not a movie"}},
     "主菜单文件已损坏",
     "data/dll/dfs.DLL"},
};

class DataCheckTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataCheckTest, StartingSaysWhatIsMissingAndWhereAndEnds) {
    const DataCase& c = GetParam();
    ProgramFixture fixture;
    for (const auto& [path, bytes] : c.files)
        fixture.Write(QString::fromUtf8(path), bytes);
    Program& program = fixture.MakeProgram();

    EXPECT_FALSE(StartProgram(program));
    const auto& messages = fixture.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Ludora"));
    const QString& text = messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ludora 无法启动："))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(fixture.folder + c.lookedAt)))
        << text.toStdString();
    // No window was made: nothing is left on screen without a way out.
    EXPECT_TRUE(program.frmMain.isNull());
    EXPECT_TRUE(program.frmsplash.isNull());
    EXPECT_TRUE(fixture.stages.Stages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Folders, DataCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataCheck, TheBuiltDataFolderCarriesTheProgram) {
    const QString folder = QStringLiteral(LUDORA_BUILD_DIR "/");
    ASSERT_TRUE(QFile::exists(folder + "Data/DLL/DFS.dll")) << "the data target has not run";
    MovieEngine::Configure(folder, nullptr);
    EXPECT_EQ(DataProblem(folder), QString());
}

} // namespace
} // namespace ludora::testing
