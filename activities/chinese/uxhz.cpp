/*
 * Shows the character book one character at a time, in groups of five. The board carries the word,
 * its picture, the pinyin, a sentence and the five characters of the current group. Each
 * character's stroke movie plays on a small run-time stage that is made fresh for each character,
 * and pressing it replays the movie and the pinyin. The place in the book is read from the
 * settings file on show and written back on close, unless remembering is off (-1). The practice
 * drill can be opened for a full group.
 */
#include "activities/chinese/uxhz.h"

#include "activities/chinese/Uhanzilianxi.h"
#include "content/UReadXML.h"
#include "platform/Dialogs.h"
#include "platform/ProfileFile.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"
#include "shell/USound.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
const QString kGroupCaption = QStringLiteral("学汉字___提示！");
} // namespace

Tfrmxhz::Tfrmxhz(Program& program_)
    : StageForm(program_, QStringLiteral("学汉字"), QSize(922, 452), CloseAction::Free) {
    LoadMovie(QStringLiteral("Data/systxt/CHZ.dat"));
}

QString Tfrmxhz::CharacterMovie(int index) const {
    // Movies are numbered from 1, so index 0 of book 1 maps to Data/RES/xhz/1/1.dat.
    return QStringLiteral("Data/RES/xhz/%1/%2.dat").arg(kBook).arg(index + 1);
}

void Tfrmxhz::FormShow() {
    ApplyScreenMode();
    PauseMusic();
    Remembered = 0;
    if (ProfileFile* ini = program.SettingsIni.get()) {
        bool ok = true;
        // A value that fails to read falls back to 0, the start of the book. -1 means remembering
        // is off.
        Remembered = ini->ReadInteger(kSection, QStringLiteral("RemChinese"), 0, &ok);
        if (!ok)
            Remembered = 0;
        ini->ReadInteger(kSection, QStringLiteral("ibooksel"), 0);
    }
    Book.Load(program, kBook);
    lbList.Clear();
    for (const BookEntry& e : Book.Entries())
        lbList.Append(e.hanzi);
    // Starts at index 0 before any remembered place is applied, so the "off" branch begins at the
    // first character.
    CurrentIndex = 0;
    lbList.SetItemIndex(0);
    Flashbg->SetVariable(QStringLiteral("strsndpath"), QStringLiteral("file:///") +
                                                           program.ProgramFolderURL +
                                                           QStringLiteral("Data/sound/"));
    if (Remembered == -1) {
        Flashbg->SetVariable(QStringLiteral("chkRem"), QStringLiteral("0"));
        Flashbg->SetVariable(QStringLiteral("ichoise"), QStringLiteral("1"));
        Group = 1;
    } else {
        Flashbg->SetVariable(QStringLiteral("chkRem"), QStringLiteral("1"));
        Flashbg->SetVariable(QStringLiteral("ichoise"), QString::number(kBook));
        // A remembered place the book no longer has (a shorter book, an edited
        // settings file) starts at the beginning.
        if (Remembered < 0 || Remembered >= Book.Count())
            Remembered = 0;
        GoTo(Remembered);
    }
    Flashbg->TCallFrame(kRoot, 0);
    ShowCharacter();
    Flashbg->SetFocus();
}

void Tfrmxhz::GoTo(int index) {
    lbList.SetItemIndex(index);
    // If the list does not take the index, ItemIndex may be negative, and qMax clamps it to 0. The
    // group is 1-based: index 12 gives group 3.
    CurrentIndex = qMax(0, lbList.ItemIndex());
    Group = CurrentIndex / kGroupSize + 1;
}

void Tfrmxhz::RemoveCharacterStage() {
    FreeRunTimeStage(characterStage_, this);
    characterStage_ = nullptr;
}

void Tfrmxhz::ShowCharacter() {
    if (FirstLesson)
        FirstLesson = false;
    // The previous character's stage is freed first, so only one stroke movie is ever on screen.
    RemoveCharacterStage();
    Stage* stage = CreateRunTimeStage(*this, this);
    characterStage_ = stage;
    // The stroke movie is letter-boxed in the small square: its paper, not black.
    stage->SetBackgroundColor(QColor(0xff, 0xfa, 0xf0));
    if (QWidget* widget = stage->Widget()) {
        widget->setCursor(Qt::PointingHandCursor);
        // The position is given in design coordinates and scaled to the current window size.
        widget->setGeometry(ScaleControl(129, 169, 152, 152));
    }
    stage->SetFocus();
    const int i = qMax(0, lbList.ItemIndex());
    stage->LoadMovie(program.DataFile(CharacterMovie(i)));

    const int k = CurrentIndex;
    Current = Book.At(k);
    Group = k / kGroupSize + 1;
    const QString png = QStringLiteral("Data/picture/XHZ/") + Current.word + QStringLiteral(".png");
    // The picture is assumed to be a .jpg whenever no .png of the word exists.
    const QString ext =
        QFileInfo::exists(program.DataFile(png)) ? QStringLiteral(".png") : QStringLiteral(".jpg");
    Flashbg->SetVariable(QStringLiteral("str_hanzi"), program.ProgramFolderURL +
                                                          QStringLiteral("DATA/picture/XHZ/") +
                                                          Current.word + ext);
    Flashbg->SetVariable(QStringLiteral("txt_zuci"), Current.word);
    Flashbg->SetVariable(QStringLiteral("txt_pinyin"), Current.pinyin);
    Flashbg->SetVariable(QStringLiteral("txt_juzi"), Current.sentence);
    Flashbg->SetVariable(QStringLiteral("txt_zu"), QString::number(Group));
    // The first index of the current group. Index 12 gives 10, so txt_zu1 to txt_zu5 show items 10
    // to 14.
    const int g0 = (k / kGroupSize) * kGroupSize;
    for (int j = 0; j < kGroupSize; ++j)
        Flashbg->SetVariable(QStringLiteral("txt_zu%1").arg(j + 1), lbList.Item(g0 + j));
    Flashbg->TCallFrame(kRoot, 1);
    SayPinyin();
}

void Tfrmxhz::SayPinyin() {
    // A blank pinyin plays no sound.
    if (!Current.pinyin.trimmed().isEmpty())
        program.sounds().PlayEffect(Current.pinyin, QStringLiteral("pinyin"));
}

void Tfrmxhz::CharacterPressed() {
    // Does nothing while no character stage exists, for example after "btnmulu".
    if (!characterStage_)
        return;
    characterStage_->Play();
    SayPinyin();
    characterStage_->SetFocus();
}

bool Tfrmxhz::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button press on the character stage's widget counts. Every event is still passed
    // on to StageForm.
    if (characterStage_ && watched == characterStage_->Widget() &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        CharacterPressed();
    return StageForm::eventFilter(watched, event);
}

void Tfrmxhz::GroupBox(const QString& text, const QString& caption) {
    program.dialogs().ShowMessage(this, MessageKind::Warning, caption, text);
}

void Tfrmxhz::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    const int count = lbList.GetCount();
    if (command == QLatin1String("btnexit")) {
        Close();
        return;
    }
    if (command == QLatin1String("btnprior") || command == QLatin1String("btnnext")) {
        GoTo(StepListIndex(program.dialogs(),
                           command == QLatin1String("btnprior") ? QStringLiteral("prior")
                                                                : QStringLiteral("next"),
                           CurrentIndex, lbList));
    } else if (command.size() == 6 && command.startsWith(QLatin1String("btnzu")) &&
               command[5] >= QLatin1Char('1') && command[5] <= QLatin1Char('5')) {
        // The last character of the command picks a slot within the group. For example, Group 3
        // with "btnzu4" gives 10 + 3 = 13. A slot past the end of the book is ignored.
        const int target = (Group - 1) * kGroupSize + (command[5].unicode() - '1');
        if (target >= count)
            return;
        GoTo(target);
    } else if (command == QLatin1String("btnpriorzu")) {
        // From group 3 this goes to index 5, the first character of group 2.
        if (Group >= 2)
            GoTo((Group - 2) * kGroupSize);
        else
            GroupBox(QStringLiteral("当前已经是第一组汉字！"), kGroupCaption);
    } else if (command == QLatin1String("btnnextzu")) {
        // The last group is the one that holds the book's last character.
        if (Group * kGroupSize >= count)
            GroupBox(QStringLiteral("已经学到最后一组汉字！"), kGroupCaption);
        else
            GoTo(Group * kGroupSize);
    } else if (command == QLatin1String("chkNotRem")) {
        Flashbg->SetVariable(QStringLiteral("chkRem"), QStringLiteral("0"));
        Remembered = -1;
        return;
    } else if (command == QLatin1String("chkRem")) {
        Flashbg->SetVariable(QStringLiteral("chkRem"), QStringLiteral("1"));
        // Turning remembering on records the current index. FormClose later writes whatever index
        // is current at close.
        Remembered = CurrentIndex;
        return;
    } else if (command == QLatin1String("btnexcise")) {
        OpenPractice();
        return;
    } else if (command == QLatin1String("btnmulu")) {
        // Returns without ShowCharacter, so the character stage stays gone until the next step.
        RemoveCharacterStage();
        return;
    }
    // Every command that did not return above, unknown ones included, ends by showing the
    // character at the current index.
    ShowCharacter();
}

void Tfrmxhz::OpenPractice() {
    // Only a full group can be practised. With 23 characters, group 5 needs 25 characters and is
    // refused.
    if (lbList.GetCount() < kGroupSize * Group) {
        GroupBox(QStringLiteral("本组汉字数量少于5个，不能练习！"),
                 QStringLiteral("学汉字练习___提示！"));
        return;
    }
    // A new drill is made for each opening; it frees itself on close and brings this window back
    // through Opener.
    auto* practice = CreateForm<Tfrmhanzilianxi>(program);
    practice->PracticeGroup = Group;
    practice->Scope = QuestionScope::Group;
    practice->Opener = this;
    OpenWindow(practice);
}

void Tfrmxhz::FormClose(CloseAction& action) {
    // Frees the character stage, resumes the music and brings back the opener before saving the
    // place in the book.
    action = CloseAction::Free;
    RemoveCharacterStage();
    if (Opener)
        Opener->FlipOffScreen();
    ResumeMusic();
    if (ProfileFile* ini = program.SettingsIni.get()) {
        const bool off = Remembered == -1;
        ini->WriteInteger(kSection, QStringLiteral("ibooksel"), kBook);
        // Writes -1 when remembering is off, and otherwise the index on show at close.
        ini->WriteInteger(kSection, QStringLiteral("RemChinese"), off ? -1 : CurrentIndex);
    }
}

} // namespace ludora
