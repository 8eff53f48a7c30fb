// The photo stickers on a program of doubles: the profile saved from the movie
// reaches the settings file and the main menu at once, portraits are taken only
// from the built-in set or the child's own pictures, and own pictures are
// checked and copied into the program's folder for them.
#include "ProgramFixture.h"

#include "activities/creative/ProfilePictures.h"
#include "activities/creative/UDTT.h"
#include "platform/ProfileFile.h"
#include "shell/UMain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// A solid-colour picture encoded as PNG bytes, used to write files the child might pick.
QByteArray Png(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PhotoStickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before MakeProgram: one built-in portrait and a Set.ini with an old name and
        // picture, which the first test sees handed to the movie.
        fixture.Write(QStringLiteral("Data/picture/LookRec/panda.svg"), "<svg/>");
        fixture.Write(QStringLiteral("Data/self/Set.ini"),
                      "[UserSet]\r\nUser_Name=Oldname\r\nUser_Picture=/old/me.png\r\n");
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->areas.CreateLastingWindows(86, *program);
        // The stickers window is found by scanning the stages for one owned by a Tfrmdtt.
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmdtt*>(s->Owner()))
                dtt = w;
        }
        ASSERT_NE(dtt, nullptr);
        program->frmMain->Show();
    }
    FakeStage& Stage(const QWidget* w) { return *fixture.StageOf(w); }
    FakeStage& Menu() { return Stage(program->frmMain); }
    // The window shows only after btnDTT is raised and the menu's timer tick is called directly.
    void OpenStickers() {
        Menu().Raise(QStringLiteral("btnDTT"));
        program->frmMain->tim_formTimer();
    }
    // Reads Set.ini from disk on every call, so tests see what was really written rather than the
    // program's fields.
    QString Key(const char* key) const {
        return ProfileFile(fixture.folder + "Data/self/Set.ini").ReadString("UserSet", key, {});
    }
    QString ProfileFolder() const { return fixture.folder + "Data/self/"; }
    // A picture file the child might pick, outside the program's folders.
    QString Outside(const QString& name, const QByteArray& bytes) const {
        fixture.Write("elsewhere/" + name, bytes);
        return fixture.folder + "elsewhere/" + name;
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmdtt* dtt = nullptr;
};

TEST_F(PhotoStickerTest, ShowingHandsTheStoredProfileToTheMovie) {
    OpenStickers();
    ASSERT_TRUE(dtt->Visible());
    const FakeStage& stage = Stage(dtt);
    EXPECT_TRUE(stage.Movie().endsWith(QStringLiteral("Data/systxt/DTT.res")));
    // strpath is the built-in portrait folder as a file URL. bNormal is "false" and the root
    // starts at frame 0.
    EXPECT_EQ(stage.Variables().value("strpath"),
              "file:///" + program->ProgramFolderURL + "Data/picture/LookRec/");
    EXPECT_EQ(stage.Variables().value("str_name"), QStringLiteral("Oldname"));
    EXPECT_EQ(stage.Variables().value("str_selfimg"), QStringLiteral("/old/me.png"));
    EXPECT_EQ(stage.Variables().value("bNormal"), QStringLiteral("false"));
    ASSERT_FALSE(stage.Frames().isEmpty());
    EXPECT_EQ(stage.Frames().last(), qMakePair(QStringLiteral("_root"), 0));
    EXPECT_LT(program->frmMain->Left(), 0);
}

TEST_F(PhotoStickerTest, SavingStoresTheProfileAndTheMenuShowsItAtOnce) {
    OpenStickers();
    // myself picks the built-in portrait by file name. btnsave's argument holds name, age and
    // hobby joined by $.
    Stage(dtt).Raise(QStringLiteral("myself"), QStringLiteral("panda.svg"));
    Stage(dtt).Raise(QStringLiteral("btnsave"), QStringLiteral("小明$5$画画"));

    EXPECT_EQ(Key("User_Name"), QStringLiteral("小明"));
    EXPECT_EQ(Key("User_Age"), QStringLiteral("5"));
    EXPECT_EQ(Key("User_Love"), QStringLiteral("画画"));
    const QString panda = program->ProgramFolderURL + "Data/picture/LookRec/panda.svg";
    // A built-in portrait is stored as the program folder URL plus its LookRec path, in the file
    // and in UserPicture alike.
    EXPECT_EQ(Key("User_Picture"), panda);
    EXPECT_EQ(program->UserName, QStringLiteral("小明"));
    EXPECT_EQ(program->UserPicture, panda);

    const FakeStage& menu = Menu();
    EXPECT_EQ(menu.Variables().value("str_name"), QStringLiteral("小明"));
    EXPECT_EQ(menu.Variables().value("str_age"), QStringLiteral("5"));
    EXPECT_EQ(menu.Variables().value("str_love"), QStringLiteral("画画"));
    EXPECT_EQ(menu.Variables().value("str_selfimg"), panda);
    // The menu gets the new profile at once and moves to frame 1, while the stickers window closes
    // and the menu comes back on screen.
    EXPECT_EQ(menu.Frames().last(), qMakePair(QStringLiteral("_root"), 1));
    EXPECT_FALSE(dtt->Visible());
    EXPECT_GE(program->frmMain->Left(), 0);
}

TEST_F(PhotoStickerTest, PortraitsComeOnlyFromTheSetOrTheChildsOwnPictures) {
    // Setting UserPictureSelf2 makes "/kept/self2.png" one of the child's own pictures for the
    // cases below.
    program->UserPictureSelf2 = QStringLiteral("/kept/self2.png");
    struct Case {
        const char* label;
        QString args;
        QString stored; // empty: the old portrait stays
    };
    // Only panda.svg from the set or the child's own picture is kept. An unknown name, a path
    // leaving the folder with "..", any other absolute file and an empty pick all leave the old
    // portrait.
    const Case cases[] = {
        {"built-in", "panda.svg", program->ProgramFolderURL + "Data/picture/LookRec/panda.svg"},
        {"own picture", "/kept/self2.png", "/kept/self2.png"},
        {"not in the set", "tiger.svg", {}},
        {"leaves the folder", "../self/Set.ini", {}},
        {"any file", "/etc/passwd", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenStickers();
        Stage(dtt).Raise(QStringLiteral("myself"), c.args);
        Stage(dtt).Raise(QStringLiteral("btnsave"), QStringLiteral("小明$5$画画"));
        EXPECT_EQ(Key("User_Picture"),
                  c.stored.isEmpty() ? QStringLiteral("/old/me.png") : c.stored);
        // The file and UserPicture are reset after each case, so every case starts from the old
        // portrait.
        ProfileFile(fixture.folder + "Data/self/Set.ini")
            .WriteString("UserSet", "User_Picture", "/old/me.png");
        program->UserPicture = QStringLiteral("/old/me.png");
    }
}

TEST_F(PhotoStickerTest, APortraitPickedBeforeTheLastShowingIsForgotten) {
    OpenStickers();
    Stage(dtt).Raise(QStringLiteral("myself"), QStringLiteral("panda.svg"));
    // Leaving and reopening drops the earlier pick, so saving stores the old portrait.
    Stage(dtt).Raise(QStringLiteral("btnexit"));
    OpenStickers();
    Stage(dtt).Raise(QStringLiteral("btnsave"), QStringLiteral("小明$5$画画"));
    EXPECT_EQ(Key("User_Picture"), QStringLiteral("/old/me.png"));
}

TEST_F(PhotoStickerTest, ShortArgumentWritesNothingAndStillCloses) {
    OpenStickers();
    const QByteArray before = fixture.Read("Data/self/Set.ini");
    Stage(dtt).Raise(QStringLiteral("myself"), QStringLiteral("panda.svg"));
    // With only two fields the settings file stays byte for byte the same and the name stays
    // unchanged, yet the window still closes and the menu returns.
    Stage(dtt).Raise(QStringLiteral("btnsave"), QStringLiteral("小明$5"));
    EXPECT_EQ(fixture.Read("Data/self/Set.ini"), before);
    EXPECT_EQ(program->UserName, QStringLiteral("Oldname"));
    EXPECT_FALSE(dtt->Visible());
    EXPECT_GE(program->frmMain->Left(), 0);
}

TEST_F(PhotoStickerTest, ReadOnlySettingsLeaveTheFileWholeAndTheMenuUpdated) {
    OpenStickers();
    const QByteArray before = fixture.Read("Data/self/Set.ini");
    const QString self = fixture.folder + "Data/self";
    // The self folder becomes read-only while the save runs; write permission is restored before
    // any expectation can return early.
    ASSERT_TRUE(QFile::setPermissions(self, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Stage(dtt).Raise(QStringLiteral("btnsave"), QStringLiteral("小明$5$画画"));
    QFile::setPermissions(self,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fixture.Read("Data/self/Set.ini"), before);
    // Even though the file could not be written, the menu still shows the new name.
    EXPECT_EQ(Menu().Variables().value("str_name"), QStringLiteral("小明"));
}

TEST_F(PhotoStickerTest, ShortNameBoxAndUnknownCommands) {
    OpenStickers();
    // btnsavenamenone shows the single box, owned by the stickers window. BTNSAVE in capitals is
    // not a command, so nothing is saved and the window stays.
    Stage(dtt).Raise(QStringLiteral("btnsavenamenone"));
    Stage(dtt).Raise(QStringLiteral("BTNSAVE"), QStringLiteral("x$y$z"));
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("大头贴说明！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].text, QStringLiteral("宝宝的姓名，至少要2个字噢！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].owner, dtt);
    EXPECT_TRUE(dtt->Visible());
    EXPECT_EQ(Key("User_Name"), QStringLiteral("Oldname"));
}

TEST_F(PhotoStickerTest, AnOwnPictureIsCopiedIntoTheProgramsFolder) {
    OpenStickers();
    // The name holds '#', "%20" and '?', so the test can check that none of these characters reach
    // the stored copy's path.
    const QString chosen = Outside(QStringLiteral("me #1 %20?.png"), Png(40, 30, Qt::red));
    // The next picker request returns this path.
    fixture.dialogs.QueuePicture(chosen);
    Stage(dtt).Raise(QStringLiteral("btnself2"));

    // One picker request is made with kTitle. The stored copy lives in the profile folder and
    // reaches the program, strb, str_tran "2" and frame film_zdy1.
    ASSERT_EQ(fixture.dialogs.PictureRequests().size(), 1);
    EXPECT_EQ(fixture.dialogs.PictureRequests()[0].title, Tfrmdtt::kTitle);
    const QString stored = Key("User_Picture_self2");
    EXPECT_TRUE(IsAdoptedPicture(stored, ProfileFolder())) << stored.toStdString();
    EXPECT_FALSE(stored.contains(u'#') || stored.contains(u'%') || stored.contains(u'?'));
    EXPECT_EQ(program->UserPictureSelf2, stored);
    EXPECT_EQ(Stage(dtt).Variables().value("strb"), stored);
    EXPECT_EQ(Stage(dtt).Variables().value("str_tran"), QStringLiteral("2"));
    EXPECT_EQ(Stage(dtt).Frames().last(), qMakePair(QStringLiteral("film_zdy1"), 0));

    // The original may go: the copy stays.
    QFile::remove(chosen);
    EXPECT_EQ(QImage(stored).size(), QSize(40, 30));

    // A new picture for the same place replaces the copy.
    fixture.dialogs.QueuePicture(Outside(QStringLiteral("b.png"), Png(10, 10, Qt::blue)));
    Stage(dtt).Raise(QStringLiteral("btnself2"));
    const QString replaced = Key("User_Picture_self2");
    EXPECT_NE(replaced, stored);
    EXPECT_TRUE(QFileInfo::exists(replaced));
    EXPECT_FALSE(QFileInfo::exists(stored));
}

TEST_F(PhotoStickerTest, PicturesThatCannotBeTakenChangeNothing) {
    OpenStickers();
    struct Case {
        const char* label;
        QString chosen;
        PictureProblem problem;
    };
    // The cases are: text named .png, a path that does not exist, a folder, a PNG cut to 60 bytes,
    // and a PNG one pixel wider than kPictureMaxSide.
    const Case cases[] = {
        {"text named .png", Outside("note.png", "hello, not a picture"),
         PictureProblem::NotAPicture},
        {"gone", fixture.folder + "elsewhere/nothing.png", PictureProblem::Missing},
        {"a folder", fixture.folder + "Data", PictureProblem::Missing},
        {"broken png", Outside("cut.png", Png(50, 50, Qt::green).left(60)),
         PictureProblem::NotAPicture},
        {"huge", Outside("huge.png", Png(kPictureMaxSide + 1, 1, Qt::white)),
         PictureProblem::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case must give exactly one box with its problem's text, leave Set.ini,
        // UserPictureSelf1 and str_tran untouched.
        fixture.dialogs.ClearRecords();
        const QByteArray before = fixture.Read("Data/self/Set.ini");
        fixture.dialogs.QueuePicture(c.chosen);
        Stage(dtt).Raise(QStringLiteral("btnself1"));
        ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
        EXPECT_EQ(fixture.dialogs.Messages()[0].text, PictureProblemText(c.problem));
        EXPECT_EQ(fixture.Read("Data/self/Set.ini"), before);
        EXPECT_TRUE(program->UserPictureSelf1.isEmpty());
        EXPECT_FALSE(Stage(dtt).Variables().contains("str_tran"));
    }
    // After all the refused pictures, no copy is left behind in the profile folder.
    EXPECT_EQ(QDir(ProfileFolder()).entryList(QDir::Files), QStringList{"Set.ini"});
}

TEST_F(PhotoStickerTest, CancellingThePickerChangesNothing) {
    OpenStickers();
    const QByteArray before = fixture.Read("Data/self/Set.ini");
    // No picture is queued, so the picker returns none. The stage's records are cleared first, so
    // an empty History shows the refusal sent nothing to the movie.
    Stage(dtt).ClearRecords();
    Stage(dtt).Raise(QStringLiteral("btnself3"));
    EXPECT_EQ(fixture.dialogs.PictureRequests().size(), 1);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
    EXPECT_EQ(fixture.Read("Data/self/Set.ini"), before);
    EXPECT_TRUE(Stage(dtt).History().isEmpty());
}

} // namespace
} // namespace ludora::testing
