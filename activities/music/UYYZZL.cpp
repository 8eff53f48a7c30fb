#include "activities/music/UYYZZL.h"

#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include <QFileInfo>

namespace ludora {
namespace {

const QString kRoot = QStringLiteral("_root");
// Long enough to see the title of a song that cannot play before the next.
constexpr int kSkipMs = 2500;

} // namespace

const QList<SongCollection>& SongCollections() {
    static const QList<SongCollection> collections = {
        {QStringLiteral("中文儿歌"), QStringLiteral("CHsong"), QStringLiteral("chkzhong")},
        {QStringLiteral("英文儿歌"), QStringLiteral("essong"), QStringLiteral("chkying")},
        {QStringLiteral("童谣"), QStringLiteral("TongYao"), QStringLiteral("chktong")},
    };
    return collections;
}

LessonListSpec Tfrmyyzzl::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("音乐转转乐");
    spec.designClient = QSize(770, 485);
    spec.backgroundMovie = QStringLiteral("Data/systxt/ZHCT.dat");
    spec.listName = SongCollections().first().name;
    spec.lessonFolder = QStringLiteral("Music/") + SongCollections().first().folder;
    spec.lessonRect = QRect(57, 58, 496, 374);
    spec.revealMargin = 20;
    spec.listItemHeight = 64;
    spec.listColor = QColor(80, 80, 80);
    // The window sends the title and the collection itself with every song.
    spec.title = LessonListSpec::Title::OnShowBracketed;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    spec.catalogueCommand = QStringLiteral("btnmulu");
    spec.stepBoxKind = MessageKind::Warning;
    spec.stepCaption = QStringLiteral("Ludora___提示！");
    spec.firstLessonText = QStringLiteral("当前已经是第一个儿歌（童谣）了！");
    spec.lastLessonText = QStringLiteral(
        "已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！");
    return spec;
}

Tfrmyyzzl::Tfrmyyzzl(Program& program_) : TLessonListWindow(program_, Values()) {
    // The catalogue is asked for the collection on show; a pick for another
    // collection's list is not for the songs on show.
    for (const SongCollection& c : SongCollections())
        RegisterCatalogueOwner(program, c.name, this, [this, name = c.name](int index) {
            return name == Spec().listName && GoToLesson(index);
        });
    tim_skip.setSingleShot(true);
    tim_skip.setInterval(kSkipMs);
    connect(&tim_skip, &QTimer::timeout, this, &Tfrmyyzzl::tim_skipTimer);
}

void Tfrmyyzzl::FormShow() {
    ApplyScreenMode();
    PlaceList();
    FirstLesson = true;
    PauseMusic();
    ContinuousPlay = true;
    LoadCollection();
    if (Stage* song = LessonStage())
        song->SetFocus();
    Flashbg->SetFocus();
}

void Tfrmyyzzl::LoadCollection() {
    tim_skip.stop();
    skipped_ = 0;
    folderCode_.clear();
    for (const SongCollection& c : SongCollections())
        if (c.name == CollectionName)
            folderCode_ = c.folder;
    // An unknown name gets an empty list rather than the last collection's songs.
    LessonListSpec& spec = EditSpec();
    spec.listName = CollectionName;
    spec.lessonFolder = folderCode_.isEmpty() ? QString() : QStringLiteral("Music/") + folderCode_;
    if (folderCode_.isEmpty())
        lbList->Clear();
    else
        LoadLessonList();
    CurrentIndex = 0;
    if (lbList->GetCount() > 0) {
        lbList->SetItemIndex(0);
        lbListClick();
        return;
    }
    // Nothing to play: the last collection's song stops, the board says so.
    ParkLessonStage();
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), QString());
    Flashbg->SetVariable(QStringLiteral("str_type"), folderCode_);
    Flashbg->TCallFrame(kRoot, 1);
}

void Tfrmyyzzl::LessonShown(int index) {
    Stage* song = LessonStage();
    if (song) {
        song->SetVariable(QStringLiteral("strlud"), QStringLiteral("1"));
        // Only the song on show may move the carousel on; a stage on its way
        // out is disconnected with it.
        connect(song, &Stage::FSCommand, this,
                [this, song](const QString& command, const QString& args) {
                    if (song == LessonStage())
                        FlashPlay_MainFSCommand(command, args);
                });
    }
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), lbList->Item(index));
    Flashbg->SetVariable(QStringLiteral("str_type"), folderCode_);
    Flashbg->TCallFrame(kRoot, 1);

    tim_skip.stop();
    if (QFileInfo::exists(program.DataFile(LessonMovie(index))))
        skipped_ = 0;
    else
        tim_skip.start();
}

void Tfrmyyzzl::NextSong() {
    const int count = lbList->GetCount();
    if (count == 0)
        return;
    const int next = CurrentIndex + 1 < count ? CurrentIndex + 1 : 0;
    lbList->SetItemIndex(next);
    lbListClick();
}

void Tfrmyyzzl::FlashPlay_MainFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command != QLatin1String("return") || !ContinuousPlay)
        return;
    if (boxOpen_) {
        endWhileBox_ = true;
        return;
    }
    NextSong();
}

void Tfrmyyzzl::tim_skipTimer() {
    tim_skip.stop();
    if (!ContinuousPlay)
        return;
    if (boxOpen_) {
        endWhileBox_ = true;
        return;
    }
    // A whole round with nothing playable: wait for the child instead.
    if (++skipped_ >= lbList->GetCount())
        return;
    NextSong();
}

void Tfrmyyzzl::StepWithBox(const QString& strkey) {
    boxOpen_ = true;
    endWhileBox_ = false;
    const int before = CurrentIndex;
    Getrec(strkey);
    boxOpen_ = false;
    // The box was shown (the step did not move): what happened meanwhile
    // happens now.
    if (endWhileBox_ && CurrentIndex == before)
        NextSong();
    endWhileBox_ = false;
}

void Tfrmyyzzl::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnprev")) {
        StepWithBox(QStringLiteral("prior"));
        return;
    }
    if (command == QLatin1String("btnnext")) {
        StepWithBox(QStringLiteral("next"));
        return;
    }
    for (const SongCollection& c : SongCollections()) {
        if (command == c.command) {
            CollectionName = c.name;
            LoadCollection();
            return;
        }
    }
    if (command == QLatin1String("chkNotAuto")) {
        ContinuousPlay = false;
        tim_skip.stop();
    } else if (command == QLatin1String("chkAuto")) {
        skipped_ = 0;
        lbListClick();
        ContinuousPlay = true;
    } else {
        HandleLessonCommand(command);
    }
}

void Tfrmyyzzl::FormClose(CloseAction& action) {
    tim_skip.stop();
    // The English corner names itself as the opener along with its mark;
    // without one the main window comes back.
    if (!Opener)
        Opener = program.frmMain.data();
    TLessonListWindow::FormClose(action);
}

} // namespace ludora
