// The doodle window on a program of doubles: the corner opens it and gets the
// screen back, and a drawing the movie hands over is saved as a PNG in the
// child's drawings, or, when it cannot be, the child is told so calmly.
#include "ProgramFixture.h"

#include "activities/creative/DrawingFiles.h"
#include "activities/creative/UXsty.h"
#include "activities/creative/Uwsqqs.h"
#include "shell/UMain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Saves the image into memory in the given format and returns it as base64 text, the form in which
// these tests hand a drawing to btnsave and SaveDrawing.
QString Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64());
}

// A white picture with one red pixel at (1,1), so a file read back can be checked for that exact
// pixel.
QImage Picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(1, 1, qRgb(200, 0, 0));
    return image;
}

// Before each test, SetUp builds the program with the main menu and the lasting windows for 86. It
// finds the corner among the stages and opens it through the menu's btnWSQQS and a timer tick.
class DoodleTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->areas.CreateLastingWindows(86, *program);
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmwsqqs*>(s->Owner()))
                corner = w;
        }
        ASSERT_NE(corner, nullptr);
        program->frmMain->Show();
        Stage(program->frmMain).Raise(QStringLiteral("btnWSQQS"));
        program->frmMain->tim_formTimer();
    }
    FakeStage& Stage(const QWidget* w) { return *fixture.StageOf(w); }
    // Returns the first stage owner that is a Tfrmxsty and not Closing, or nullptr if there is
    // none. This keeps a doodle already on its way out from being taken for a fresh one.
    Tfrmxsty* Doodle() {
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmxsty*>(s->Owner()); w && !w->Closing())
                return w;
        }
        return nullptr;
    }
    // Opening needs both the xsty command and the corner's timer tick. The result of Doodle() is
    // dereferenced directly, so callers rely on these two steps having produced a window.
    Tfrmxsty& OpenDoodle() {
        Stage(corner).Raise(QStringLiteral("xsty"));
        corner->tim_formTimer();
        return *Doodle();
    }
    // The drawings folder sits under the fixture's folder, so each test writes into its own tree.
    QString Drawings() const { return fixture.folder + "Data/self/drawings/"; }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmwsqqs* corner = nullptr;
};

TEST_F(DoodleTest, TheCornerOpensAFreshDoodleAndGetsTheScreenBack) {
    const int cornerLeft = corner->Left();
    Tfrmxsty& doodle = OpenDoodle();
    EXPECT_TRUE(doodle.Visible());
    EXPECT_TRUE(Stage(&doodle).Movie().endsWith(QStringLiteral("Data/DLL/XSTY.dll")));
    EXPECT_LT(corner->Left(), 0);
    // btnExit with a capital E does not close the doodle; only btnexit does.
    Stage(&doodle).Raise(QStringLiteral("btnExit"));
    EXPECT_TRUE(doodle.Visible());
    Stage(&doodle).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(corner->Left(), cornerLeft);
    // Runs the pending deferred deletes, so the closed doodle is really gone before Doodle() is
    // checked for nullptr and a second one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Doodle(), nullptr);
    EXPECT_NE(&OpenDoodle(), nullptr);
}

TEST_F(DoodleTest, ADrawingIsSavedAsAPngAndTheChildIsToldWhere) {
    Tfrmxsty& doodle = OpenDoodle();
    const QString png = Encoded(Picture(64, 48), "PNG");
    // The same picture is saved twice, and both copies must survive, so two saves must not share
    // one file name.
    Stage(&doodle).Raise(QStringLiteral("btnsave"), png);
    Stage(&doodle).Raise(QStringLiteral("btnsave"), png);

    const QStringList files = QDir(Drawings()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        EXPECT_TRUE(name.startsWith(QStringLiteral("涂鸦-")) && name.endsWith(".png"));
        EXPECT_EQ(QImage(Drawings() + name).pixel(1, 1), qRgb(200, 0, 0));
    }
    // str_saved holds the path of the last save. Only the second of the two messages is checked
    // against it, with the path shown in native separators.
    const QString saved = Stage(&doodle).Variables().value("str_saved");
    EXPECT_TRUE(files.contains(QFileInfo(saved).fileName()));
    ASSERT_EQ(fixture.dialogs.Messages().size(), 2);
    EXPECT_EQ(fixture.dialogs.Messages()[1].caption, Tfrmxsty::kCaption);
    EXPECT_TRUE(fixture.dialogs.Messages()[1].text.contains(QDir::toNativeSeparators(saved)));
    EXPECT_EQ(fixture.dialogs.Messages()[1].owner, &doodle);
}

TEST_F(DoodleTest, WhatIsNoDrawingIsNotSaved) {
    Tfrmxsty& doodle = OpenDoodle();
    // The cases are: empty text, text that is not base64, base64 of plain text, a JPEG, a PNG one
    // pixel wider than kDrawingMaxSide, and a PNG cut to its first 80 base64 characters.
    const QString cases[] = {
        QString(),
        QStringLiteral("not base64 at all!"),
        QString::fromLatin1(QByteArray("just some text").toBase64()),
        Encoded(Picture(20, 20), "JPEG"),
        Encoded(Picture(kDrawingMaxSide + 1, 2), "PNG"),
        Encoded(Picture(20, 20), "PNG").left(80),
    };
    for (const QString& args : cases) {
        SCOPED_TRACE(args.left(40).toStdString());
        // Records are cleared in every pass, so the single expected message belongs to the current
        // case.
        fixture.dialogs.ClearRecords();
        EXPECT_FALSE(doodle.SaveDrawing(args));
        ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
        EXPECT_EQ(fixture.dialogs.Messages()[0].text,
                  QStringLiteral("这幅画没能保存下来，请稍后再试一次。"));
    }
    EXPECT_TRUE(QDir(Drawings()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(doodle.Visible());
}

TEST_F(DoodleTest, AFolderThatCannotBeWrittenIsSaidCalmly) {
    Tfrmxsty& doodle = OpenDoodle();
    QDir().mkpath(Drawings());
    // Owner read and execute only, so the folder exists but no file can be created in it.
    ASSERT_TRUE(QFile::setPermissions(Drawings(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool saved = doodle.SaveDrawing(Encoded(Picture(8, 8), "PNG"));
    // Write permission is restored before any expectation runs, so a failing ASSERT cannot return
    // early and leave the folder unwritable.
    QFile::setPermissions(Drawings(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(QDir(Drawings()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
}

} // namespace
} // namespace ludora::testing
