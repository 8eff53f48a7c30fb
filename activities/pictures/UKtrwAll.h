#pragma once
// The picture recognition learning window: one entry of a category at a time
// (picture, Chinese name with pinyin, English name, a sentence), read aloud in
// Chinese then English, stepping by hand or every five seconds, with the
// category's catalogue and the practice.
#include "content/ListItems.h"
#include "content/UReadXML.h"
#include "shell/StageForm.h"

#include <QPointer>
#include <QTimer>

namespace ludora {

class Tfrmktrwall final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmktrwall(Program& program);

    // Set by the opener before each show.
    QString PictureCategory;
    QString PictureCategoryTitle;
    // The Chinese corner sets itself here when it opens this window; closing
    // then shows it again instead of flipping the hub back.
    QPointer<StageForm> ChineseCorner;

    int PictureIndex = 0;
    QString PictureName;
    QString PictureEnglish, PicturePinyin, PictureIntro;
    QString ReadChinese = QStringLiteral("1");
    QString ReadEnglish = QStringLiteral("1");
    bool AutoBrowse = false;
    double ChineseSoundSeconds = 0;
    QString HelpKeyword; // "自动浏览" while the practice has auto-browse parked

    HiddenListBox lbList;
    ContentDocument XMLRead;
    QTimer Timer1; // 5 s auto-browse step
    QTimer timok;  // 10 ms: waits for the Chinese reading to end

    // "prior", "next" or "iListIndex" (PictureIndex already set by the catalogue).
    void Getrec(const QString& strkey);
    void ShowRecord(int index);
    void Timer1Timer();
    void timokTimer();

    // Loads a category's file for lookups and its stored names into the list;
    // a missing or broken file leaves both empty.
    static void LoadCategory(const Program& program, const QString& category,
                             ContentDocument& document, HiddenListBox& list);
    // Picture of an entry: the .png when it exists, else the .jpg, as a stage path.
    static QString PicturePath(const Program& program, const QString& name);
    // The two readings of an entry, as data paths.
    static QString ChineseReading(const QString& name);
    static QString EnglishReading(const QString& english);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void HandleCommand(const QString& command, const QString& args);
    void OpenPractice();
    void InfoBox(const QString& text);
};

} // namespace ludora
