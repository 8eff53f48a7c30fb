#pragma once
// The picture recognition hub: thirteen categories and the guessing game.
#include "shell/StageForm.h"

namespace ludora {

class TfrmKtrw final : public StageForm {
    Q_OBJECT
public:
    explicit TfrmKtrw(Program& program);

    struct Category {
        const char* command;
        QString name;  // PictureCategory: the list name
        QString title; // PictureCategoryTitle: the practice heading
    };
    static const QList<Category>& Categories();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
