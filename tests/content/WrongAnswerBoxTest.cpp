// The wrong-answer box: the answer in its label, shown modally through the
// dialogs service, closed by its button; artwork when it is there.
#include "ProgramFixture.h"

#include "content/U_Info.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

TEST(WrongAnswerBox, ShowsTheAnswerModallyAndItsButtonClosesIt) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    Tfrminfo box(program);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("答错啦！"));
    EXPECT_EQ(box.size(), QSize(479, 290));
    EXPECT_EQ(box.lblkey->geometry(), QRect(307, 47, 171, 40));
    EXPECT_EQ(box.Button5->geometry(), QRect(326, 232, 141, 46));
    EXPECT_EQ(box.Button5->text(), QStringLiteral("确定"));

    // The child presses "确定" while the box is up.
    fixture.dialogs.QueueModal([](QDialog& dialog) {
        static_cast<Tfrminfo&>(dialog).Button5->click();
        return dialog.result();
    });
    EXPECT_EQ(box.ShowAnswer(QStringLiteral("长颈鹿")), QDialog::Accepted);
    EXPECT_EQ(box.lblkey->text(), QStringLiteral("长颈鹿"));
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(fixture.dialogs.ModalCalls()[0].dialog, &box);
}

TEST(WrongAnswerBox, ArtworkWhenPresentPlainBoxWhenNot) {
    ProgramFixture fixture;
    Program& program = fixture.MakeProgram();
    {
        Tfrminfo box(program);
        box.Decorate();
        EXPECT_TRUE(box.Image2->pixmap().isNull());
    }
    QFile art(QStringLiteral(LUDORA_SOURCE_DIR "/content/art/info.svg"));
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    fixture.Write(Tfrminfo::ArtworkPath(), art.readAll());
    Tfrminfo box(program);
    // Made at start-up, the box draws nothing until it is first shown.
    EXPECT_TRUE(box.Image2->pixmap().isNull());
    box.Decorate();
    ASSERT_FALSE(box.Image2->pixmap().isNull());
    EXPECT_EQ(box.Image2->pixmap().deviceIndependentSize().toSize(), QSize(479, 290));
}

} // namespace
} // namespace ludora::testing
