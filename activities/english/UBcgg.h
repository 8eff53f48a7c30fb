#pragma once
// Word consolidation: the current word of word memorization and its meaning,
// both to be heard again, and the word spelt from its letters. Made on demand
// from word memorization (cheap to make; nothing of it waits for a start) and
// freed on close, which brings word memorization back with its word.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmkljdc;

class Tfrmbcgg final : public StageForm {
    Q_OBJECT
public:
    Tfrmbcgg(Program& program, Tfrmkljdc* words);

    QPointer<Tfrmkljdc> Words;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void Speak(const QString& text);
};

} // namespace ludora
