// The photo stickers and the doodle on the real program: a profile typed in
// the sticker movie reaches the main menu, and a stroke drawn on the doodle's
// paper is saved as a PNG in the child's drawings.
#include "EndToEndFixture.h"

#include "activities/creative/UDTT.h"
#include "activities/creative/UXsty.h"
#include "activities/creative/Uwsqqs.h"
#include "platform/ProfileFile.h"
#include "shell/UMain.h"

#include <QImage>

namespace ludora::testing {
namespace {

// Counts the pixels of an image that are not (nearly) white.
int InkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) + qGreen(p) + qBlue(p) < 3 * 235;
        }
    }
    return n;
}

TEST_F(EndToEnd, StickersSetTheProfileAndTheDoodleSavesADrawing) {
    TfrmMain* main = program->frmMain;

    // The photo stickers: a name, a built-in portrait, save.
    Press(main, "btnDTT");
    Tfrmdtt* stickers = ShowingWindow<Tfrmdtt>();
    ASSERT_NE(stickers, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(stickers) && !OnScreen(main); }));
    Press(stickers, "nameField");
    QTest::keyClicks(View(stickers), QStringLiteral("Lily"));
    Press(stickers, "ageField");
    QTest::keyClicks(View(stickers), QStringLiteral("6"));
    Press(stickers, "portrait_4");
    Press(stickers, "save");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main) && !stickers->Visible(); }));
    QQuickItem* name =
        FindItem(dynamic_cast<QmlStage*>(main->Flashbg)->MovieRoot(), QStringLiteral("childName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Lily"));
    const ProfileFile ini(fixture.folder + "Data/self/Set.ini");
    EXPECT_EQ(ini.ReadString("UserSet", "User_Name", {}), QStringLiteral("Lily"));
    EXPECT_EQ(ini.ReadString("UserSet", "User_Age", {}), QStringLiteral("6"));
    EXPECT_TRUE(ini.ReadString("UserSet", "User_Picture", {}).endsWith("LookRec/panda.svg"));

    // The creative corner and the doodle: one stroke, saved.
    Press(main, "btnWSQQS");
    Tfrmwsqqs* corner = ShowingWindow<Tfrmwsqqs>();
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner) && !OnScreen(main); }));
    Press(corner, "xsty");
    Tfrmxsty* doodle = ShowingWindow<Tfrmxsty>();
    ASSERT_NE(doodle, nullptr);
    ASSERT_TRUE(WaitFor([&] { return OnScreen(doodle) && !OnScreen(corner); }));
    Settle();
    QQuickItem* canvas =
        FindItem(dynamic_cast<QmlStage*>(doodle->Flashbg)->MovieRoot(), QStringLiteral("canvas"));
    ASSERT_NE(canvas, nullptr);
    QQuickWidget* view = View(doodle);
    auto at = [&](qreal fx, qreal fy) {
        return canvas->mapToScene(QPointF(canvas->width() * fx, canvas->height() * fy)).toPoint();
    };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(0.2, 0.3));
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(view, at(0.2 + 0.05 * i, 0.3 + 0.03 * i));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(0.7, 0.6));
    EXPECT_TRUE(canvas->property("canUndo").toBool());

    Press(doodle, "btnsave");
    ASSERT_TRUE(WaitFor([&] { return !fixture.dialogs.Messages().isEmpty(); }));
    const QString saved = Variable(doodle, "str_saved");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(saved.startsWith(fixture.folder + "Data/self/drawings/")) << saved.toStdString();
    EXPECT_TRUE(fixture.dialogs.Messages().last().text.contains(QDir::toNativeSeparators(saved)));
    const QImage png(saved);
    ASSERT_FALSE(png.isNull());
    // A stroke, not an empty page and not a page full of paint.
    const int inked = InkedPixels(png);
    EXPECT_GT(inked, 500);
    EXPECT_LT(inked, png.width() * png.height() / 4);

    Press(doodle, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(corner); }));
    Press(corner, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(main); }));
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
