/*
 * A StageForm window with a background movie, a lesson list at its left that stays hidden until
 * the pointer nears the left edge, and at most one run-time stage playing the chosen lesson.
 * FormShow fills the list from the XML file named by spec_.listName and plays its first row
 * through lbListClick, which replaces the lesson stage on every call. Commands from the movies go
 * through HandleLessonCommand to Getrec, which moves CurrentIndex and plays that row. A left
 * double click enlarges the lesson to the client area until btnnotfull is clicked. spec_ supplies
 * the texts, sizes, commands and title style.
 */
#include "content/LessonListWindow.h"

#include "content/UMulu.h"
#include "content/UReadXML.h"
#include "controls/uIListControl.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"
#include "shell/UMain.h"

#include <QMouseEvent>
#include <QPushButton>

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
// The margin over an enlarged lesson stage, which then starts at the left edge.
constexpr int kLessonRevealMargin = 20;
constexpr int kListWidth = 220;
} // namespace

TLessonListWindow::TLessonListWindow(Program& program_, LessonListSpec spec)
    : StageForm(program_, spec.caption, spec.designClient, CloseAction::Free),
      spec_(std::move(spec)) {
    lbList = new TIListBox(this);
    lbList->SetGUIStyle(lcgLowered);
    // Rows as tall as the window asks, not as its font: a child's finger.
    lbList->SetAutoItemHeight(false);
    lbList->SetItemHeight(spec_.listItemHeight);
    lbList->SetColor(spec_.listColor);
    lbList->setAccessibleName(spec_.listCaption);
    lbList->setWindowTitle(spec_.listCaption);
    QFont listFont(QStringLiteral("微软雅黑"));
    listFont.setPixelSize(16);
    lbList->setFont(listFont);
    lbList->hide();
    connect(lbList, &TIListControl::Click, this, &TLessonListWindow::lbListClick);

    btnnotfull = new QPushButton(QStringLiteral("退出最大化"), this);
    btnnotfull->setObjectName(QStringLiteral("btnnotfull"));
    btnnotfull->setAccessibleName(QStringLiteral("退出最大化"));
    btnnotfull->setFixedSize(146, 49);
    btnnotfull->setStyleSheet(QStringLiteral(
        "QPushButton { color: #c00000; background: #fff4d6; border: 2px solid #c00000;"
        " border-radius: 12px; font: bold 16px; }"
        "QPushButton:focus { border-color: #1a73e8; }"));
    btnnotfull->hide();
    connect(btnnotfull, &QPushButton::clicked, this, &TLessonListWindow::btnnotfullClick);

    // Mouse tracking delivers moves without a button held, which the list reveal in eventFilter
    // needs.
    if (QWidget* stage = Flashbg->Widget()) {
        stage->setMouseTracking(true);
        stage->installEventFilter(this);
    }
    // Only a window whose spec names a catalogue command registers; the callback turns an index
    // into GoToLesson.
    if (!spec_.catalogueCommand.isEmpty())
        RegisterCatalogueOwner(program, spec_.listName, this,
                               [this](int index) { return GoToLesson(index); });
    LoadMovie(spec_.backgroundMovie);
}

TLessonListWindow::~TLessonListWindow() = default;

QString TLessonListWindow::LessonMovie(int index) const {
    // The index counts from 0, the files from 1: index 0 plays Data/RES/<lessonFolder>/1.dat.
    return QStringLiteral("Data/RES/%1/%2.dat").arg(spec_.lessonFolder).arg(index + 1);
}

bool TLessonListWindow::Enlarged() const {
    // Enlarged and ListRevealed read widget visibility; there are no separate flags to keep in
    // step.
    return !btnnotfull->isHidden();
}

bool TLessonListWindow::ListRevealed() const {
    return !lbList->isHidden();
}

void TLessonListWindow::LoadLessonList() {
    lbList->Clear();
    CurrentIndex = 0;
    const QString file =
        program.DataFile(QStringLiteral("Data/XML/") + spec_.listName + QStringLiteral(".xml"));
    // A missing or broken list file leaves the list empty, so FormShow plays no lesson.
    try {
        lbList->Items().Assign(
            ListAttributeRaw(file, QStringLiteral("list"), QStringLiteral("ChineseName")));
    } catch (const ContentFileError&) {
        // No list: an empty window whose way back still works.
    }
}

void TLessonListWindow::PlaceList() {
    // Never taller than this window's own client area, nor than the main window's when there is
    // one.
    const int height = program.frmMain ? program.frmMain->ClientHeight() : ClientHeight();
    lbList->setGeometry(0, 0, kListWidth, qMin(height, ClientHeight()));
}

void TLessonListWindow::FormShow() {
    // The list is placed and filled before its first row is chosen, so lbListClick finds an item
    // to play.
    ApplyScreenMode();
    PlaceList();
    LoadLessonList();
    PauseMusic();
    if (lbList->GetCount() > 0) {
        lbList->SetItemIndex(0);
        lbListClick();
    }
    SendTitle(0);
    Flashbg->TCallFrame(kRoot, 0);
    if (lessonStage_)
        lessonStage_->SetFocus();
    Flashbg->SetFocus();
}

void TLessonListWindow::SendTitle(int index, bool lessonShown) {
    const QString title = lbList->Item(index);
    // Bracketed unless the style is EveryLesson, or the style is StepBracketed while a lesson is
    // shown.
    const bool bracketed = spec_.title != LessonListSpec::Title::EveryLesson &&
                           !(lessonShown && spec_.title == LessonListSpec::Title::StepBracketed);
    Flashbg->SetVariable(QStringLiteral("str_biaoti"),
                         bracketed ? spec_.titleOpen + title + spec_.titleClose : title);
}

void TLessonListWindow::RemoveLessonStage() {
    // The stage may be the one whose command got us here.
    FreeRunTimeStage(lessonStage_, this);
    lessonStage_ = nullptr;
}

void TLessonListWindow::lbListClick() {
    const int i = lbList->ItemIndex();
    // With no row selected nothing is removed or created.
    if (i < 0)
        return;
    if (FirstLesson)
        FirstLesson = false;
    // The old stage goes before the new one is made, so only one lesson stage exists.
    RemoveLessonStage();

    Stage* stage = CreateRunTimeStage(*this, this);
    lessonStage_ = stage;
    stage->SetBackgroundColor(QColor(0xff, 0xfd, 0xf6));
    // Lesson movies reach DeliverCommand only when the spec asks for it.
    if (spec_.routeLessonCommands)
        connect(stage, &Stage::FSCommand, this, &StageForm::DeliverCommand);
    lbList->raise();
    PlaceLessonStage();
    stage->SetFocus();
    stage->LoadMovie(program.DataFile(LessonMovie(i)));
    stage->SetFocus();
    LessonShown(i);
    CurrentIndex = i;
    // OnShowBracketed keeps the title FormShow sent.
    if (spec_.title != LessonListSpec::Title::OnShowBracketed)
        SendTitle(i, true);
}

void TLessonListWindow::PlaceLessonStage() {
    // Enlarged uses the client area; otherwise the spec's rectangle is passed through
    // ScaleControl.
    if (Enlarged()) {
        // The whole client area: the outer height would run under the border.
        lessonRect_ = QRect(0, 0, ClientWidth(), ClientHeight());
        btnnotfull->move(ClientWidth() - btnnotfull->width() - 5, 5);
        btnnotfull->raise();
    } else {
        const QRect& r = spec_.lessonRect;
        lessonRect_ = ScaleControl(r.left(), r.top(), r.width(), r.height());
    }
    if (lessonStage_) {
        if (QWidget* widget = lessonStage_->Widget())
            widget->setGeometry(lessonRect_);
    }
    // The list stays above the stage, so a revealed list covers the lesson.
    lbList->raise();
}

void TLessonListWindow::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    PlaceList();
    PlaceLessonStage();
}

void TLessonListWindow::StepBox(const QString& text) {
    program.dialogs().ShowMessage(this, spec_.stepBoxKind, spec_.stepCaption, text);
}

void TLessonListWindow::Getrec(const QString& strkey) {
    const int count = lbList->GetCount();
    // With an empty list every request is ignored.
    if (count == 0)
        return;
    if (strkey == QLatin1String("prior")) {
        // At the first lesson "prior" shows spec_.firstLessonText and changes nothing; "next" at
        // the last does the same with lastLessonText.
        if (CurrentIndex <= 0) {
            StepBox(spec_.firstLessonText);
            return;
        }
        --CurrentIndex;
    } else if (strkey == QLatin1String("next")) {
        if (CurrentIndex + 1 >= count) {
            StepBox(spec_.lastLessonText);
            return;
        }
        ++CurrentIndex;
    }
    // Any other key, such as the one GoToLesson sends, plays the CurrentIndex its caller set: with
    // 5 rows, GoToLesson(2) plays row 2.
    if (CurrentIndex < 0 || CurrentIndex >= count) {
        // An index from outside that names no lesson: stay where we are.
        CurrentIndex = qMax(0, lbList->ItemIndex());
        return;
    }
    lbList->SetItemIndex(CurrentIndex);
    lbListClick();
    // After lbListClick's own title, SendTitle runs again with its second argument left out, and
    // frame 0 of kRoot is called as in FormShow.
    if (spec_.title != LessonListSpec::Title::OnShowBracketed) {
        SendTitle(CurrentIndex);
        Flashbg->TCallFrame(kRoot, 0);
    }
}

bool TLessonListWindow::GoToLesson(int index) {
    // The range is checked here, and false tells the catalogue caller that no lesson was chosen.
    if (index < 0 || index >= lbList->GetCount())
        return false;
    CurrentIndex = index;
    Getrec(QStringLiteral("iListIndex"));
    return true;
}

void TLessonListWindow::ParkLessonStage() {
    // The stage is kept and given a fixed movie, not freed.
    if (lessonStage_)
        lessonStage_->LoadMovie(program.DataFile(QStringLiteral("Data/systxt/key.swf")));
}

void TLessonListWindow::CatalogueRequest() {
    RequestCatalogue(*this, spec_.listName, QString());
}

bool TLessonListWindow::HandleLessonCommand(const QString& command) {
    if (command.isEmpty())
        return false;
    // Checked in this order, so when two spec commands are equal the earlier wins; an empty
    // command never matches, as it returned above.
    if (command == spec_.exitCommand)
        Close();
    else if (command == spec_.priorCommand)
        Getrec(QStringLiteral("prior"));
    else if (command == spec_.nextCommand)
        Getrec(QStringLiteral("next"));
    else if (command == spec_.replayCommand)
        lbListClick();
    else if (command == spec_.catalogueCommand)
        CatalogueRequest();
    else
        return false;
    return true;
}

void TLessonListWindow::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    HandleLessonCommand(command);
}

void TLessonListWindow::RevealList(bool on) {
    if (on) {
        lbList->show();
        lbList->raise();
        lbList->setFocus();
    } else if (ListRevealed()) {
        lbList->hide();
    }
}

// x is in window coordinates; over the enlarged lesson, which starts at the left edge, the fixed
// kLessonRevealMargin is used instead.
void TLessonListWindow::PointerOverStage(int x) {
    RevealList(x < spec_.revealMargin);
}

void TLessonListWindow::PointerOverLesson(int x) {
    RevealList(x < kLessonRevealMargin);
}

void TLessonListWindow::LessonDoubleClicked() {
    if (Enlarged())
        return;
    savedLessonRect_ = lessonRect_;
    btnnotfull->show();
    PlaceLessonStage();
    btnnotfull->setFocus();
    if (lessonStage_)
        lessonStage_->SetFocus();
}

void TLessonListWindow::btnnotfullClick() {
    btnnotfull->hide();
    // Restores the saved rectangle directly instead of calling PlaceLessonStage.
    lessonRect_ = savedLessonRect_;
    if (lessonStage_) {
        if (QWidget* widget = lessonStage_->Widget())
            widget->setGeometry(lessonRect_);
        lessonStage_->SetFocus();
    }
}

bool TLessonListWindow::eventFilter(QObject* watched, QEvent* event) {
    QWidget* lesson = lessonStage_ ? lessonStage_->Widget() : nullptr;
    QWidget* background = Flashbg->Widget();
    if (event->type() == QEvent::MouseMove && (watched == background || watched == lesson)) {
        auto* widget = static_cast<QWidget*>(watched);
        // The widget's own x is added to turn the event's position into its parent's coordinates.
        const int x = widget->x() + static_cast<QMouseEvent*>(event)->position().toPoint().x();
        if (watched == lesson)
            PointerOverLesson(x);
        else
            PointerOverStage(x);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == lesson &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LessonDoubleClicked();
    }
    // The event always passes on; nothing is consumed here.
    return StageForm::eventFilter(watched, event);
}

void TLessonListWindow::FormClose(CloseAction& action) {
    // The window is always freed, whatever the caller asked; music paused in FormShow resumes
    // here.
    action = CloseAction::Free;
    ResumeMusic();
    RemoveLessonStage();
    if (Opener)
        Opener->FlipOffScreen();
}

} // namespace ludora
