#include "content/Ubg.h"

#include "shell/Program.h"

#include <QPainter>

namespace ludora {

Tfrmbg::Tfrmbg(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // Off screen until the requester places it.
    move(3000, 0);
}

void Tfrmbg::ShowOver(QWidget& under, int left, int top) {
    // Taken before the backdrop is shown: only the window underneath is in it.
    covered_ = under.grab();
    const ScreenInfo screen = program_.Screen();
    if (program_.mode.FullScreenOn) {
        // Title-bar hints would make Qt drop the frameless hint.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(0, 0, screen.width, screen.height);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        move(left, top);
        resize(program_.mode.SavedClientWidth, program_.mode.SavedClientHeight);
    }
    show();
}

void Tfrmbg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, covered_);
    painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
}

void Tfrmbg::Close() {
    hide();
    deleteLater();
}

} // namespace ludora
