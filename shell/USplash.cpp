#include "shell/USplash.h"

#include "platform/ProfileFile.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>

namespace ludora {
namespace {

constexpr int kBarHeight = 23;

// The bar repaints between the start-up steps, before anything else may run:
// drawn flat, not through a style sheet, it costs next to nothing.
class SplashBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    // The value the bar last showed on screen.
    int painted = -1;

protected:
    void paintEvent(QPaintEvent*) override {
        painted = value();
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x1b, 0x1b, 0x2f));
        const int span = maximum() - minimum();
        if (span <= 0)
            return;
        const int filled =
            static_cast<int>(static_cast<qint64>(width()) * (value() - minimum()) / span);
        if (filled <= 0)
            return;
        QLinearGradient colours(0, 0, filled, 0);
        colours.setColorAt(0, QColor(0xff, 0x9f, 0x1c));
        colours.setColorAt(0.5, QColor(0xff, 0xd2, 0x3f));
        colours.setColorAt(1, QColor(0x06, 0xd6, 0xa0));
        painter.fillRect(QRect(0, 0, filled, height()), colours);
    }
};

} // namespace

const QString Tfrmsplash::kMovie = QStringLiteral("Data/systxt/ST.txt");

Tfrmsplash::Tfrmsplash(Program& program_)
    : StageForm(program_, QStringLiteral("欢迎使用【Ludora】"), QSize(768, 480),
                CloseAction::Hide) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Flashbg->SetBackgroundColor(Qt::black);
    ProgressBar1 = new SplashBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAttribute(Qt::WA_OpaquePaintEvent);
    PlaceBar();
}

QRect Tfrmsplash::StageRect() const {
    return QRect(0, 0, width(), height() - kBarHeight);
}

// The window takes its size from the show handler only once that has run, so
// the bar follows the window instead of being placed by the handler.
void Tfrmsplash::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    PlaceBar();
}

void Tfrmsplash::PlaceBar() {
    ProgressBar1->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
}

void Tfrmsplash::SetProgress(int value) {
    // A progress bar paints a visible change of its value at once; each paint
    // waits for the display server, so the bar is painted again only when
    // that did not happen.
    ProgressBar1->setValue(value);
    if (isVisible() && static_cast<SplashBar*>(ProgressBar1)->painted != value)
        ProgressBar1->repaint();
}

bool Tfrmsplash::Painted() const {
    // The bar paints with the rest of the window.
    return static_cast<const SplashBar*>(ProgressBar1)->painted >= 0;
}

void Tfrmsplash::FormShow() {
    bool fullScreen = true;
    {
        const std::unique_ptr<ProfileFile> ini = program.OpenSettings();
        bool ok = true;
        const bool value =
            ini->ReadBool(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"), true, &ok);
        if (ok)
            fullScreen = value;
    }
    const ScreenInfo screen = program.Screen();
    if (fullScreen) {
        SetBordered(false);
        SetBounds(0, 0, screen.width, screen.height);
    } else {
        FormGeometry g = Geometry();
        SizeForWindowedMode(g, screen, g.clientHeight);
        CentreWindowed(g, screen);
        SetGeometry(g);
    }
    LayoutStage();
    LoadMovie(kMovie);
    Flashbg->Play();
}

} // namespace ludora
