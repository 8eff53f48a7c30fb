#pragma once
// The music carousel: children's songs, one song movie at a time, from three
// collections, played on and on: when a song ends the next one starts, and
// after the last the first.
#include "content/LessonListWindow.h"

#include <QTimer>

namespace ludora {

// A collection: its list name (Data/XML/<name>.xml, also the catalogue name),
// the folder of its song movies under Data/RES/Music/, and the stage command
// that selects it.
struct SongCollection {
    QString name;
    QString folder;
    QString command;
};

const QList<SongCollection>& SongCollections();

class Tfrmyyzzl final : public TLessonListWindow {
    Q_OBJECT
public:
    explicit Tfrmyyzzl(Program& program);
    static LessonListSpec Values();

    // Set by the opener before showing: "中文儿歌", "英文儿歌" or "童谣".
    QString CollectionName = QStringLiteral("中文儿歌");
    // The folder code of the collection on show; empty for a name that is
    // no collection, so that no other collection's songs play under it.
    QString FolderCode() const { return folderCode_; }
    bool ContinuousPlay = true;

    // Commands of the song stage: "return" when the song has ended.
    void FlashPlay_MainFSCommand(const QString& command, const QString& args);
    // A song that cannot play is passed over after a short wait.
    QTimer tim_skip;
    void tim_skipTimer();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void LessonShown(int index) override;

private:
    void LoadCollection();
    void NextSong();
    // Stepping may open a box; a song that ends meanwhile moves on after it.
    void StepWithBox(const QString& strkey);

    QString folderCode_;
    bool boxOpen_ = false;
    bool endWhileBox_ = false;
    // Songs passed over in a row; a collection with no playable song stops.
    int skipped_ = 0;
};

} // namespace ludora
