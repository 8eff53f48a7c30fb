#pragma once
// The splash: a short movie and a progress bar while the long-lived windows
// are made.
#include "shell/StageForm.h"

class QProgressBar;

namespace ludora {

class Tfrmsplash final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmsplash(Program& program);
    // The splash's movie, under the program folder.
    static const QString kMovie;

    QProgressBar* ProgressBar1;
    // Sets the bar and paints it at once (start-up runs without an event loop).
    void SetProgress(int value);
    // Whether the window has been painted since it was made.
    bool Painted() const;

protected:
    void FormShow() override;
    QRect StageRect() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBar();
};

} // namespace ludora
