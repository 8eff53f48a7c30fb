// The catalogue of a picture category: backdrop and catalogue, picking an
// entry, leaving without picking, and lists other windows own.
#include "PicturesFixture.h"

#include "content/UMulu.h"
#include "content/Ubg.h"
#include "platform/stage/Stage.h"

#include <QApplication>

namespace ludora::testing {
namespace {

TEST_F(PicturesTest, CatalogueShowsTheCategoryAndPickingSteersTheLearningWindow) {
    WriteCategory(QStringLiteral("认识动物"), Entries(10));
    Start();
    OpenCategory();
    LearnStage().Raise(QStringLiteral("btnmulu"));
    // The QPointer lets the test see the catalogue deleted after a pick.
    QPointer<Tfrmmulu> catalogue = program->frmmulu;
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(program->CatalogueName, QStringLiteral("认识动物"));
    FakeStage* stage = fixture.StageOf(catalogue);
    EXPECT_TRUE(stage->Movie().endsWith(QStringLiteral("Data/systxt/ML.txt")));
    const QString base = QStringLiteral("file:///") + program->ProgramFolderURL;
    EXPECT_EQ(stage->GetVariable("strxml"), base + QStringLiteral("Data/XML/认识动物.xml"));
    EXPECT_EQ(stage->GetVariable("strpath"), base + QStringLiteral("Data/picture/ktrw/"));
    EXPECT_EQ(stage->Frames().last(), qMakePair(QStringLiteral("_root"), 0));
    // 99% of the main window's size.
    EXPECT_EQ(catalogue->Width(), 1920 * 99 / 100);
    EXPECT_EQ(catalogue->Height(), 1080 * 99 / 100);
    EXPECT_TRUE(catalogue->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(catalogue->windowFlags().testFlag(Qt::FramelessWindowHint));
    QPointer<Tfrmbg> backdrop;
    // The backdrop is found by its type among the top-level windows; if there were several, the
    // last one would be kept. It must be visible, disabled, frameless, and cover the whole
    // 1920×1080.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Tfrmbg*>(window))
            backdrop = found;
    }
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_FALSE(backdrop->isEnabled());
    EXPECT_TRUE(backdrop->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(backdrop->geometry(), QRect(0, 0, 1920, 1080));

    // The index is set as text on the catalogue's movie. The Listindex command then steers the
    // learning window to entry 7, and both the catalogue and the backdrop are deleted later.
    stage->MovieSets(QStringLiteral("iListIndex"), QStringLiteral("7"));
    stage->Raise(QStringLiteral("Listindex"));
    EXPECT_EQ(Learn().PictureIndex, 7);
    EXPECT_EQ(LearnStage().GetVariable("txthanyu"), QStringLiteral("长颈鹿"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(catalogue.isNull());
    EXPECT_TRUE(backdrop.isNull());
}

TEST_F(PicturesTest, LeavingTheCatalogueKeepsTheEntry) {
    WriteCategory(QStringLiteral("认识动物"), Entries(5));
    Start();
    OpenCategory();
    LearnStage().Raise(QStringLiteral("btnnext"));
    LearnStage().Raise(QStringLiteral("btnmulu"));
    QPointer<Tfrmmulu> catalogue = program->frmmulu;
    // btnexit closes without a pick, so PictureIndex keeps the 1 that btnnext set.
    fixture.StageOf(catalogue)->Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(Learn().PictureIndex, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(catalogue.isNull());
}

TEST_F(PicturesTest, ACatalogueOwnerThatIsGoneTakesNothing) {
    Start();
    int taken = -1;
    // The owner is a bare QObject registered under a list name with a callback that records the
    // index. Once the owner is deleted, steering returns false and the callback does not run.
    auto* window = new QObject;
    RegisterCatalogueOwner(*program, QStringLiteral("学成语"), window, [&](int index) {
        taken = index;
        return true;
    });
    EXPECT_TRUE(SteerCatalogueOwner(*program, QStringLiteral("学成语"), 2));
    EXPECT_EQ(taken, 2);
    delete window;
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("学成语"), 3));
    EXPECT_EQ(taken, 2);
}

TEST_F(PicturesTest, CataloguePicksOutsideTheListOrOfOtherOwnersChangeNothing) {
    WriteCategory(QStringLiteral("认识动物"), Entries(5));
    Start();
    OpenCategory();
    // With 5 entries, indexes 5 and -1 are out of range, and 学成语 has no owner here, so all three
    // return false and the index stays 0.
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("认识动物"), 5));
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("认识动物"), -1));
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("学成语"), 2));
    EXPECT_EQ(Learn().PictureIndex, 0);
    // Only a list the picture window registered steers it.
    EXPECT_FALSE(SteerCatalogueOwner(*program, QStringLiteral("no such list"), 1));
    // 交通工具 steers the picture window even though 认识动物 is on show, because that window registered
    // this list as well.
    EXPECT_TRUE(SteerCatalogueOwner(*program, QStringLiteral("交通工具"), 3));
    EXPECT_EQ(Learn().PictureIndex, 3);

    LearnStage().Raise(QStringLiteral("btnmulu"));
    FakeStage* stage = fixture.StageOf(program->frmmulu);
    // A value that is not a number leaves PictureIndex at 3.
    stage->MovieSets(QStringLiteral("iListIndex"), QStringLiteral("not a number"));
    stage->Raise(QStringLiteral("Listindex"));
    EXPECT_EQ(Learn().PictureIndex, 3);
}

} // namespace
} // namespace ludora::testing
