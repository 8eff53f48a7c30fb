#pragma once
// The program-wide state and services every window shares. The main window
// sets the screen mode, profile and music state; the platform services are
// given at start-up (real ones by the program, doubles by tests).
#include "platform/UserFolders.h"
#include "shell/AreaTable.h"
#include "shell/Position_Scale.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace ludora {

class AudioLibrary;
class Clock;
class Dialogs;
class ProfileFile;
class Random;
class Sounds;
class StageFactory;

class TfrmMain;
class Tfrmsplash;
class Tfrmset;
class Tfrminfo;
class Tfrmmulu;
class TfrmKtrw;
class Tfrmktrwall;
class Tfrmktrw_lianxi;
class Tfrm_PubForm;
class Tfrmywtd;
class Tfrmdzg;
class Tfrmszj;
class Tfrmcuoci;

// What the program gets from the machine.
struct Platform {
    QString programFolder; // ends with '/'
    // Where this user's files are kept; empty: in the program folder.
    UserFolders user;
    Dialogs* dialogs = nullptr;
    AudioLibrary* audio = nullptr;
    StageFactory* stages = nullptr;
    Random* random = nullptr;
    Clock* clock = nullptr; // the machine's clock when null
    std::function<ScreenInfo()> screen;
    // Ends the program (the main window's close); tests record it instead.
    std::function<void()> quit;
};

// A window that owns a named content list and takes the entry a child picks
// for it in the catalogue. Windows register themselves, so the shared layers
// name no area; an owner that is gone takes nothing.
struct ListOwner {
    QPointer<QObject> window;
    std::function<bool(int index)> take;
};

class Program {
public:
    explicit Program(Platform platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const Platform& platform() const { return platform_; }
    Dialogs& dialogs() const { return *platform_.dialogs; }
    AudioLibrary& audio() const { return *platform_.audio; }
    Random& random() const { return *platform_.random; }
    StageFactory& stages() const { return *platform_.stages; }
    const Clock& clock() const;
    ScreenInfo Screen() const;
    Sounds& sounds() const { return *sounds_; }
    void Quit() const;

    const QString& ProgramFolder() const { return platform_.programFolder; }
    // Program folder + a relative data path (either separator, any case),
    // resolved to the existing file when there is one.
    QString DataFile(const QString& relative) const;

    // A file this user changes (see platform/UserFolders.h for where it is).
    QString UserFile(UserFileKind kind, const QString& name) const;
    // Makes the folder of kind before a first write; false when it cannot be.
    bool PrepareUserFolder(UserFileKind kind) const;
    // The settings file as this user reads and writes it.
    std::unique_ptr<ProfileFile> OpenSettings() const;

    // --- program-wide state, owned by the main window ---
    std::unique_ptr<ProfileFile> SettingsIni;
    QString UserName, UserAge, UserLove;
    QString UserPicture, UserPictureSelf1, UserPictureSelf2, UserPictureSelf3;
    bool FlickerFree = false;
    bool MusicOn = true;
    ScreenModeState mode; // ScreenMode, FullScreenOn, SavedClientHeight/Width, LayoutHeight
    QString ProgramFolderURL;
    QString CatalogueName;
    QHash<QString, ListOwner> CatalogueOwners; // list name -> its window
    AreaTable areas;                           // filled by the areas before start-up

    // --- windows that live for the whole run (null until created) ---
    QPointer<Tfrmsplash> frmsplash;
    QPointer<TfrmMain> frmMain;
    QPointer<Tfrmset> frmset;
    QPointer<Tfrminfo> frminfo;
    QPointer<Tfrmmulu> frmmulu;
    QPointer<TfrmKtrw> frmKtrw;
    QPointer<Tfrmktrwall> frmktrwall;
    QPointer<Tfrmktrw_lianxi> frmktrw_lianxi;
    QPointer<Tfrm_PubForm> frm_PubForm;
    QPointer<Tfrmywtd> frmywtd;
    QPointer<Tfrmdzg> frmdzg;
    QPointer<Tfrmszj> frmszj;
    QPointer<Tfrmcuoci> frmcuoci;

private:
    Platform platform_;
    std::unique_ptr<Sounds> sounds_;
};

} // namespace ludora
