// The profile the photo stickers store: splitting the movie's argument,
// cleaning the values, and writing them all together or not at all.
#include "activities/creative/ChildProfile.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ludora {
namespace {

// One row of the split table: a label shown by SCOPED_TRACE, the raw argument, whether
// SplitProfile must return a value, and the three fields expected when it does (left empty for the
// rows that must fail).
struct SplitCase {
    const char* label;
    QString args;
    bool valid;
    QString name, age, love;
};

// The rows pin down the rules. Only the last two `$` separate the fields, so "小$明$5$画画" keeps
// "小$明" as the name. Fewer than two `$` gives no profile at all. Blanks around each field are
// trimmed. A CR LF pair and a tab each become a single blank. Characters outside the BMP come
// through whole.
TEST(ProfileTextTest, SplitsTheStickerArgument) {
    const QString panda = QStringLiteral("🐼");
    const SplitCase cases[] = {
        {"plain", "小明$5$画画", true, "小明", "5", "画画"},
        {"blanks round fields", " 小明 $ 5 $ 画画 ", true, "小明", "5", "画画"},
        {"a $ in the name stays in the name", "小$明$5$画画", true, "小$明", "5", "画画"},
        {"line breaks and tabs become blanks", "小明\r\n红$5\n$画\t画", true, "小明 红", "5",
         "画 画"},
        {"empty fields", "小明$$", true, "小明", "", ""},
        {"emoji and characters outside GBK", panda + "宝$𠀀$🎨", true, panda + "宝", "𠀀", "🎨"},
        {"quotes are kept", "\"小明\"$'5'$画画", true, "\"小明\"", "'5'", "画画"},
        {"two fields", "小明$5", false, {}, {}, {}},
        {"one field", "小明", false, {}, {}, {}},
        {"nothing", "", false, {}, {}, {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<ProfileText> text = SplitProfile(c.args);
        // ASSERT rather than EXPECT: a wrong validity leaves the test function, so the cases after
        // it are not checked in that run.
        ASSERT_EQ(text.has_value(), c.valid);
        if (!text)
            continue;
        EXPECT_EQ(text->name, c.name);
        EXPECT_EQ(text->age, c.age);
        EXPECT_EQ(text->love, c.love);
    }
}

// The input is "a" plus 30 pandas, 61 UTF-16 units. The cut keeps "a" and only whole pandas: if
// kProfileTextMax were 20, it would keep 1 + 19 / 2 = 10 code points in 19 units.
TEST(ProfileTextTest, LongTextIsCutWithoutSplittingACharacter) {
    QString emoji;
    for (int i = 0; i < 30; ++i)
        emoji += QStringLiteral("🐼"); // two UTF-16 units each
    const QString cut = CleanProfileText(QStringLiteral("a") + emoji);
    EXPECT_LE(cut.size(), kProfileTextMax);
    // A cut right after a high surrogate would leave half a panda at the end.
    EXPECT_FALSE(cut.back().isHighSurrogate());
    EXPECT_EQ(cut.toUcs4().size(), 1 + (kProfileTextMax - 1) / 2);
    // Plain ASCII is cut to exactly kProfileTextMax units, so this line also needs kProfileTextMax
    // to be at most 60.
    EXPECT_EQ(CleanProfileText(QString(60, u'x')), QString(kProfileTextMax, u'x'));
}

// Each test gets a fresh temporary folder with a "self" subfolder, and the profile lives at
// self/Set.ini inside it.
class SaveProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("self")));
        path = dir.filePath(QStringLiteral("self/Set.ini"));
    }
    void TearDown() override {
        // Gives the owner back full rights on "self", also after a failed test, so the temporary
        // folder can delete what the read-only test left in it.
        QFile::setPermissions(dir.filePath(QStringLiteral("self")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
    }
    QByteArray Bytes() const {
        QFile file(path);
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
};

// The values hold quotes, '=', ';', brackets and characters outside the BMP, and the portrait path
// holds a blank, '#' and '?'. Each value is read through a second ProfileFile on the same path, so
// it is checked in the file on disk, not only in the object that wrote it.
TEST_F(SaveProfileTest, EveryValueReadsBackAsItWasSaved) {
    const ProfileText texts[] = {
        {"小明", "5", "画画"},
        {"\"小明\"", "'5'", "\"画画'"},
        {"Tom = 1; [x]", "five", "a;b"},
        {"🐼宝", "𠀀", "🎨 画画"},
    };
    for (const ProfileText& text : texts) {
        SCOPED_TRACE(text.name.toStdString());
        ProfileFile ini(path);
        ASSERT_TRUE(SaveProfile(ini, text, QStringLiteral("/pics/me #1?.png")));
        const ProfileFile again(path);
        EXPECT_EQ(again.ReadString("UserSet", "User_Name", {}), text.name);
        EXPECT_EQ(again.ReadString("UserSet", "User_Age", {}), text.age);
        EXPECT_EQ(again.ReadString("UserSet", "User_Love", {}), text.love);
        EXPECT_EQ(again.ReadString("UserSet", "User_Picture", {}), "/pics/me #1?.png");
    }
}

TEST_F(SaveProfileTest, WithoutAPortraitTheStoredOneStays) {
    ProfileFile ini(path);
    ASSERT_TRUE(ini.WriteString("UserSet", "User_Picture", "/pics/old.png"));
    // std::nullopt as the portrait leaves User_Picture as it was, while the text fields are still
    // written.
    ASSERT_TRUE(SaveProfile(ini, {"小红", "6", "唱歌"}, std::nullopt));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Picture", {}), "/pics/old.png");
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", {}), "小红");
}

TEST_F(SaveProfileTest, AReadOnlyFolderKeepsTheWholeOldProfile) {
    ProfileFile ini(path);
    ASSERT_TRUE(SaveProfile(ini, {"小明", "5", "画画"}, QStringLiteral("/a.png")));
    const QByteArray before = Bytes();
    // The folder, not the file, loses its write right. The second save must report failure, and
    // the file must stay byte for byte as the first save left it, with none of the new fields in
    // it.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("self")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(SaveProfile(ini, {"小红", "6", "唱歌"}, QStringLiteral("/b.png")));
    EXPECT_EQ(Bytes(), before);
}

} // namespace
} // namespace ludora
