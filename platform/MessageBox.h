#pragma once
// The program's message box, laid out for its text: lines keep their natural
// width up to a share of the screen, longer ones wrap, and the box grows to
// show every line (a text taller than the screen scrolls inside the box).
#include "platform/Dialogs.h"

#include <QDialog>
#include <QRect>

namespace ludora {

// Text that wraps between words and, where one "word" is wider than the line
// (a long file path), inside it: no line is ever cut off.
class WrappedText final : public QWidget {
public:
    WrappedText(const QString& text, const QFont& font);
    const QString& text() const { return text_; }
    // The height the whole text takes at this width.
    int HeightFor(int width) const;
    // The widest line the text takes at this width (at most the width unless
    // a single glyph is wider).
    int UsedWidth(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class MessageBox final : public QDialog {
    Q_OBJECT
public:
    // screen: the area the box must fit in (the owner's screen, available part).
    MessageBox(QWidget* owner, MessageKind kind, const QString& caption, const QString& text,
               const QRect& screen);

    WrappedText* Text() const { return text_; }

    // The widest a line of text may be on a screen of this width.
    static int MaxTextWidth(const QRect& screen);

private:
    WrappedText* text_;
};

} // namespace ludora
