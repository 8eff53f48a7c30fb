/*
 * The photo stickers window. On each showing it loads the sticker movie and hands it the portrait
 * folder, the three own pictures and the stored profile, then answers the movie's commands. A
 * portrait chosen in the movie waits in PendingPortrait until btnsave, which stores the profile,
 * updates the program's copies and refreshes the main menu. Own pictures are instead adopted into
 * the profile folder and written to the settings file at once.
 */
#include "activities/creative/UDTT.h"

#include "activities/creative/ChildProfile.h"
#include "activities/creative/ProfilePictures.h"
#include "platform/Dialogs.h"
#include "platform/ProfileFile.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/StageUrl.h"
#include "shell/UMain.h"

#include <QFile>
#include <QFileInfo>

namespace ludora {
namespace {

const QString kCaption = QStringLiteral("大头贴说明！");
const QString kPortraits = QStringLiteral("Data/picture/LookRec/");

QString TrueFalse(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

const QString Tfrmdtt::kTitle = QStringLiteral("请选择自宝义的大头贴图片！");

Tfrmdtt::Tfrmdtt(Program& program_)
    : StageForm(program_, QStringLiteral("大头贴"), QSize(592, 350), CloseAction::Hide) {}

void Tfrmdtt::FormShow() {
    LoadMovie(QStringLiteral("Data/systxt/DTT.res"));
    // The movie gets the portrait folder as a file URL built from the program folder.
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         QStringLiteral("file:///") + program.ProgramFolderURL + kPortraits);
    // A portrait picked during an earlier showing but never saved is dropped here.
    PendingPortrait.clear();
    Flashbg->SetVariable(QStringLiteral("stra"), program.UserPictureSelf1);
    Flashbg->SetVariable(QStringLiteral("strb"), program.UserPictureSelf2);
    Flashbg->SetVariable(QStringLiteral("strc"), program.UserPictureSelf3);
    Flashbg->SetVariable(QStringLiteral("str_selfimg"), program.UserPicture);
    Flashbg->SetVariable(QStringLiteral("str_name"), program.UserName);
    Flashbg->SetVariable(QStringLiteral("str_age"), program.UserAge);
    Flashbg->SetVariable(QStringLiteral("str_love"), program.UserLove);
    Flashbg->SetVariable(QStringLiteral("bNormal"), TrueFalse(program.FlickerFree));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->SetFocus();
    ApplyScreenMode();
}

void Tfrmdtt::FormClose(CloseAction& action) {
    // Closing only hides the form, so the same object is shown again later.
    action = CloseAction::Hide;
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmdtt::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("myself")) {
        TakePortrait(args);
    } else if (command == QLatin1String("btnself1")) {
        PickOwnPicture(1);
    } else if (command == QLatin1String("btnself2")) {
        PickOwnPicture(2);
    } else if (command == QLatin1String("btnself3")) {
        PickOwnPicture(3);
    } else if (command == QLatin1String("btnsavenamenone")) {
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      QStringLiteral("宝宝的姓名，至少要2个字噢！"));
    } else if (command == QLatin1String("btnsave")) {
        // The window closes and the menu comes forward whatever SaveProfile returns.
        SaveProfile(args);
        Close();
        if (program.frmMain)
            program.frmMain->BringToFront();
    }
}

void Tfrmdtt::TakePortrait(const QString& args) {
    // Only a built-in portrait (by its file name) or one of the child's own
    // pictures: the movie never names an arbitrary file to store.
    const QString own[] = {program.UserPictureSelf1, program.UserPictureSelf2,
                           program.UserPictureSelf3};
    // An argument equal to one of the stored own-picture paths is taken as it stands, before the
    // built-in name rules below apply.
    for (const QString& picture : own) {
        if (!picture.isEmpty() && args == picture) {
            PendingPortrait = picture;
            return;
        }
    }
    const QString name = args.trimmed();
    // Only a bare file name passes. An empty name, a slash, a backslash or a leading dot (which
    // covers "..") is ignored, so the name cannot leave the portrait folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return;
    // The file must exist under the data folder; the pending value is then its path under the
    // program folder URL.
    if (!QFileInfo(program.DataFile(kPortraits + name)).isFile())
        return;
    PendingPortrait = program.ProgramFolderURL + kPortraits + name;
}

void Tfrmdtt::PickOwnPicture(int k) {
    const QString chosen = program.dialogs().OpenPicture(this, kTitle);
    if (chosen.isEmpty())
        return;
    const QString folder = program.platform().user.Folder(UserFileKind::Profile);
    const AdoptedPicture adopted = AdoptPicture(chosen, folder, k);
    if (adopted.problem != PictureProblem::None) {
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      PictureProblemText(adopted.problem));
        return;
    }
    QString* const places[] = {&program.UserPictureSelf1, &program.UserPictureSelf2,
                               &program.UserPictureSelf3};
    // k must be 1 to 3; places[k - 1] is that slot's program field, and its old value is kept for
    // the removal check below.
    const QString old = *places[k - 1];
    const QString path = ToStageURL(adopted.path);
    // Without a settings file, or when the write fails, the new path is still used for this run,
    // but the old copy is not removed.
    const bool stored = program.SettingsIni &&
                        program.SettingsIni->WriteString(
                            QStringLiteral("UserSet"), QStringLiteral("User_Picture_self%1").arg(k),
                            ProfileFileValue(path));
    *places[k - 1] = path;
    // The copy it replaces goes, unless something still shows it.
    if (stored && old != path && old != program.UserPicture && old != PendingPortrait &&
        IsAdoptedPicture(old, folder))
        QFile::remove(old);
    // The slot's variable matches those that FormShow fills (stra, strb, strc), and str_tran
    // carries the slot number k.
    const char* const names[] = {"stra", "strb", "strc"};
    Flashbg->SetVariable(QLatin1String(names[k - 1]), path);
    Flashbg->SetVariable(QStringLiteral("str_tran"), QString::number(k));
    Flashbg->TCallFrame(QStringLiteral("film_zdy1"), 0);
}

bool Tfrmdtt::SaveProfile(const QString& args) {
    // Arguments with fewer than three fields change nothing: not the file, the program's values or
    // the menu.
    const std::optional<ProfileText> text = SplitProfile(args);
    if (!text)
        return false;
    std::optional<QString> portrait;
    if (!PendingPortrait.isEmpty())
        portrait = PendingPortrait;
    // The file is written whole or not at all; the program shows the new
    // profile either way, so the child sees what was typed for this run.
    const bool stored =
        program.SettingsIni && ludora::SaveProfile(*program.SettingsIni, *text, portrait);
    program.UserName = text->name;
    program.UserAge = text->age;
    program.UserLove = text->love;
    // program.UserPicture changes only when a portrait was picked; otherwise the previous one
    // stays.
    if (portrait)
        program.UserPicture = ToStageURL(*portrait);
    RefreshMenu();
    return stored;
}

void Tfrmdtt::RefreshMenu() {
    if (!program.frmMain)
        return;
    // Writes the profile the program now holds into the main menu's stage, so the menu matches it
    // even when the file write failed.
    Stage* menu = program.frmMain->Flashbg;
    menu->SetVariable(QStringLiteral("str_selfimg"), program.UserPicture);
    menu->SetVariable(QStringLiteral("str_name"), program.UserName);
    menu->SetVariable(QStringLiteral("bFullScreen"), TrueFalse(program.mode.FullScreenOn));
    menu->SetVariable(QStringLiteral("str_age"), program.UserAge);
    menu->SetVariable(QStringLiteral("str_love"), program.UserLove);
    menu->TCallFrame(QStringLiteral("_root"), 1);
}

} // namespace ludora
