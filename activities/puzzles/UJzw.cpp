/*
 * Shows one teaser or riddle at a time on the stage, chosen from a number list laid over the
 * scene. The window caption selects the content's table, which names the XML list, the settings
 * section and how many numbers are offered. Every showing reloads that list and restores the saved
 * position, and closing writes the position back. The stage's buttons step through the questions,
 * play a question's recording or close the window.
 */
#include "activities/puzzles/UJzw.h"

#include "activities/puzzles/AskBox.h"
#include "content/UReadXML.h"
#include "platform/Dialogs.h"
#include "platform/ProfileFile.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QComboBox>
#include <QFont>

namespace ludora {
namespace {

// The window is built with this caption, so it opens on the teasers until SetContent changes it.
const Tfrmjzw::Table kTeasers{"急转弯", "jzw", "JZW", 200};
const Tfrmjzw::Table kRiddles{"猜谜语", "cmy", "CMY", 100};
// Where the number list sits on the scene: beside the heading, clear of the
// way back at the top right, big enough for a child's finger.
const QRect kNumbersDesign(560, 16, 96, 44);

} // namespace

Tfrmjzw::Tfrmjzw(Program& program_, StageForm* camp)
    : StageForm(program_, QString::fromUtf8(kTeasers.caption), QSize(742, 345), CloseAction::Hide),
      Camp(camp) {}

const Tfrmjzw::Table& Tfrmjzw::TableOf(Content content) {
    return content == Content::Riddles ? kRiddles : kTeasers;
}

void Tfrmjzw::SetContent(Content content) {
    setWindowTitle(QString::fromUtf8(TableOf(content).caption));
}

Tfrmjzw::Content Tfrmjzw::CurrentContent() const {
    // Any caption other than the riddles' one counts as teasers.
    return windowTitle() == QString::fromUtf8(kRiddles.caption) ? Content::Riddles
                                                                : Content::Teasers;
}

void Tfrmjzw::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/jzw.dll"));
    cmbnumber = new QComboBox(this);
    cmbnumber->setEditable(false);
    cmbnumber->setAccessibleName(QStringLiteral("题号"));
    cmbnumber->setMaxVisibleItems(12);
    cmbnumber->setStyleSheet(
        QStringLiteral("QComboBox { background: #fffaf0; color: #3b2a1a; border: 3px solid #ff9f1c;"
                       " border-radius: 10px; padding-left: 8px; font-weight: bold; }"
                       "QComboBox QAbstractItemView { background: #fffaf0; color: #3b2a1a;"
                       " selection-background-color: #ffd9a0; selection-color: #3b2a1a; }"));
    // activated fires only on the child's own choice, not on setCurrentIndex, so FormShow and Step
    // call ShowQuestion themselves.
    connect(cmbnumber, &QComboBox::activated, this, [this](int) { ShowQuestion(); });
}

void Tfrmjzw::LoadTable() {
    const Table& table = TableOf(CurrentContent());
    ContentDocument document;
    document.Load(program.DataFile(QStringLiteral("Data/XML/%1.xml").arg(table.list)));
    // A missing or broken file leaves blanks, as entries without content do.
    questions_ =
        ListAttributeOf(document, QStringLiteral("list"), QStringLiteral("Question"), false);
    answers_ = ListAttributeOf(document, QStringLiteral("list"), QStringLiteral("Answer"), false);
}

void Tfrmjzw::FormShow() {
    ApplyScreenMode();
    LoadTable();
    const Table& table = TableOf(CurrentContent());
    // Without a settings file, every showing starts at the first question.
    int saved = 0;
    if (program.SettingsIni)
        saved = program.SettingsIni->ReadInteger(QString::fromLatin1(table.section),
                                                 QStringLiteral("icur"), 0);
    // A position the file cannot hold (negative, past the end, not a number)
    // opens at the first question.
    if (saved < 0 || saved >= table.offered)
        saved = 0;
    // The list is refilled at each showing because the count differs by content. For riddles it
    // runs "1".."100", so a saved 150 was already reset to 0 above.
    cmbnumber->clear();
    for (int i = 1; i <= table.offered; ++i)
        cmbnumber->addItem(QString::number(i));
    cmbnumber->setCurrentIndex(saved);
    // The index is set before ShowQuestion, which reads it, and the stage is then told the caption
    // as the kind of question.
    ShowQuestion();
    Flashbg->SetVariable(QStringLiteral("timutype"), windowTitle());
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
    PlaceNumbers();
    cmbnumber->show();
    Flashbg->SetFocus();
}

void Tfrmjzw::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    PlaceNumbers();
}

void Tfrmjzw::PlaceNumbers() {
    // The list may not exist yet when a resize arrives.
    if (!cmbnumber)
        return;
    const QRect place = DesignToClient(kNumbersDesign, QSize(ClientWidth(), ClientHeight()));
    cmbnumber->setGeometry(place);
    QFont font = cmbnumber->font();
    // The font follows the box height. An unscaled 44-pixel box gets 44 * 11 / 20 = 24-pixel
    // digits, and the size never drops below 12.
    font.setPixelSize(qMax(12, place.height() * 11 / 20));
    cmbnumber->setFont(font);
    cmbnumber->raise();
}

int Tfrmjzw::Selected() const {
    return cmbnumber ? cmbnumber->currentIndex() : -1;
}

void Tfrmjzw::ShowQuestion() {
    const int i = Selected();
    if (i < 0)
        return;
    // value() gives an empty string for an index past the loaded list, so a number without an
    // entry shows blanks.
    const QString answer = answers_.value(i);
    Flashbg->SetVariable(QStringLiteral("lblkey"),
                         QStringLiteral("【 ") + answer + QStringLiteral(" 】"));
    // Riddles keep their line breaks as the content stores them (CR LF); the
    // stage breaks lines at LF alone.
    QString question = questions_.value(i);
    // CR LF is replaced first; replacing a lone CR first would turn each CR LF into two breaks.
    question.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Flashbg->SetVariable(QStringLiteral("txttopic"),
                         QStringLiteral(" ") + question + QStringLiteral(" "));
}

void Tfrmjzw::Step(int by) {
    const int i = Selected();
    const int next = i + by;
    // At either end nothing moves and the child is told so; the sign of `by` picks the
    // first-question or last-question message.
    if (i < 0 || next < 0 || next >= cmbnumber->count()) {
        program.dialogs().ShowMessage(
            this, MessageKind::Information,
            QStringLiteral("[ ") + windowTitle() + QStringLiteral(" ] 说明！"),
            by < 0 ? QStringLiteral("当前已经是第一题！") : QStringLiteral("当前已经是最后一题！"));
        return;
    }
    cmbnumber->setCurrentIndex(next);
    ShowQuestion();
}

// btnspeek plays question i's recording, named i + 1 (index 0 plays "1"), from the folder named by
// the table's list. It plays only when that question has text.
void Tfrmjzw::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnprio")) {
        Step(-1);
    } else if (command == QLatin1String("btnnext")) {
        Step(+1);
    } else if (command == QLatin1String("btnspeek")) {
        // Read aloud for a child who cannot read yet: the question's own
        // recording, named by its number.
        if (Selected() >= 0 && !questions_.value(Selected()).isEmpty())
            program.sounds().PlayEffect(QString::number(Selected() + 1),
                                        QString::fromLatin1(TableOf(CurrentContent()).list));
    }
}

void Tfrmjzw::FormClose(CloseAction& action) {
    // Hidden, not freed, so the same window serves the next opening.
    action = CloseAction::Hide;
    program.sounds().StopEffect();
    // The position is read before the list is cleared, since clearing leaves no selection. It is
    // saved under the current content's section.
    const int i = Selected();
    if (program.SettingsIni && i >= 0)
        program.SettingsIni->WriteInteger(QString::fromLatin1(TableOf(CurrentContent()).section),
                                          QStringLiteral("icur"), i);
    cmbnumber->clear();
    if (Camp)
        Camp->FlipOffScreen();
}

} // namespace ludora
