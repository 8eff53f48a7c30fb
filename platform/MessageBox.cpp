#include "platform/MessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ludora {
namespace {

constexpr int kTextPixels = 18;
constexpr int kMinTextWidth = 320;
constexpr int kMaxTextWidth = 900;
constexpr int kIconSize = 48;

QStyle::StandardPixmap IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error:
        break;
    }
    return QStyle::SP_MessageBoxCritical;
}

// The widest line as drawn, so that a short text is not wrapped for nothing.
int NaturalWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Room for the last glyph's overhang, which the advance leaves out.
    return widest + metrics.averageCharWidth();
}

// A document for the text at a width, wrapping anywhere only where it must.
std::unique_ptr<QTextDocument> Layout(const QString& text, const QFont& font, int width) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setDocumentMargin(0);
    doc->setPlainText(text);
    doc->setTextWidth(width);
    return doc;
}

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font) : text_(text) {
    setFont(font);
    setAccessibleName(text);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int WrappedText::HeightFor(int width) const {
    return static_cast<int>(std::ceil(Layout(text_, font(), width)->size().height()));
}

int WrappedText::UsedWidth(int width) const {
    return static_cast<int>(std::ceil(Layout(text_, font(), width)->idealWidth()));
}

void WrappedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    auto doc = Layout(text_, font(), width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(0x3a, 0x2a, 0x10));
    doc->documentLayout()->draw(&painter, context);
}

int MessageBox::MaxTextWidth(const QRect& screen) {
    // Wide enough for a sentence on a small screen, narrow enough to read on
    // a large one.
    return std::clamp(screen.width() * 3 / 4 - 2 * kIconSize, kMinTextWidth, kMaxTextWidth);
}

MessageBox::MessageBox(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& text, const QRect& screen)
    : QDialog(owner) {
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(caption);
    // Boxes float above the always-on-top stages.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setStyleSheet(QStringLiteral(
        "#MessageBox, QScrollArea, QScrollArea > QWidget > QWidget { background: #fff8e7; }"
        "QPushButton { font-size: 18px; font-weight: bold; padding: 8px 28px;"
        " border-radius: 12px; background: #ff9f1c; color: white; }"
        "QPushButton:focus { background: #f08000; }"));

    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(IconOf(kind)).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // The font is the text's own (not a style sheet's) so the size worked out
    // here is the size it is drawn at.
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    text_ = new WrappedText(text, font);
    text_->setObjectName(QStringLiteral("messageText"));
    const int width =
        std::clamp(NaturalWidth(QFontMetrics(font), text), kMinTextWidth, MaxTextWidth(screen));
    const int height = text_->HeightFor(width);
    text_->setFixedSize(width, height);

    auto* ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Title, margins, button: what the box needs besides its text.
    const int chrome = 160;
    const int maxTextHeight = std::max(kIconSize, screen.height() - chrome);
    QWidget* body = text_;
    if (height > maxTextHeight) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(text_);
        scroll->setFixedSize(width + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4,
                             maxTextHeight);
        body = scroll;
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(20);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

} // namespace ludora
