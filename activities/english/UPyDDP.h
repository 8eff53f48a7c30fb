#pragma once
// The pair game: one window for two games, chosen by its caption: phonetic
// symbols ("音标对对碰", opened by the phonetic symbols window) and pinyin
// ("拼音对对碰", opened by the Learn pinyin window). The game is the movie's;
// the window hands it the address of its pairs and brings its opener back.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmpyddp final : public StageForm {
    Q_OBJECT
public:
    Tfrmpyddp(Program& program, const QString& caption, StageForm* opener);

    QPointer<StageForm> Opener;

    struct Game {
        QString caption;
        QString movie; // relative to the program folder
        QString pairs; // Data/XML/<file>
    };
    static const QList<Game>& Games();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
