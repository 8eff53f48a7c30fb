#include "shell/USplash.h"

#include "platform/ProfileFile.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

#include <QProgressBar>

namespace ludora {
namespace {
constexpr int kBarHeight = 23;
}

Tfrmsplash::Tfrmsplash(Program& program_)
    : StageForm(program_, QStringLiteral("欢迎使用【Ludora】"), QSize(768, 480),
                CloseAction::Hide) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Flashbg->SetBackgroundColor(Qt::black);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar { background: #1b1b2f; border: none; }"
                       "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                       " stop:0 #ff9f1c, stop:0.5 #ffd23f, stop:1 #06d6a0); }"));
}

QRect Tfrmsplash::StageRect() const {
    return QRect(0, 0, width(), height() - kBarHeight);
}

void Tfrmsplash::SetProgress(int value) {
    ProgressBar1->setValue(value);
    ProgressBar1->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    if (isVisible())
        ProgressBar1->repaint();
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
    ProgressBar1->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    LoadMovie(QStringLiteral("Data/systxt/ST.txt"));
    Flashbg->Play();
}

} // namespace ludora
