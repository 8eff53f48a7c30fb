#pragma once
// Brain teasers and riddles: one window with two contents, chosen by its
// caption. One question at a time from the content's table; the stage shows
// the answer when the child asks. Each content remembers its last question in
// the settings file. Lives for the whole run; the camp shows it.
#include "shell/StageForm.h"

#include <QPointer>
#include <QStringList>

class QComboBox;

namespace ludora {

class Tfrmjzw final : public StageForm {
    Q_OBJECT
public:
    enum class Content { Teasers, Riddles };

    // `camp` is brought back when this window closes.
    Tfrmjzw(Program& program, StageForm* camp);

    QPointer<StageForm> Camp;
    QComboBox* cmbnumber = nullptr; // the question numbers "1", "2", ...

    // Sets the caption ("急转弯" or "猜谜语") and so the content shown next.
    void SetContent(Content content);
    Content CurrentContent() const;

    struct Table {
        const char* caption;
        const char* list;    // Data/XML/<list>.xml, also the folder of its speech
        const char* section; // in the settings file, key "icur"
        int offered;
    };
    static const Table& TableOf(Content content);

    // The selected question (from 0), or -1 when none is.
    int Selected() const;
    void ShowQuestion();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadTable();
    void PlaceNumbers();
    void Step(int by);

    QStringList questions_;
    QStringList answers_;
};

} // namespace ludora
