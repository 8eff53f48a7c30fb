#pragma once
// Learn pinyin: the 63 pinyin sounds, one lesson movie each, with the topic
// of each lesson sent to the stage and its own catalogue inside the movie.
#include "content/LessonListWindow.h"

namespace ludora {

class Tfrmxpy final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmxpy(Program& program);

    struct Topic {
        QString category; // "单韵母", "声母", ...
        QString hint;     // the pinyin, as the stage gets it
        QString Caption() const { return category + hint; }
    };
    // One topic per lesson, in lesson order.
    static const QList<Topic>& Topics();
    static LessonListSpec Values();

protected:
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void LessonShown(int index) override;
};

} // namespace ludora
