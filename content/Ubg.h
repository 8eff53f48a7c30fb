#pragma once
// The dimmed, input-less backdrop laid over a window while its catalogue is open.
// It draws the dim itself, over a picture of the window it covers, so it needs
// no compositing manager (window opacity would show opaque black without one).
#include <QPixmap>
#include <QWidget>

namespace ludora {

class Program;

class Tfrmbg final : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmbg(Program& program);

    // How much of the covered window shows through: 150 of 255 is black.
    static constexpr int kDimAlpha = 150;

    // Places the backdrop over the window `under` at (left, top): the whole
    // screen in full-screen mode, the windowed client size otherwise; then
    // shows it, dimming what `under` shows now.
    void ShowOver(QWidget& under, int left, int top);
    void Close();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Program& program_;
    QPixmap covered_;
};

} // namespace ludora
