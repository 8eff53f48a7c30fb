#pragma once
// Learn idioms: one lesson movie per idiom, its explanation and example on the
// board beside it, and continuous reading that moves on once an idiom has had
// its time.
#include "content/LessonListWindow.h"
#include "content/UReadXML.h"

#include <QTimer>

namespace ludora {

class Tfrmxcy final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmxcy(Program& program);
    static LessonListSpec Values();

    // Seconds an idiom without a usable reading time is given: stepping every
    // second would cut its narration off before the first sentence.
    static constexpr int kFallbackReadingTime = 60;

    QTimer timliandu; // 1 s while continuous reading is on
    // Ticks since the idiom on show was shown (the timer's tag).
    int Ticks() const { return ticks_; }
    // The stored reading time of the idiom on show, 0 when missing or no number.
    int ReadingTime() const { return readingTime_; }
    // The reading time continuous reading goes by.
    int ReadingTimeInForce() const;
    void timliandutimer();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void LessonShown(int index) override;

private:
    ContentDocument XMLRead;
    int readingTime_ = 0;
    int ticks_ = 0;
};

} // namespace ludora
