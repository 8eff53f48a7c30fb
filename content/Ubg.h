#pragma once
// The dimmed, input-less backdrop laid over a window while its catalogue is open.
#include <QWidget>

namespace ludora {

class Program;

class Tfrmbg final : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmbg(Program& program);

    // Places the backdrop over a window at (left, top): the whole screen in
    // full-screen mode, the windowed client size otherwise; then shows it.
    void ShowOver(int left, int top);
    void Close();

private:
    Program& program_;
};

} // namespace ludora
