// Message boxes: every line of the text is shown whole, on large and small
// screens, under an owner in either screen mode.
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace ludora {
namespace {

const QString kFirstStartNotice =
    QStringLiteral("1、为了孩子更好的成长，我们产品不会有任何广告；\n\n"
                   "2、为给孩子与众不同的体验，我们对细节精益求精；\n\n"
                   "3、没有网络，照样可以完美使用软件的全部功能！\n\n"
                   "我们愿与有责任的父母一起，陪伴孩子成长！");
const QString kEndOfCategory = QStringLiteral("已经是本类最后一项！\n\n"
                                              "您可以通过左下方的［目录］按钮进行浏览！\n\n"
                                              "也可以点击［练习］按钮进入有趣的练习模式！");

struct BoxCase {
    const char* name;
    QString text;
    bool wraps;   // too wide for one line on every screen; otherwise fits on every one
    bool scrolls; // taller than every screen
};

struct ScreenCase {
    const char* name;
    QRect screen;
    bool fullScreenOwner; // windowed: the owner is four fifths of the screen height
};

const BoxCase kTexts[] = {
    {"FirstStartNotice", kFirstStartNotice, false, false},
    {"EndOfCategory", kEndOfCategory, false, false},
    {"ShortText", QStringLiteral("已经是本类第一项！"), false, false},
    {"LongChineseLine",
     QString(QStringLiteral("小朋友们一起来学习认识身边的各种东西吧！")).repeated(6), true, false},
    {"LongPathWithoutSpaces",
     QStringLiteral("无法写入设置文件：\n/home/") +
         QString(QStringLiteral("folder_")).repeated(40) + QStringLiteral("/Data/self/Set.ini"),
     true, false},
    {"TallerThanTheScreen", QString(QStringLiteral("一行文字\n")).repeated(80), false, true},
};

const ScreenCase kScreens[] = {
    {"Large_FullScreen", QRect(0, 0, 1280, 800), true},
    {"Large_Windowed", QRect(0, 0, 1280, 800), false},
    {"Small_FullScreen", QRect(0, 0, 800, 600), true},
    {"Small_Windowed", QRect(0, 0, 800, 600), false},
};

class MessageBoxSizeTest : public ::testing::TestWithParam<std::tuple<BoxCase, ScreenCase>> {};

TEST_P(MessageBoxSizeTest, ShowsTheWholeTextAndFitsTheScreen) {
    const auto& [text, screen] = GetParam();
    QWidget owner;
    const int ownerHeight =
        screen.fullScreenOwner ? screen.screen.height() : screen.screen.height() * 4 / 5;
    owner.setGeometry(screen.screen.x(), screen.screen.y(), ownerHeight * 768 / 480, ownerHeight);
    MessageBox box(&owner, MessageKind::Information, QStringLiteral("[ 看图认物 ] 学习说明！"),
                   text.text, screen.screen);
    box.layout()->activate();
    const QSize size = box.sizeHint();

    const WrappedText& shown = *box.Text();
    EXPECT_EQ(shown.text(), text.text);
    // Nothing is cut on the right, nothing at the bottom.
    EXPECT_LE(shown.UsedWidth(shown.width()), shown.width());
    EXPECT_GE(shown.height(), shown.HeightFor(shown.width()));
    // The box itself fits the screen, with room for the window frame.
    EXPECT_LE(size.width(), screen.screen.width());
    EXPECT_LE(size.height(), screen.screen.height());

    const int oneLineHeight = shown.HeightFor(100000);
    if (text.wraps) {
        EXPECT_GT(shown.HeightFor(shown.width()), oneLineHeight);
    } else if (screen.screen.height() > oneLineHeight + 200) {
        // A text that fits is sized to it, not wrapped.
        EXPECT_EQ(shown.height(), oneLineHeight);
    }
    // A text taller than the screen scrolls inside the box.
    EXPECT_EQ(box.findChild<QScrollArea*>() != nullptr, text.scrolls);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageBoxSizeTest,
                         ::testing::Combine(::testing::ValuesIn(kTexts),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(MessageBoxTest, OkButtonClosesTheBoxAccepted) {
    MessageBox box(nullptr, MessageKind::Warning, QStringLiteral("Ludora___提示！"),
                   QStringLiteral("当前已经是最后一个！"), QRect(0, 0, 1280, 800));
    auto* ok = box.findChild<QWidget*>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    box.show();
    QMetaObject::invokeMethod(ok, "click");
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Ludora___提示！"));
}

} // namespace
} // namespace ludora
