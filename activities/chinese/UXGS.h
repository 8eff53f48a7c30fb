#pragma once
// Learn ancient poems: one lesson movie per poem, with the catalogue and the
// poem practice.
#include "content/LessonListWindow.h"

namespace ludora {

class Tfrmxgs final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmxgs(Program& program);
    static LessonListSpec Values();

protected:
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void OpenPractice();
};

} // namespace ludora
