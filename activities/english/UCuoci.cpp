/*
 * Shows a tally of wrongly answered words in a fixed-size table that stays on top of other
 * windows. ShowTally fills the table, centres the window on the primary screen and brings it
 * forward. Fill rebuilds the rows from the tally's two parallel lists: the words and their counts.
 * Clicking or activating a row plays that row's word. Closing only hides the window, so the same
 * widget is refilled and shown again later; its style sheet is applied on the first Fill, not in
 * the constructor.
 */
#include "activities/english/UCuoci.h"

#include "activities/english/WrongWordTally.h"
#include "content/PlainFileName.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ludora {
namespace {
// Column indices of the table. Fill and LVmodifyClick address cells by these, so their order must
// match the header labels set in the constructor.
enum Column { kBlank, kNumber, kWord, kCount, kSpeak };
const QString kSpeakerIcon = QStringLiteral("Data/picture/ui/1f50a.svg");
} // namespace

Tfrmcuoci::Tfrmcuoci(Program& program) : QWidget(nullptr), program_(program) {
    setWindowTitle(QStringLiteral("错词情况统计"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(695, 460);
    LVmodify = new QTreeWidget(this);
    LVmodify->setObjectName(QStringLiteral("LVmodify"));
    LVmodify->setRootIsDecorated(false);
    LVmodify->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVmodify->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVmodify->setAlternatingRowColors(true);
    LVmodify->setHeaderLabels({QStringLiteral(" "), QStringLiteral("序号"), QStringLiteral("单词"),
                               QStringLiteral("做错次数"), QStringLiteral("发音")});
    // One width per column, in Column order. The first column, kBlank, is 1 pixel wide, so in
    // practice it is not seen. The loop covers exactly these five entries.
    const int widths[] = {1, 100, 360, 150, 81};
    for (int c = 0; c < 5; ++c) {
        LVmodify->setColumnWidth(c, widths[c]);
        LVmodify->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    // With stretching off, the columns keep the fixed widths above instead of the last one taking
    // up the remaining space.
    LVmodify->header()->setStretchLastSection(false);
    LVmodify->setAccessibleName(windowTitle());
    // A mouse click and keyboard activation both play the word. The handler reads the current item
    // rather than the item passed by the signal.
    connect(LVmodify, &QTreeWidget::itemClicked, this, [this] { LVmodifyClick(); });
    connect(LVmodify, &QTreeWidget::itemActivated, this, [this] { LVmodifyClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LVmodify);
}

void Tfrmcuoci::ShowTally(const WrongWordTally& tally) {
    Fill(tally);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
}

void Tfrmcuoci::Fill(const WrongWordTally& tally) {
    // The book is made at start-up but seldom opened: its look (a style sheet,
    // the dearest part of making it) waits for the first filling.
    if (LVmodify->styleSheet().isEmpty()) {
        LVmodify->setStyleSheet(QStringLiteral(
            "QTreeWidget { background: white; font-size: 19px; font-weight: bold; }"
            "QTreeWidget::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0;"
            " min-height: 34px; }"));
    }
    // clear deletes the old rows, so each Fill starts from an empty table.
    LVmodify->clear();
    const QString icon = program_.DataFile(kSpeakerIcon);
    // A missing icon file gives an empty icon, so the rows still appear, only without the speaker
    // picture.
    const QIcon speaker = QFileInfo(icon).isFile() ? QIcon(icon) : QIcon();
    for (qsizetype i = 0; i < tally.SListCuoCi.size(); ++i) {
        auto* row = new QTreeWidgetItem(LVmodify);
        row->setText(kNumber, QString::number(i + 1));
        row->setText(kWord, tally.SListCuoCi[i]);
        // The counts are read with value(), so a word with no matching count shows 0. For example,
        // three words and two counts give a third row with count 0.
        row->setText(kCount, QString::number(tally.NListCuoCi.value(i)));
        row->setIcon(kSpeak, speaker);
        for (int c = kNumber; c <= kSpeak; ++c)
            row->setTextAlignment(c, Qt::AlignCenter);
    }
}

void Tfrmcuoci::LVmodifyClick() {
    // currentItem is null when nothing is selected, for example right after a Fill has cleared the
    // table.
    const QTreeWidgetItem* row = LVmodify->currentItem();
    if (!row)
        return;
    const QString word = row->text(kWord);
    // The word is a file name here: one that could leave its folder is not spoken.
    if (!PlainFileName(word))
        return;
    program_.sounds().PlayEffect(word, QStringLiteral("word"));
}

void Tfrmcuoci::closeEvent(QCloseEvent* event) {
    // Ignoring the close event keeps the widget alive, and hiding it lets ShowTally bring back the
    // same window.
    event->ignore();
    hide();
}

} // namespace ludora
