/*
 * Builds the picture recognition tests on a program made of doubles. WriteCategory lays down a
 * category list, with one picture and two readings for each entry. Entries takes its rows from a
 * fixed list of ten animals. Start creates the program's five windows and shows the main one, and
 * OpenCategory presses through the main window and the hub into one category. The tests in this
 * folder write their files first, then call Start and OpenCategory, and they use Seconds to tell
 * which reading is playing by its length.
 */
#include "PicturesFixture.h"

#include "platform/audio/AudioLibrary.h"

namespace ludora::testing {

void PicturesTest::WriteCategory(const QString& name, const QList<Entry>& entries,
                                 const QStringList& jpgOnly, bool sounds) {
    QList<ListRow> rows;
    for (const Entry& e : entries) {
        rows.append({{{QStringLiteral("ChineseName"), e.chinese},
                      {QStringLiteral("EnglishName"), e.english},
                      {QStringLiteral("PingYin"), e.pinyin},
                      {QStringLiteral("JianJie"), e.intro}}});
        // The extension follows jpgOnly by Chinese name: with jpgOnly {"小猫"}, the picture is
        // 小猫.jpg for the cat and 大象.png for the elephant.
        const QString ext =
            jpgOnly.contains(e.chinese) ? QStringLiteral(".jpg") : QStringLiteral(".png");
        fixture.Write(QStringLiteral("Data/picture/ktrw/") + e.chinese + ext, "picture");
        if (sounds) {
            // The Chinese reading is named after the Chinese word and lasts 1.0 s, while the
            // English one is named after the English word and lasts 0.5 s, so a stream's length
            // alone shows which reading was loaded.
            fixture.WriteSound(QStringLiteral("Data/Sound/zici/") + e.chinese + ".mp3", 1.0);
            fixture.WriteSound(QStringLiteral("Data/Sound/word/") + e.english + ".mp3", 0.5);
        }
    }
    fixture.WriteList(
        name, rows,
        {QStringLiteral("EnglishName"), QStringLiteral("PingYin"), QStringLiteral("JianJie")});
}

QList<Entry> PicturesTest::Entries(int count) {
    static const QList<Entry> all = {
        {"大象", "elephant", "dà xiàng", "大象的鼻子长长的。"},
        {"小猫", "cat", "xiǎo māo", "小猫喵喵叫。"},
        {"小狗", "dog", "xiǎo gǒu", "小狗汪汪叫。"},
        {"老虎", "tiger", "lǎo hǔ", "老虎是森林之王。"},
        {"熊猫", "panda", "xióng māo", "熊猫爱吃竹子。"},
        {"兔子", "rabbit", "tù zi", "兔子的耳朵长长的。"},
        {"猴子", "monkey", "hóu zi", "猴子爱吃香蕉。"},
        {"长颈鹿", "giraffe", "cháng jǐng lù", "长颈鹿的脖子很长。"},
        {"斑马", "zebra", "bān mǎ", "斑马穿着条纹衣服。"},
        {"企鹅", "penguin", "qǐ é", "企鹅走路摇摇摆摆。"},
    };
    // Yields the first count entries; a count of ten or more yields all ten, and zero yields an
    // empty list.
    return all.mid(0, count);
}

Program& PicturesTest::Start() {
    program = &fixture.MakeProgram();
    // The background sound is 30 s long, far from both reading lengths, so it can never be
    // mistaken for a reading.
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 30.0);
    program->frmMain = CreateForm<TfrmMain>(*program);
    program->frmKtrw = CreateForm<TfrmKtrw>(*program);
    program->frmktrw_lianxi = CreateForm<Tfrmktrw_lianxi>(*program);
    program->frmktrwall = CreateForm<Tfrmktrwall>(*program);
    program->frm_PubForm = CreateForm<Tfrm_PubForm>(*program);
    program->frmMain->Show();
    return *program;
}

void PicturesTest::OpenCategory(const char* command) {
    // btnKTRW on the main window opens the hub, and the command then picks the category; the
    // default btnDW is the one whose title the practice tests expect to be (动物篇).
    MainStage().Raise(QStringLiteral("btnKTRW"));
    HubStage().Raise(QLatin1String(command));
}

double PicturesTest::Seconds(HSTREAM stream) const {
    AudioLibrary& audio = *fixture.audio;
    // Measures the length in bytes, then converts it to seconds through the same fake audio
    // library that holds the written sounds.
    return audio.ChannelBytes2Seconds(stream, audio.ChannelGetLength(stream, kPosByte));
}

} // namespace ludora::testing
