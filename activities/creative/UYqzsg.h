#pragma once
// The handcraft steps: one craft at a time, one picture and one spoken
// instruction per step, chosen in the side list that slides in from the left
// or in the movie's own catalogue.
#include "content/UReadXML.h"
#include "shell/HubActivity.h"

#include <QStringList>

namespace ludora {

class TIListBox;

class Tfrmyqzsg final : public HubActivity {
    Q_OBJECT
public:
    Tfrmyqzsg(Program& program, StageForm* hub);

    static constexpr int kListWidth = 145;
    static constexpr int kMaxSteps = 12;
    static const QString kListName;

    TIListBox* lbList = nullptr;
    ContentDocument XMLRead;
    int CurrentProject = 0; // a list index; meaningless while the list is empty
    int CurrentStep = 0;
    int StepCount = 0;
    QStringList StepPictures, StepTexts; // the picture names and texts of the steps

    // Shows project curNo from its first step; false for an index the list
    // does not hold (then nothing changes).
    bool Showminxi(int curNo);
    void Getrec(const QString& strkey);
    void lbListClick();
    // The pointer moved over the stage at x (client units).
    void FlashbgMouseMove(int x);
    QString PicturePath(int step) const;

protected:
    void FormShow() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void Stopping() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowStep();
    void StepBox(const QString& text);
    void PlaceList();
    int listWidth_ = kListWidth;
};

} // namespace ludora
