/*
 * TfrmMain is the home window. Its FormCreate reads the user's settings, derives the windowed size
 * kept in program.mode, loads the home movie and lays out for the screen mode. It then starts
 * audio, hands the user's values to the movie and checks the notice file. Stage commands switch
 * the screen mode or the music, open the settings box or the web page, or exit; any other command
 * goes to the areas' menu commands. Closing only hides the window and then quits the program.
 */
#include "shell/UMain.h"

#include "platform/Dialogs.h"
#include "platform/ProfileFile.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/StageUrl.h"
#include "shell/TextLines.h"
#include "shell/USet.h"
#include "shell/USound.h"

#include <QFileInfo>
#include <QUrl>

namespace ludora {
namespace {

const QString kUserSet = QStringLiteral("UserSet");
const QString kNewsFirst = QStringLiteral("first");
const QString kNewsSeen = QStringLiteral("已经有了");

} // namespace

const QString TfrmMain::kNoticeLine =
    QStringLiteral("没有广告，不用联网，和爸爸妈妈一起快乐学习吧！");
const QString TfrmMain::kWebPage = QStringLiteral("Data/web/index.html");
const QString TfrmMain::kMovie = QStringLiteral("Data/DLL/DFS.dll");

TfrmMain::TfrmMain(Program& program_)
    : StageForm(program_, QStringLiteral("Ludora"), QSize(768, 480), CloseAction::Hide) {
    // Timer1 defers the notice box. CheckNotice only starts the timer, and Timer1Timer stops it
    // before showing the box, so the box appears once, from the event loop.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
}

// Defaults come first: ReadSettings only overwrites FullScreenOn and FlickerFree when their keys
// read successfully.
void TfrmMain::FormCreate() {
    program.MusicOn = true;
    program.mode.FullScreenOn = true;
    program.FlickerFree = false;

    ReadSettings();
    program.mode.ScreenMode = program.mode.FullScreenOn ? kFullScreen : kNotFullScreen;

    // Windowed size, kept for every window laid out in windowed mode.
    FormGeometry windowed = Geometry();
    // h0 is the design client height of 480, so the width keeps the 768:480 proportion at the new
    // height. The result is saved in mode before ApplyScreenMode changes the geometry.
    SizeForWindowedMode(windowed, program.Screen(), windowed.clientHeight);
    SetGeometry(windowed);
    program.mode.SavedClientHeight = ClientHeight();
    program.mode.SavedClientWidth = ClientWidth();

    program.ProgramFolderURL = ToStageURL(program.ProgramFolder());
    LoadMovie(kMovie);
    ApplyScreenMode();
    program.mode.LayoutHeight = ClientHeight();
    LayoutStage();

    StartAudio();

    // The movie was loaded above, so these variables reach it before it is sent to frame 1.
    // bFullScreen is passed as the text true or false.
    Flashbg->SetVariable(QStringLiteral("str_selfimg"), program.UserPicture);
    Flashbg->SetVariable(QStringLiteral("bFullScreen"), program.mode.FullScreenOn
                                                            ? QStringLiteral("true")
                                                            : QStringLiteral("false"));
    Flashbg->SetVariable(QStringLiteral("str_name"), program.UserName);
    Flashbg->SetVariable(QStringLiteral("str_age"), program.UserAge);
    Flashbg->SetVariable(QStringLiteral("str_love"), program.UserLove);
    Flashbg->SetVariable(QStringLiteral("strbq"), kNoticeLine);
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);

    program.sounds().StartBackgroundMusic(QStringLiteral("DATA/Sound/bguse/bg.mp3"));
    CheckNotice();
}

void TfrmMain::ReadSettings() {
    program.SettingsIni = program.OpenSettings();
    ProfileFile& ini = *program.SettingsIni;
    // A value that cannot be read stays empty; the ones before it are kept.
    bool ok = true;
    // After the first failed read, ok stays false and every later key returns empty without
    // touching the file.
    auto read = [&](const char* key) {
        if (!ok)
            return QString();
        return ini.ReadString(kUserSet, QLatin1String(key), QString(), &ok);
    };
    program.UserName = read("User_Name");
    program.UserAge = read("User_Age");
    program.UserLove = read("User_Love");
    program.UserPicture = ToStageURL(read("User_Picture"));
    program.UserPictureSelf1 = ToStageURL(read("User_Picture_self1"));
    program.UserPictureSelf2 = ToStageURL(read("User_Picture_self2"));
    program.UserPictureSelf3 = ToStageURL(read("User_Picture_self3"));

    // The booleans use their own flag, so a failed string read does not stop them from being read.
    bool readOk = true;
    const bool full = ini.ReadBool(kUserSet, QStringLiteral("bFullScreen"), true, &readOk);
    if (readOk)
        program.mode.FullScreenOn = full;
    const bool normal = ini.ReadBool(kUserSet, QStringLiteral("bNormal"), false, &readOk);
    if (readOk)
        program.FlickerFree = normal;
}

void TfrmMain::StartAudio() {
    AudioLibrary& audio = program.audio();
    // Only the upper 16 bits of the version are compared. A mismatch shows an error, but Init
    // still runs.
    if ((audio.GetVersion() >> 16) != 0x0204)
        program.dialogs().ShowMessage(nullptr, MessageKind::Error, QString(),
                                      QStringLiteral("播放声音的库文件版本不合适!"));
    audio.Init(-1, 44100, 0, nullptr);
}

void TfrmMain::CheckNotice() {
    // Whether the notice was seen is the user's: their own copy once there is one.
    const QString mine = program.UserFile(UserFileKind::State, QStringLiteral("news.txt"));
    const QString file =
        QFileInfo::exists(mine) ? mine : program.DataFile(QStringLiteral("DATA/systxt/news.txt"));
    // An unreadable file counts as seen. Only a first line equal to kNewsFirst shows the notice,
    // and the marked list is saved to the user's copy, never to the data file. If the user folder
    // cannot be made, nothing is saved and the notice shows again on the next run.
    if (!LoadLines(file, Memo1))
        Memo1 = QStringList{kNewsSeen};
    if (Memo1.isEmpty() || Memo1.first() != kNewsFirst)
        return;
    Memo1[0] = kNewsSeen;
    if (program.PrepareUserFolder(UserFileKind::State))
        SaveLines(mine, Memo1);
    Timer1.start();
}

void TfrmMain::Timer1Timer() {
    Timer1.stop();
    program.dialogs().ShowMessage(
        this, MessageKind::Information, QStringLiteral("[ 乐享学习，友情提示 ] "),
        QStringLiteral("1、为了孩子更好的成长，我们产品不会有任何广告；\n\n"
                       "2、为给孩子与众不同的体验，我们对细节精益求精；\n\n"
                       "3、没有网络，照样可以完美使用软件的全部功能！\n\n"
                       "我们愿与有责任的父母一起，陪伴孩子成长！"));
}

void TfrmMain::FormShow() {
    Flashbg->SetFocus();
}

void TfrmMain::FormClose(CloseAction& action) {
    // Whatever the caller asked for, the home window hides, and the program then ends through the
    // platform's quit.
    action = CloseAction::Hide;
    if (program.MusicOn)
        program.sounds().PauseBackgroundMusic();
    program.Quit();
}

void TfrmMain::SwitchScreenMode(bool fullScreen) {
    program.mode.FullScreenOn = fullScreen;
    if (fullScreen)
        BringToFront();
    program.mode.ScreenMode = fullScreen ? kFullScreen : kNotFullScreen;
    // The outer height is four fifths of the screen, with the product taken first: a screen height
    // of 800 gives 640. The client width then follows at 768:480; for example, a client height of
    // 610 gives 610 * 768 / 480 = 976.
    SetOuterHeight(program.Screen().height * 4 / 5);
    SetClientSize(ClientHeight() * 768 / 480, ClientHeight());
    program.mode.SavedClientHeight = ClientHeight();
    program.mode.SavedClientWidth = ClientWidth();
    ApplyScreenMode();
    program.mode.LayoutHeight = ClientHeight();
}

void TfrmMain::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnExit")) {
        Close();
    } else if (command == QLatin1String("btnFull")) {
        SwitchScreenMode(true);
    } else if (command == QLatin1String("btnNotFull")) {
        SwitchScreenMode(false);
    } else if (command == QLatin1String("btnset")) {
        if (program.frmset)
            program.frmset->ShowDialog();
    } else if (command == QLatin1String("btnCloseMusic")) {
        // With MusicOn false, the windows' PauseMusic and ResumeMusic do nothing until
        // btnOpenMusic turns it back on.
        program.sounds().PauseBackgroundMusic();
        program.MusicOn = false;
    } else if (command == QLatin1String("btnOpenMusic")) {
        program.sounds().ResumeBackgroundMusic();
        program.MusicOn = true;
    } else if (command == QLatin1String("btnWeb")) {
        program.dialogs().OpenWebPage(QUrl::fromLocalFile(program.DataFile(kWebPage)));
    } else {
        // The learning areas ("btnKTRW", "btnYWTD", ...) registered their own.
        program.areas.RunMenuCommand(command, program, *this);
    }
}

} // namespace ludora
