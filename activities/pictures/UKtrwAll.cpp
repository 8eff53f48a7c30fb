/*
 * The picture learning window loads one category's list from its XML file into a hidden list box
 * and shows one entry at a time. ShowRecord sets the picture URL, pinyin, names and intro on the
 * stage and plays the readings, and Getrec moves between entries. Timer1 drives auto-browse by
 * stepping every five seconds, and timok polls the effect stream so that the English reading
 * starts when the Chinese one ends. Closing stops both timers, resumes the music paused on show
 * and hands back to the corner window that opened it or to the hub.
 */
#include "activities/pictures/UKtrwAll.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UMulu.h"
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QFileInfo>

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
// Put into HelpKeyword when practice is opened while auto-browse runs.
const QString kAutoBrowseMarker = QStringLiteral("自动浏览");
} // namespace

Tfrmktrwall::Tfrmktrwall(Program& program_)
    : StageForm(program_, QStringLiteral("看图认物学习"), QSize(768, 480), CloseAction::Hide) {
    Timer1.setInterval(5000);
    // timok polls the playback position every 10 ms while a Chinese reading plays ahead of the
    // English one.
    timok.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Tfrmktrwall::Timer1Timer);
    connect(&timok, &QTimer::timeout, this, &Tfrmktrwall::timokTimer);

    // The hub's categories and the two lists the Chinese corner opens here.
    QStringList lists = {QStringLiteral("动动脑"), QStringLiteral("百科知识")};
    for (const TfrmKtrw::Category& category : TfrmKtrw::Categories())
        lists << category.name;
    for (const QString& list : lists) {
        // A catalogue pick outside the list is refused; a valid one sets PictureIndex and calls
        // Getrec with a key that is neither prior nor next, so Getrec only clamps and shows that
        // entry.
        RegisterCatalogueOwner(program, list, this, [this](int index) {
            if (index < 0 || index >= lbList.GetCount())
                return false;
            PictureIndex = index;
            Getrec(QStringLiteral("iListIndex"));
            return true;
        });
    }
}

// Only the .png file is checked; when it is missing, the .jpg URL is returned unchecked. The check
// uses the data file path, while the result is a URL under ProgramFolderURL.
QString Tfrmktrwall::PicturePath(const Program& program, const QString& name) {
    const QString png = QStringLiteral("Data/picture/ktrw/") + name + QStringLiteral(".png");
    const QString ext =
        QFileInfo::exists(program.DataFile(png)) ? QStringLiteral(".png") : QStringLiteral(".jpg");
    return program.ProgramFolderURL + QStringLiteral("DATA/picture/ktrw/") + name + ext;
}

void Tfrmktrwall::LoadCategory(const Program& program, const QString& category,
                               ContentDocument& document, HiddenListBox& list) {
    const QString file =
        program.DataFile(QStringLiteral("Data/XML/") + category + QStringLiteral(".xml"));
    document.Load(file);
    // The list is cleared before reading, so a ContentFileError leaves it empty rather than
    // holding the previous category.
    list.Clear();
    try {
        for (const QString& name :
             ListAttributeRaw(file, QStringLiteral("list"), QStringLiteral("ChineseName")))
            list.Append(name);
    } catch (const ContentFileError&) {
        // A missing category shows an empty screen; exit still works.
    }
}

// Reading paths are relative, unlike the URL from PicturePath.
QString Tfrmktrwall::ChineseReading(const QString& name) {
    return QStringLiteral("DATA/Sound/zici/") + name + QStringLiteral(".mp3");
}

QString Tfrmktrwall::EnglishReading(const QString& english) {
    return QStringLiteral("DATA/Sound/word/") + english + QStringLiteral(".mp3");
}

void Tfrmktrwall::FormShow() {
    LoadMovie(QStringLiteral("Data/DLL/SYS2.Dll"));
    // A poll left from an earlier visit must not start an English reading over the new first
    // entry.
    timok.stop();
    ApplyScreenMode();
    PauseMusic();
    // Both readings are switched on again at every show, whatever the child chose last time.
    ReadChinese = QStringLiteral("1");
    ReadEnglish = QStringLiteral("1");

    LoadCategory(program, PictureCategory, XMLRead, lbList);
    PictureIndex = 0;
    // An empty list shows no entry and plays nothing; the stage still gets the title and the path.
    if (lbList.GetCount() > 0) {
        lbList.SetItemIndex(0);
        ShowRecord(0);
    }
    Flashbg->SetVariable(QStringLiteral("strbiaoti"), PictureCategory);
    Flashbg->SetVariable(QStringLiteral("strpath"), program.ProgramFolderURL);
    Flashbg->TCallFrame(kRoot, 0);
    Flashbg->Play();
    Flashbg->SetFocus();
}

void Tfrmktrwall::ShowRecord(int index) {
    if (index < 0 || index >= lbList.GetCount())
        return;
    PictureName = lbList.Item(index);
    const ListKey key{QStringLiteral("ChineseName"), PictureName};
    PictureEnglish = ReadListAttribute(XMLRead, key, QStringLiteral("EnglishName"));
    PicturePinyin = ReadListAttribute(XMLRead, key, QStringLiteral("PingYin"));
    PictureIntro = ReadListAttribute(XMLRead, key, QStringLiteral("JianJie"));

    Flashbg->SetVariable(QStringLiteral("str"), PicturePath(program, PictureName));
    Flashbg->SetVariable(QStringLiteral("txtpingyin"), PicturePinyin);
    Flashbg->SetVariable(QStringLiteral("txthanyu"), PictureName);
    Flashbg->SetVariable(QStringLiteral("txtyingyu"), PictureEnglish);
    Flashbg->SetVariable(QStringLiteral("str_jianjie"), PictureIntro);

    Sounds& sounds = program.sounds();
    const bool chinese = ReadChinese == QLatin1String("1");
    const bool english = ReadEnglish == QLatin1String("1");
    // With both readings on, only the Chinese one plays now; its length in seconds is kept, and
    // timok starts the English one when playback reaches it.
    if (chinese && english) {
        const HSTREAM stream = sounds.PlayFileOnEffect(ChineseReading(PictureName));
        AudioLibrary& audio = program.audio();
        // A missing Chinese reading counts as already heard: English follows at once.
        ChineseSoundSeconds =
            stream ? audio.ChannelBytes2Seconds(stream, audio.ChannelGetLength(stream, kPosByte))
                   : 0.0;
        timok.start();
    } else if (chinese) {
        sounds.PlayFileOnEffect(ChineseReading(PictureName));
    } else if (english) {
        sounds.PlayFileOnEffect(EnglishReading(PictureEnglish));
    }
}

// With a length of 1.8 s, a position of 1.2 s returns and waits for the next tick, while 1.8 s
// stops the timer and plays English. With no effect stream the position counts as the full length,
// so English plays on the first tick.
void Tfrmktrwall::timokTimer() {
    AudioLibrary& audio = program.audio();
    const HSTREAM stream = program.sounds().EffectStream;
    const double position =
        stream ? audio.ChannelBytes2Seconds(stream, audio.ChannelGetPosition(stream, kPosByte))
               : ChineseSoundSeconds;
    if (position < ChineseSoundSeconds)
        return;
    timok.stop();
    program.sounds().PlayFileOnEffect(EnglishReading(PictureEnglish));
}

void Tfrmktrwall::InfoBox(const QString& text) {
    program.dialogs().ShowMessage(this, MessageKind::Information,
                                  QStringLiteral("[ 看图认物 ] 学习说明！"), text);
}

// prior at the first entry and next at the last show a box and leave the index as it is; any other
// key only clamps the index, so 7 with five entries becomes 4, and shows that entry.
void Tfrmktrwall::Getrec(const QString& strkey) {
    const int count = lbList.GetCount();
    if (count == 0)
        return;
    if (strkey == QLatin1String("prior")) {
        if (PictureIndex == 0) {
            InfoBox(QStringLiteral("已经是本类第一项！"));
            return;
        }
        --PictureIndex;
    } else if (strkey == QLatin1String("next")) {
        if (PictureIndex + 1 >= count) {
            InfoBox(QStringLiteral("已经是本类最后一项！\n\n"
                                   "您可以通过左下方的［目录］按钮进行浏览！\n\n"
                                   "也可以点击［练习］按钮进入有趣的练习模式！"));
            return;
        }
        ++PictureIndex;
    }
    PictureIndex = qBound(0, PictureIndex, count - 1);
    lbList.SetItemIndex(PictureIndex);
    ShowRecord(PictureIndex);
    Flashbg->TCallFrame(kRoot, 1);
}

// At the last entry the timer stops first, so this tick's Getrec shows the last-entry box instead
// of moving.
void Tfrmktrwall::Timer1Timer() {
    if (PictureIndex + 1 >= lbList.GetCount()) {
        // Auto-browse ends at the last entry, and its switch says so: the next
        // command must not start it again behind the child's back.
        Timer1.stop();
        AutoBrowse = false;
        Flashbg->SetVariable(QStringLiteral("str_autobrow"), QStringLiteral("false"));
    }
    Getrec(QStringLiteral("next"));
}

void Tfrmktrwall::FlashbgFSCommand(const QString& command, const QString& args) {
    // Any command restarts the five-second wait of auto-browse.
    Timer1.stop();
    HandleCommand(command, args);
    // HandleCommand may have switched auto-browse on or off, so the flag is read after it.
    if (AutoBrowse)
        Timer1.start();
}

void Tfrmktrwall::HandleCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnnext")) {
        // Stopping timok keeps the old entry's English reading from playing; ShowRecord starts it
        // again when both readings are on.
        timok.stop();
        Getrec(QStringLiteral("next"));
    } else if (command == QLatin1String("btnPrior")) {
        timok.stop();
        Getrec(QStringLiteral("prior"));
    } else if (command == QLatin1String("str_read")) {
        // The argument is stored as sent; ShowRecord treats only "1" as on.
        ReadChinese = args;
    } else if (command == QLatin1String("str_engread")) {
        ReadEnglish = args;
    } else if (command == QLatin1String("btnchinese")) {
        timok.stop();
        program.sounds().PlayFileOnEffect(ChineseReading(PictureName));
    } else if (command == QLatin1String("btnenglish")) {
        timok.stop();
        program.sounds().PlayFileOnEffect(EnglishReading(PictureEnglish));
    } else if (command == QLatin1String("btnpractice")) {
        OpenPractice();
    } else if (command == QLatin1String("btnmulu")) {
        // The catalogue is asked for the current category's list, whose owner registered in the
        // constructor handles the pick.
        RequestCatalogue(*this, PictureCategory, QStringLiteral("看图认物"));
    } else if (command == QLatin1String("True_autobrow")) {
        AutoBrowse = true;
        Timer1.start();
    } else if (command == QLatin1String("False_autobrow")) {
        AutoBrowse = false;
        Timer1.stop();
    }
}

void Tfrmktrwall::OpenPractice() {
    // Auto-browse stops before practice opens, and HelpKeyword records that it was running.
    if (AutoBrowse) {
        AutoBrowse = false;
        Timer1.stop();
        HelpKeyword = kAutoBrowseMarker;
    }
    Tfrmktrw_lianxi* practice = program.frmktrw_lianxi;
    if (practice)
        practice->PracticeTitle = PictureCategoryTitle;
    OpenWindow(practice);
    // The stage here is left disabled after practice opens.
    Flashbg->SetEnabled(false);
}

void Tfrmktrwall::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    LoadPlaceholder();
    AutoBrowse = false;
    Timer1.stop();
    timok.stop();
    // Resumes the music paused in FormShow.
    ResumeMusic();
    // The field is cleared before the corner is shown, so the corner is handed back only once.
    if (ChineseCorner) {
        StageForm* corner = ChineseCorner;
        ChineseCorner = nullptr;
        corner->Show();
    } else if (program.frmKtrw) {
        program.frmKtrw->FlipOffScreen();
    }
}

} // namespace ludora
