/*
 * Builds the program used by the Chinese corner tests and writes the small data files those tests
 * read. Start must be called before any command is raised: it creates the program, a 30-second
 * background track, the main window, the corner, several activity windows and the info box, then
 * shows the main window. WriteLessons, WriteBook and WritePoemQuestions turn generated rows into
 * list and XML files. Titles and Book produce content numbered predictably, so tests can check
 * indices against it. OnScreen and Settle let tests observe windows that leave by moving off
 * screen, and objects freed later.
 */
#include "ChineseFixture.h"

#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Uszj.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UReadXML.h"
#include "content/U_Info.h"
#include "shell/UMain.h"

#include <QCoreApplication>

namespace ludora::testing {

Program& ChineseTest::Start() {
    // program is set first, because helpers such as OnScreen read it.
    program = &fixture.MakeProgram();
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
    program->frmMain = CreateForm<TfrmMain>(*program);
    program->frmywtd = CreateForm<Tfrmywtd>(*program);
    program->frmszj = CreateForm<Tfrmszj>(*program);
    program->frmktrw_lianxi = CreateForm<Tfrmktrw_lianxi>(*program);
    program->frmktrwall = CreateForm<Tfrmktrwall>(*program);
    // The info box is made with new rather than CreateForm, and it is the box whose lblkey the
    // practice test reads.
    program->frminfo = new Tfrminfo(*program);
    program->frmMain->Show();
    return *program;
}

void ChineseTest::WriteLessons(const QString& list, const QStringList& titles) const {
    QList<ListRow> rows;
    for (const QString& title : titles)
        rows.append({{{QStringLiteral("ChineseName"), title}}});
    fixture.WriteList(list, rows, {});
}

// Titles are one-based: Titles(3) gives "第1课", "第2课", "第3课".
QStringList ChineseTest::Titles(int count) {
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << QStringLiteral("第%1课").arg(i + 1);
    return titles;
}

// Writes list "学汉字1" with an explicit column order of HanZi, ZuCi, PinYin, JuZi.
void ChineseTest::WriteBook(const QList<BookEntry>& book) const {
    QList<ListRow> rows;
    for (const BookEntry& e : book)
        rows.append({{{QStringLiteral("HanZi"), e.hanzi},
                      {QStringLiteral("ZuCi"), e.word},
                      {QStringLiteral("PinYin"), e.pinyin},
                      {QStringLiteral("JuZi"), e.sentence}}});
    fixture.WriteList(QStringLiteral("学汉字1"), rows,
                      {QStringLiteral("HanZi"), QStringLiteral("ZuCi"), QStringLiteral("PinYin"),
                       QStringLiteral("JuZi")});
}

// Entries are zero-based, so entry i ("字i", "词i", "zi i", "句子i。") matches CurrentIndex i and every
// pinyin is distinct.
QList<BookEntry> ChineseTest::Book(int count) {
    QList<BookEntry> book;
    for (int i = 0; i < count; ++i)
        book.append({QStringLiteral("字%1").arg(i), QStringLiteral("词%1").arg(i),
                     QStringLiteral("zi%1").arg(i), QStringLiteral("句子%1。").arg(i)});
    return book;
}

// When commentBetween is set, an XML comment and a <note/> element sit before the second question,
// so a reader must skip nodes that are not list rows. Every attribute passes through EncodeText,
// and the key is always "a".
void ChineseTest::WritePoemQuestions(int count, bool commentBetween) const {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n");
    for (int i = 0; i < count; ++i) {
        if (commentBetween && i == 1)
            xml += QStringLiteral("<!-- a note -->\n<note/>\n");
        xml += QStringLiteral("<list Topic=\"%1\" strkey=\"%2\" stra=\"%3\" strb=\"%4\" "
                              "strc=\"%5\" strd=\"%6\"/>\n")
                   .arg(EncodeText(QStringLiteral("问题%1").arg(i)), EncodeText("a"),
                        EncodeText(QStringLiteral("甲%1").arg(i)), EncodeText("乙"),
                        EncodeText("丙"), EncodeText("丁"));
    }
    xml += QStringLiteral("</root>\n");
    fixture.Write(QStringLiteral("Data/XML/学古诗练习.xml"), xml.toUtf8());
}

// A window can be Visible yet moved off the program's screen, so both conditions are needed for
// "on screen".
bool ChineseTest::OnScreen(const StageForm* window) const {
    return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
}

// Posted DeferredDelete events are sent first, so pending deleteLater calls actually free their
// objects before the tests check QPointers. Any other queued events are then processed.
void ChineseTest::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace ludora::testing
