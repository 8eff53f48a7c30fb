#pragma once
// Picture recognition practice: the program says and writes one entry's name
// and the child picks its picture out of four.
#include "content/ListItems.h"
#include "content/UReadXML.h"
#include "shell/StageForm.h"

#include <array>

namespace ludora {

class Tfrmktrw_lianxi final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmktrw_lianxi(Program& program);

    QString PracticeTitle; // set by the learning window before it shows this one
    int PracticeAnswer = 0;
    QString PracticeAnswerName;
    QString PracticeAnswerEnglish;
    QString PracticeLanguage = QStringLiteral("0"); // "0" Chinese, "1" English
    int PracticeTotal = 0, PracticeRight = 0, PracticeWrong = 0;

    HiddenListBox lbList;
    ContentDocument XMLRead;

    void MakePracticeQuestion();

    // The four entries shown, in slot order (-1: an empty slot, only in lists
    // of fewer than four entries), and the answer's slot.
    std::array<int, 4> Choices() const { return choices_; }
    int Slot() const { return slot_; }

    // Draws the three wrong entries for answer a among n (n >= 4), as the
    // question generator always has: c, d, e all different from a and each other.
    static std::array<int, 3> DrawDistractors(class Random& random, int a, int n);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void PlayReading(bool english);
    void Answered(bool right);
    std::array<int, 4> choices_{{-1, -1, -1, -1}};
    int slot_ = 0;
};

} // namespace ludora
