#pragma once
// A list set up the way the lesson windows set theirs up, and the input and
// pixel helpers the list tests share. Input goes straight to the widget with
// sendEvent, so no timer ever fires behind a test's back: timers are stepped
// through their handlers.
#include "controls/uIListControl.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace ludora::test {

inline const QColor kDarkGrey(80, 80, 80); // the windows' colour value 5263440

class ListFixture : public ::testing::Test {
protected:
    // 200 x 425: a frame of 1 px leaves a work area 423 px high.
    void SetUp() override {
        list = std::make_unique<TIListBox>();
        list->SetAutoItemHeight(false);
        list->SetGUIStyle(lcgLowered);
        list->SetColor(kDarkGrey);
        QFont f(QStringLiteral("微软雅黑"));
        f.setPixelSize(16);
        f.setStyleStrategy(QFont::NoAntialias); // text pixels in the pen's exact colour
        list->setFont(f);
        list->SetItemHeight(64);
        list->resize(200, 425);
        list->show();
        QObject::connect(list.get(), &TIListControl::Click, [this] { ++clicks; });
        QObject::connect(list.get(), &TIListControl::ItemClick,
                         [this](int i) { itemClicks.push_back(i); });
        QObject::connect(list.get(), &TIListControl::ItemDblClick,
                         [this](int i) { itemDblClicks.push_back(i); });
    }

    void Fill(int n) {
        for (int i = 0; i < n; ++i)
            list->Items().Add(QStringLiteral("第%1课").arg(i + 1));
    }

    void Focus() {
        QApplication::setActiveWindow(list.get());
        list->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(list->hasFocus());
    }

    QPoint RowPoint(int index) const { return list->GetItemRect(index).center(); }

    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, p, list->mapToGlobal(p), button, buttons, mods);
        QApplication::sendEvent(list.get(), &e);
    }
    void Press(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
    }
    void Drag(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Hover(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Release(QPoint p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void Click(QPoint p) {
        Press(p);
        Release(p);
    }
    void DoubleClick(QPoint p) {
        Click(p);
        Mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        Release(p);
    }

    // One notch is 120; negative turns toward the user (forward).
    void Wheel(int delta) {
        const QPointF at(50, 50);
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.get(), &e);
    }

    void Key(int key, bool autoRepeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(list.get(), &e);
    }
    void KeyUp(int key, bool autoRepeat = false) {
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(list.get(), &e);
    }
    void KeyClick(int key) {
        Key(key);
        KeyUp(key);
    }

    QImage Shot() const { return list->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QColor At(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }
    static int CountColour(const QImage& img, const QRect& r, const QColor& c) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += QColor(img.pixel(x, y)) == c ? 1 : 0;
        return n;
    }

    std::unique_ptr<TIListBox> list;
    int clicks = 0;
    std::vector<int> itemClicks;
    std::vector<int> itemDblClicks;
};

} // namespace ludora::test
