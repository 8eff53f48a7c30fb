/*
 * Reads one numbered character book into a list of entries. Each entry is a row that joins the
 * HanZi, ZuCi, PinYin and JuZi attributes of the file's list elements. At hands out padded
 * entries, and Characters gives the character and pinyin pairs that the question maker takes.
 */
#include "activities/chinese/CharacterBook.h"

#include "content/UReadXML.h"
#include "shell/Program.h"

namespace ludora {

void CharacterBook::Load(const Program& program, int book) {
    // Cleared first, so a failed load leaves an empty book rather than the previous one.
    entries_.clear();
    ContentDocument document;
    if (!document.Load(program.DataFile(File(book))))
        return;
    auto column = [&](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList hanzi = column("HanZi"), words = column("ZuCi"), pinyin = column("PinYin"),
                      sentences = column("JuZi");
    // The HanZi column sets the row count. A shorter column gives an empty string for its missing
    // rows through value(i).
    for (qsizetype i = 0; i < hanzi.size(); ++i)
        entries_.append({hanzi[i], words.value(i), pinyin.value(i), sentences.value(i)});
}

BookEntry CharacterBook::At(int index) const {
    const QString blank = QStringLiteral(" ");
    if (index < 0 || index >= Count())
        return {blank, blank, blank, blank};
    BookEntry e = entries_[index];
    // Empty word, pinyin and sentence fields become a single space. The hanzi field is left as it
    // is.
    for (QString* field : {&e.word, &e.pinyin, &e.sentence}) {
        if (field->isEmpty())
            *field = blank;
    }
    return e;
}

QList<BookCharacter> CharacterBook::Characters() const {
    QList<BookCharacter> characters;
    for (const BookEntry& e : entries_)
        characters.append({e.hanzi, e.pinyin});
    return characters;
}

} // namespace ludora
