/*
 * Runs the practice for the category the learning window has open. Each question picks an answer
 * entry, reads its name aloud in the chosen language, writes it as the question text, and hands
 * the movie four picture paths with the answer's slot in "strkey". The movie reports the child's
 * pick as "btnright" or "btnwrong". Answered counts it and draws the next question, so questions
 * follow one another until "btnexit". Closing only hides the window and brings the learning window
 * back.
 */
#include "activities/pictures/Uktrw_lianxi.h"

#include "activities/pictures/UKtrwAll.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
const QString kAutoBrowseMarker = QStringLiteral("自动浏览");
} // namespace

Tfrmktrw_lianxi::Tfrmktrw_lianxi(Program& program_)
    : StageForm(program_, QStringLiteral("看图认物练习"), QSize(922, 452), CloseAction::Hide) {}

void Tfrmktrw_lianxi::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/SYS4.Dll"));
}

void Tfrmktrw_lianxi::FormShow() {
    ApplyScreenMode();
    // Every show starts a fresh tally in Chinese and reloads the list from the learning window's
    // current category.
    PracticeTotal = PracticeRight = PracticeWrong = 0;
    PracticeLanguage = QStringLiteral("0");

    const QString category = program.frmktrwall ? program.frmktrwall->PictureCategory : QString();
    Tfrmktrwall::LoadCategory(program, category, XMLRead, lbList);
    Flashbg->SetVariable(QStringLiteral("strbiaoti"), QStringLiteral("(") + PracticeTitle + ")");
    Flashbg->SetVariable(QStringLiteral("txttotal"), QStringLiteral("0"));
    Flashbg->SetVariable(QStringLiteral("txtwrong"), QStringLiteral("0"));
    Flashbg->SetVariable(QStringLiteral("txtright"), QStringLiteral("0"));
    PracticeAnswer = program.random().draw(lbList.GetCount());
    MakePracticeQuestion();
    Flashbg->SetFocus();
}

// Each wrong entry is drawn at random. One that hits an earlier pick is redrawn above that pick
// when the pick lies in the lower half, and from below h otherwise, so the redraw cannot repeat
// it. The loops repeat while d still equals a, or while e still equals a or c. For n = 10 and a =
// 7 (above h = 5), a first c of 7 is redrawn below 5.
std::array<int, 3> Tfrmktrw_lianxi::DrawDistractors(Random& random, int a, int n) {
    const int h = n / 2;
    int c = random.draw(n);
    if (c == a)
        c = a < h ? random.draw(a + 1, n) : random.draw(h);

    int d = random.draw(n);
    do {
        if (d == a)
            d = a <= h ? random.draw(a + 1, n) : random.draw(h);
        if (d == c)
            d = c <= h ? random.draw(c + 1, n) : random.draw(h);
    } while (d == a);

    int e = random.draw(n);
    do {
        if (e == a)
            e = a <= h ? random.draw(a + 1, n) : random.draw(h);
        if (e == c)
            e = c <= h ? random.draw(c + 1, n) : random.draw(h);
        if (e == d)
            e = d <= h ? random.draw(d + 1, n) : random.draw(h);
    } while (e == c || e == a);
    return {c, d, e};
}

void Tfrmktrw_lianxi::MakePracticeQuestion() {
    Random& random = program.random();
    const int n = lbList.GetCount();
    // An empty list makes no question and leaves the stage variables as they were.
    if (n == 0)
        return;
    random.Randomize();
    slot_ = random.draw(4);
    // Clamped so the answer always indexes an entry of the current list.
    const int a = qBound(0, PracticeAnswer, n - 1);

    std::array<int, 3> wrong{{-1, -1, -1}};
    if (n >= 4) {
        wrong = DrawDistractors(random, a, n);
    } else {
        // Too few entries for three different wrong pictures: the others that
        // exist, in random order, and empty slots for the rest.
        QList<int> others;
        // Inserting each entry at a random position of the list so far shuffles them. For n = 3
        // and a = 1 the wrong slots become 0 and 2 in either order, then -1.
        for (int i = 0; i < n; ++i) {
            if (i != a)
                others.insert(random.draw(static_cast<int>(others.size()) + 1), i);
        }
        for (int i = 0; i < others.size(); ++i)
            wrong[i] = others[i];
    }

    PracticeAnswerName = lbList.Item(a);
    PracticeAnswerEnglish =
        ReadListAttribute(XMLRead, {QStringLiteral("ChineseName"), PracticeAnswerName},
                          QStringLiteral("EnglishName"));
    // Any language value other than "0" reads and writes English.
    const bool english = PracticeLanguage != QLatin1String("0");
    PlayReading(english);
    Flashbg->SetVariable(QStringLiteral("txttimu"),
                         english ? PracticeAnswerEnglish : PracticeAnswerName);
    Flashbg->SetVariable(QStringLiteral("strpath"), program.ProgramFolderURL);

    choices_ = {a, wrong[0], wrong[1], wrong[2]};
    // Swapping the answer into slot_ moves the entry that was there to slot 0. With slot_ 2, {a,
    // w0, w1, w2} becomes {w1, w0, a, w2}.
    std::swap(choices_[0], choices_[slot_]);
    const char* slotNames[] = {"stra", "strb", "strc", "strd"};
    for (int i = 0; i < 4; ++i) {
        const int entry = choices_[i];
        Flashbg->SetVariable(QLatin1String(slotNames[i]),
                             entry < 0 ? QString()
                                       : Tfrmktrwall::PicturePath(program, lbList.Item(entry)));
    }
    Flashbg->SetVariable(QStringLiteral("strkey"), QString::number(slot_));

    static const char* praise[] = {"mysoundwell", "mysoundOK", "verygood"};
    static const char* comfort[] = {"60down", "jiayou", "wrong"};
    Flashbg->SetVariable(QStringLiteral("sndok"), QLatin1String(praise[random.draw(3)]));
    Flashbg->SetVariable(QStringLiteral("sndwrong"), QLatin1String(comfort[random.draw(3)]));
    // The praise and comfort sound names are chosen for each question, and then the movie restarts
    // at frame 1 of its root.
    Flashbg->TCallFrame(kRoot, 1);
}

void Tfrmktrw_lianxi::PlayReading(bool english) {
    program.sounds().PlayFileOnEffect(english ? Tfrmktrwall::EnglishReading(PracticeAnswerEnglish)
                                              : Tfrmktrwall::ChineseReading(PracticeAnswerName));
}

void Tfrmktrw_lianxi::Answered(bool right) {
    ++PracticeTotal;
    (right ? PracticeRight : PracticeWrong) += 1;
    Flashbg->SetVariable(QStringLiteral("txttotal"), QString::number(PracticeTotal));
    if (right)
        Flashbg->SetVariable(QStringLiteral("txtright"), QString::number(PracticeRight));
    else
        Flashbg->SetVariable(QStringLiteral("txtwrong"), QString::number(PracticeWrong));
    PracticeAnswer = program.random().draw(lbList.GetCount());
    MakePracticeQuestion();
}

void Tfrmktrw_lianxi::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnread")) {
        // The movie passes the text it shows. The reading is English whenever that text differs
        // from the answer's Chinese name.
        PlayReading(args != PracticeAnswerName);
    } else if (command == QLatin1String("btnchinese")) {
        // Switching language rereads and rewrites the current question without drawing a new one.
        PracticeLanguage = QStringLiteral("0");
        PlayReading(false);
        Flashbg->SetVariable(QStringLiteral("txttimu"), PracticeAnswerName);
    } else if (command == QLatin1String("btnenglish")) {
        PracticeLanguage = QStringLiteral("1");
        PlayReading(true);
        Flashbg->SetVariable(QStringLiteral("txttimu"), PracticeAnswerEnglish);
    } else if (command == QLatin1String("btnright")) {
        Answered(true);
    } else if (command == QLatin1String("btnwrong")) {
        Answered(false);
    }
}

void Tfrmktrw_lianxi::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    Tfrmktrwall* learning = program.frmktrwall;
    if (!learning)
        return;
    // The learning window parks auto-browse under this marker while the practice is open. It is
    // restarted here and the marker is cleared, so a later close does not restart it again.
    if (learning->HelpKeyword == kAutoBrowseMarker) {
        learning->AutoBrowse = true;
        learning->Timer1.start();
        learning->HelpKeyword.clear();
    }
    learning->Flashbg->SetEnabled(true);
    learning->FlipOffScreen();
}

} // namespace ludora
