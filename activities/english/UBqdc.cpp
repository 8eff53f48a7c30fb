/*
 * Runs the complete-the-word activity. FormCreate gives the movie the book titles, and FormShow
 * selects the first book. cmblistChange reads and shuffles that book, and NextWord walks the
 * shuffled order through AskRow. A "btnright" command from the movie starts Timer1's two-second
 * pause, after which Timer1Timer moves one word on. Running past the last word asks whether to go
 * again; cancelling closes the window.
 */
#include "activities/english/UBqdc.h"

#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {
namespace {
// Shared caption of the empty-book box and the end-of-book question.
const QString kCaption = QStringLiteral("[ 补全单词 ] 说明！");
} // namespace

Tfrmbqdc::Tfrmbqdc(Program& program_, StageForm* opener)
    : HubActivity(program_, QStringLiteral("补全单词"), QSize(786, 512), opener,
                  QStringLiteral("Data/DLL/BUQuan.dll"), Music::Pause) {
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &Tfrmbqdc::Timer1Timer);
}

void Tfrmbqdc::FormCreate() {
    HubActivity::FormCreate();
    Flashbg->SetVariable(QStringLiteral("str_read"), QStringLiteral("英文"));
    QStringList titles;
    for (const WordBookName& book : WordBooks())
        titles.append(book.title);
    // Titles are joined with '|' into one string for the movie's book picker.
    Flashbg->SetVariable(QStringLiteral("str_books"), titles.join(u'|'));
}

void Tfrmbqdc::FormShow() {
    HubActivity::FormShow();
    SelectBook(0);
    Flashbg->SetFocus();
}

void Tfrmbqdc::Stopping() {
    Timer1.stop();
}

void Tfrmbqdc::SelectBook(int index) {
    // Out-of-range indices are clamped; with five books, 7 becomes 4.
    BookIndex = qBound(0, index, static_cast<int>(WordBooks().size()) - 1);
    Flashbg->SetVariable(QStringLiteral("str_book"), QString::number(BookIndex));
    cmblistChange();
}

void Tfrmbqdc::cmblistChange() {
    Timer1.stop();
    onStage_ = false;
    LVList = ReadWordList(WordListFile(program, WordBooks()[BookIndex].list));
    Random& random = program.random();
    // Each book change reshuffles, so a new book or a re-pick of the same one never repeats the
    // last order.
    random.Randomize();
    WordOrder = random.Order(static_cast<int>(LVList.size()));
    OrderPos = 0;
    if (LVList.isEmpty()) {
        // Asking "once more?" about an empty book would ask for ever: say it
        // once and let the child pick another book.
        for (const char* name : {"str_word", "str_cur", "stra", "strb", "strc", "strd", "str_key",
                                 "allword", "showchinese", "str_chinese", "str_english"})
            Flashbg->SetVariable(QLatin1String(name), QString());
        Flashbg->TCallFrame(QStringLiteral("_root"), 1);
        program.dialogs().ShowMessage(this, MessageKind::Information, kCaption,
                                      QStringLiteral("小朋友，这本单词书里还没有单词，"
                                                     "请换一本试试吧！"));
        return;
    }
    NextWord();
}

bool Tfrmbqdc::EndOfBook() {
    // While the box is up, asking_ makes NextWord return at once, so no second question can open.
    asking_ = true;
    const bool again =
        AskOkCancel(program.dialogs(), this, kCaption,
                    QStringLiteral("小朋友，你已经完成了本类型的练习了。\r\r是否继续练习呢？\r\r"
                                   "点击[确定]，可重新练习，点击[取消]，将退出本练习！"));
    asking_ = false;
    if (!again) {
        Close();
        return false;
    }
    // Starting again replays the same shuffled order from its first word.
    OrderPos = 0;
    return true;
}

void Tfrmbqdc::NextWord() {
    if (asking_ || Closing() || WordOrder.isEmpty())
        return;
    if (OrderPos >= WordOrder.size() && !EndOfBook())
        return;
    AskRow(LVList[WordOrder[OrderPos]]);
}

void Tfrmbqdc::AskRow(const BookWord& word) {
    const auto q = MissingLetterQuestion::Make(word.english, program.random());
    // When no question can be made from a word, nothing is shown and onStage_ stays false, so
    // btnright is ignored for it.
    if (!q)
        return;
    Distractor1 = q->wrong[0];
    Distractor2 = q->wrong[1];
    Distractor3 = q->wrong[2];
    Stage& stage = *Flashbg;
    stage.SetVariable(QStringLiteral("str_word"), q->shown);
    stage.SetVariable(QStringLiteral("str_cur"),
                      QStringLiteral("%1/%2").arg(OrderPos + 1).arg(LVList.size()));
    for (int place = 0; place < 4; ++place)
        stage.SetVariable(QStringLiteral("str") + QChar(u'a' + place), q->letters[place]);
    stage.SetVariable(QStringLiteral("str_key"), q->Key());
    stage.SetVariable(QStringLiteral("allword"), word.english);
    stage.SetVariable(QStringLiteral("showchinese"), word.chinese);
    const auto address = [this](const QString& name) {
        const QString path = WordSoundPath(program, name);
        return path.isEmpty() ? path : QStringLiteral("file:///") + path;
    };
    stage.SetVariable(QStringLiteral("str_chinese"), address(word.chinese));
    stage.SetVariable(QStringLiteral("str_english"), address(word.english));
    stage.SetVariable(QStringLiteral("str_pic"), WordPicturePath(program, word));
    stage.TCallFrame(QStringLiteral("_root"), 1);
    stage.Play();
    onStage_ = true;
}

void Tfrmbqdc::Timer1Timer() {
    Timer1.stop();
    ++OrderPos;
    NextWord();
}

void Tfrmbqdc::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnright")) {
        // One right answer moves on once: a second report during the pause
        // would skip a word.
        if (!onStage_ || Timer1.isActive())
            return;
        onStage_ = false;
        Timer1.start();
    } else if (command == QLatin1String("cmblist")) {
        bool ok = false;
        const int index = args.trimmed().toInt(&ok);
        // An index that is not a number, or lies outside the book list, is ignored.
        if (ok && index >= 0 && index < WordBooks().size())
            SelectBook(index);
    }
}

} // namespace ludora
