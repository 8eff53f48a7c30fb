#pragma once
// The knowledge classroom: short illustrated lessons on what curious children
// ask, opened from the main menu.
#include "content/LessonListWindow.h"

namespace ludora {

class Tfrmzsdkt final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmzsdkt(Program& program);
    static LessonListSpec Values();

protected:
    void FormShow() override;
};

} // namespace ludora
