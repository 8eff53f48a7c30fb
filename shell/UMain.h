#pragma once
// The main menu window: the home screen. It reads the profile and display
// settings, decides the screen mode for the run, starts the menu music and turns
// the menu movie's commands into opening the area windows.
#include "shell/StageForm.h"

#include <QStringList>
#include <QTimer>

namespace ludora {

class TfrmMain final : public StageForm {
    Q_OBJECT
public:
    explicit TfrmMain(Program& program);

    QStringList Memo1; // the notice file's lines while it is read and rewritten
    QTimer Timer1;     // 100 ms: the one-time notice

    void Timer1Timer();

    // The one-line notice the menu movie shows ("strbq").
    static const QString kNoticeLine;
    // The parents' page "btnWeb" opens.
    static const QString kWebPage;
    // The home screen's movie, under the program folder.
    static const QString kMovie;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void ReadSettings();
    void StartAudio();
    void SwitchScreenMode(bool fullScreen);
    void CheckNotice();
};

} // namespace ludora
