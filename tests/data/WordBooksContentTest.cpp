// The word books of complete the word and the word choice practice's own list
// in the generated Data/: their counts, real English words (the CMU
// pronouncing dictionary), meanings in Chinese, plain file names, and the
// spoken word, spoken meaning and picture of every entry. (The meanings'
// pinyin is checked with every table by check_chinese_texts.js.)
#include "ToolTestSupport.h"
#include "content/PlainFileName.h"
#include "content/UReadXML.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::GeneratedFile;
using testing::GeneratedFileExists;
using testing::SourceDir;

// The words of the CMU dictionary, in small letters.
const QHash<QString, QStringList>& CmuWords() {
    static const QHash<QString, QStringList> words = testing::CmuDictionary();
    return words;
}

bool AllChinese(const QString& text) {
    static const QRegularExpression chinese(QStringLiteral("^[\\x{4e00}-\\x{9fff}]+$"));
    return chinese.match(text).hasMatch();
}

struct ListCase {
    const char* list;
    int least, most;
};

TEST(WordBooksContent, EveryWordIsRealAndHasItsMeaningSoundsAndPicture) {
    ASSERT_FALSE(CmuWords().isEmpty());
    const ListCase cases[] = {{"EngLish_Word_2", 25, 40}, {"EngLish_Word_3", 25, 40},
                              {"EngLish_Word_4", 25, 40}, {"EngLish_Word_5", 25, 40},
                              {"EngLish_Word_6", 25, 40}, {"EngLish_Word_7", 25, 40},
                              {"EngLish_Word_8", 25, 40}, {"EngLish_Zhlx", 4, 60}};
    QHash<QString, QString> spelling; // a file name in small letters -> as written
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list);
        const QString file = GeneratedFile(QStringLiteral("XML/%1.xml").arg(QLatin1String(c.list)));
        QStringList english, chinese;
        try {
            english =
                ListAttributeDecoded(file, QStringLiteral("list"), QStringLiteral("EnglishName"));
            chinese =
                ListAttributeDecoded(file, QStringLiteral("list"), QStringLiteral("ChineseName"));
        } catch (const ContentFileError&) {
            ADD_FAILURE() << "cannot read " << file.toStdString();
            continue;
        }
        EXPECT_GE(english.size(), c.least);
        EXPECT_LE(english.size(), c.most);
        ASSERT_EQ(chinese.size(), english.size());
        QSet<QString> words, meanings;
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString& e = english[i];
            const QString& z = chinese[i];
            SCOPED_TRACE(e.toStdString());
            EXPECT_TRUE(CmuWords().contains(e.toLower())) << "not in the CMU dictionary";
            EXPECT_TRUE(AllChinese(z)) << z.toStdString();
            for (const QString& name : {e, z}) {
                EXPECT_TRUE(PlainFileName(name));
                EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/word/%1.mp3").arg(name)))
                    << name.toStdString();
                const QString other = spelling.value(name.toLower(), name);
                EXPECT_EQ(other, name) << "two file names that differ only in case";
                spelling.insert(name.toLower(), name);
            }
            EXPECT_TRUE(GeneratedFileExists(QStringLiteral("picture/word/%1.png").arg(e)));
            words.insert(e.toLower());
            meanings.insert(z);
        }
        // Four choices of one book must differ.
        EXPECT_EQ(words.size(), english.size());
        EXPECT_EQ(meanings.size(), chinese.size());
    }
}

TEST(WordBooksContent, TheMoviesAreThere) {
    for (const char* movie : {"DLL/KLLX.dll", "DLL/BUQuan.dll"})
        EXPECT_TRUE(GeneratedFileExists(QLatin1String(movie))) << movie;
}

} // namespace
} // namespace ludora::content
