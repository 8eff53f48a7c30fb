#include "content/Ubg.h"

#include "shell/Program.h"

namespace ludora {

Tfrmbg::Tfrmbg(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setWindowOpacity(150 / 255.0);
    // Off screen until the requester places it.
    move(3000, 0);
}

void Tfrmbg::ShowOver(int left, int top) {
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

void Tfrmbg::Close() {
    hide();
    deleteLater();
}

} // namespace ludora
