/*
 * The doodle window, opened from a hub window. On btnexit it closes and brings the hub forward. On
 * btnsave it stores the movie's Base64 drawing through the DrawingFiles code, tells the movie the
 * path and shows it to the child.
 */
#include "activities/creative/UXsty.h"

#include "activities/creative/DrawingFiles.h"
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

#include <QDir>

namespace ludora {

const QString Tfrmxsty::kCaption = QStringLiteral("小手涂鸦");

Tfrmxsty::Tfrmxsty(Program& program_, StageForm* hub)
    : HubActivity(program_, kCaption, QSize(922, 452), hub, QStringLiteral("Data/DLL/XSTY.dll"),
                  Music::Keep) {}

void Tfrmxsty::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        // The hub is copied into a local QPointer before Close(). It can then still be reached
        // afterwards, and it reads null if the hub has been destroyed.
        QPointer<StageForm> hub = Hub;
        Close();
        if (hub)
            hub->BringToFront();
    } else if (command == QLatin1String("btnsave")) {
        SaveDrawing(args);
    }
}

bool Tfrmxsty::SaveDrawing(const QString& base64) {
    const QString folder = program.platform().user.Folder(UserFileKind::Drawings);
    const SavedDrawing saved = ludora::SaveDrawing(base64, folder, QDateTime::currentDateTime());
    if (!saved.ok) {
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      QStringLiteral("这幅画没能保存下来，请稍后再试一次。"));
        return false;
    }
    // The movie receives the saved file's path in str_saved before the message appears.
    Flashbg->SetVariable(QStringLiteral("str_saved"), saved.path);
    program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                  QStringLiteral("画好啦！这幅画保存在：\n") +
                                      QDir::toNativeSeparators(saved.path));
    return true;
}

} // namespace ludora
