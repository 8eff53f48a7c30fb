#pragma once
// Picture riddles: a sentence read aloud, the big picture of its kind and four
// pictures, one of them the answer. The riddles come in a new random order at
// every opening; only a right answer moves on, after a short pause for the
// cheer. Made on demand by the camp; the menu music rests meanwhile.
#include "shell/HubActivity.h"

#include <QList>
#include <QString>
#include <QTimer>

namespace ludora {

class Tfrmcyc final : public HubActivity {
    Q_OBJECT
public:
    // `camp` is brought back when this window closes.
    Tfrmcyc(Program& program, StageForm* camp);

    struct Riddle {
        QString sentence;
        QString key; // "A".."D"
        QString big; // picture names under Data/picture/Cyc/, without ".png"
        QString pictures[4];
    };

    QList<Riddle> LVList; // the riddles of the content file, in its order
    QList<int> Order;     // their playing order
    int Position = 0;     // the entry of Order being played
    int Shown = -1;       // the riddle on the stage (of LVList), -1: none
    QTimer tim_chuti;     // 2200 ms: the next riddle after a right answer

    void tim_chutiTimer();

    // What the stage says when there are no riddles to play.
    static const QString& NothingToPlay();

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void Load();
    void ShowRiddle();
    QString PictureUrl(const QString& name) const;
    void Speak();
};

} // namespace ludora
