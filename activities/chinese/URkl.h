#pragma once
// Tongue twisters: one lesson movie per twister, read slowly and then fast.
#include "content/LessonListWindow.h"

namespace ludora {

class Tfrmrkl final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmrkl(Program& program);
    static LessonListSpec Values();
};

} // namespace ludora
