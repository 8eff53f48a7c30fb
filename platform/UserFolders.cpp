/*
 * Decides where the files a user changes are kept. ChooseUserFolders always builds the
 * program-folder layout first and returns it for a writable build folder. Otherwise it asks
 * InUserFolders for the XDG layout, which BaseFolder resolves from the environment, and falls back
 * to the program folder when there is no home or the home cannot be written but the program folder
 * can. Every folder returned ends with '/'. MachineUserEnvironment fills the environment from the
 * process and installs CanCreateFilesIn as its write test, and MakeUserFolder creates a chosen
 * folder.
 */
#include "platform/UserFolders.h"

#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ludora {
namespace {

// Appends '/' only when it is missing, so "/a" becomes "/a/" and "/a/" stays as it is.
QString WithSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The XDG rule: a relative or empty value is invalid and the default applies.
QString BaseFolder(const QString& value, const QString& home, const QString& fallback) {
    // An absolute value wins once cleaned: "/x//y/" becomes "/x/y" and then "/x/y/".
    if (QDir::isAbsolutePath(value))
        return WithSlash(QDir::cleanPath(value));
    // Otherwise the folder is home plus the fallback, e.g. "/home/k" and ".config" give
    // "/home/k/.config/"; an empty or relative home gives an empty string, meaning no usable home.
    if (QDir::isAbsolutePath(home))
        return WithSlash(QDir::cleanPath(home + u'/' + fallback));
    return QString();
}

UserFolders InUserFolders(const UserEnvironment& env) {
    const QString config = BaseFolder(env.configHome, env.home, QStringLiteral(".config"));
    const QString data = BaseFolder(env.dataHome, env.home, QStringLiteral(".local/share"));
    const QString pictures = BaseFolder(env.picturesFolder, env.home, QStringLiteral("Pictures"));
    // One unresolved base makes the whole layout unusable; the default UserFolders has an empty
    // settings folder, which ChooseUserFolders reads as failure.
    if (config.isEmpty() || data.isEmpty() || pictures.isEmpty())
        return {};
    UserFolders folders;
    folders.perUser = true;
    folders.settings = config + QStringLiteral("ludora/");
    folders.profile = data + QStringLiteral("ludora/");
    // In the per-user layout the small state files share the profile folder.
    folders.state = folders.profile;
    folders.drawings = pictures + QStringLiteral("Ludora/");
    folders.programSettingsFile = ProgramFolderUserFolders(env.programFolder).SettingsFile();
    return folders;
}

} // namespace

QString UserFolders::Folder(UserFileKind kind) const {
    switch (kind) {
    case UserFileKind::Settings:
        return settings;
    case UserFileKind::Profile:
        return profile;
    case UserFileKind::Drawings:
        return drawings;
    case UserFileKind::State:
        return state;
    }
    // Reached only for a value outside the enum, such as an integer cast to UserFileKind.
    return state;
}

QString UserFolders::File(UserFileKind kind, const QString& name) const {
    return ResolvePath(Folder(kind), name);
}

UserFolders ProgramFolderUserFolders(const QString& programFolder) {
    UserFolders folders;
    // Settings and profile share Data/self/, while state goes to Data/systxt/.
    folders.settings = WithSlash(ResolvePath(programFolder, QStringLiteral("Data/self")));
    folders.profile = folders.settings;
    // Below the folder as it is spelled, even before drawings/ exists.
    folders.drawings = ResolvePath(folders.settings, QStringLiteral("drawings")) + u'/';
    folders.state = WithSlash(ResolvePath(programFolder, QStringLiteral("Data/systxt")));
    return folders;
}

UserFolders ChooseUserFolders(const UserEnvironment& env) {
    const UserFolders own = ProgramFolderUserFolders(env.programFolder);
    // An empty canWrite counts as "cannot write" instead of throwing std::bad_function_call.
    const auto canWrite = [&](const QString& folder) {
        return env.canWrite && env.canWrite(folder);
    };
    // A build folder the user can write keeps everything beside the program.
    if (!env.installed && canWrite(own.settings))
        return own;
    const UserFolders user = InUserFolders(env);
    // No home to keep files in, or one that cannot be written while the program
    // folder can: the program folder rather than settings that are never kept.
    if (user.settings.isEmpty() || (!canWrite(user.settings) && canWrite(own.settings)))
        return own;
    return user;
}

UserEnvironment MachineUserEnvironment(const QString& programFolder, bool installed) {
    UserEnvironment env;
    env.programFolder = programFolder;
    env.installed = installed;
    env.home = qEnvironmentVariable("HOME");
    env.configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    env.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Reads the user's own name for it (user-dirs.dirs), translated or moved.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A pictures location equal to home is left empty, so BaseFolder uses home/Pictures instead of
    // putting drawings straight into home.
    if (pictures != env.home)
        env.picturesFolder = pictures;
    env.canWrite = CanCreateFilesIn;
    return env;
}

bool CanCreateFilesIn(const QString& folder) {
    QString existing = QDir::cleanPath(folder);
    // Climbs to the nearest existing ancestor: for "/a/b/c" where only "/a" exists, "/a" is
    // probed; reaching a root that does not exist gives false.
    while (!QFileInfo(existing).exists()) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    // When the nearest existing path is a file, nothing can be made below it.
    if (!QFileInfo(existing).isDir())
        return false;
    QTemporaryFile probe(existing + QStringLiteral("/.ludora-probe-XXXXXX"));
    return probe.open(); // removed again when probe goes
}

// Creates parents first by recursion; an existing folder ends the recursion with true.
bool MakeUserFolder(const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    // A path that is its own parent is a root that is not a folder, so it cannot be made.
    if (parent == path || !MakeUserFolder(parent))
        return false;
    // Owner-only permissions; the isDir check also accepts a folder another process made in the
    // meantime.
    return QDir().mkdir(path,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
           QFileInfo(path).isDir();
}

} // namespace ludora
