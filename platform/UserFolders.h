#pragma once
// Where the files a user changes are kept: the settings file (with the child's
// profile), the child's own pictures, saved drawings and small state files.
// A program run from a writable build folder keeps them in its Data/, as it
// always has. An installed program, or one whose folder cannot be written,
// keeps them in the user's own folders (XDG base directories), so the program
// and its Data/ stay shared and unchanged. This is the only place that decides.
#include <QString>

#include <functional>

namespace ludora {

enum class UserFileKind {
    Settings, // the folder of Set.ini
    Profile,  // pictures the child keeps with the profile
    Drawings, // drawings the child saves
    State,    // small files the program keeps between runs (the notice flag)
};

struct UserFolders {
    bool perUser = false;
    // Each ends with '/'.
    QString settings;
    QString profile;
    QString drawings;
    QString state;
    // The program folder's own settings file. A user who has no settings file
    // yet starts from it, so settings written before (e.g. while the folder was
    // still writable) are not lost.
    QString programSettingsFile;

    QString Folder(UserFileKind kind) const;
    // A file in one of them, found case-insensitively when it exists.
    QString File(UserFileKind kind, const QString& name) const;
    QString SettingsFile() const { return File(UserFileKind::Settings, QStringLiteral("Set.ini")); }
};

// What the choice depends on. The program reads it from the machine
// (MachineUserEnvironment); tests describe the machine they want.
struct UserEnvironment {
    QString programFolder;  // ends with '/'
    bool installed = false; // the program folder is <prefix>/share/ludora/
    QString home;           // $HOME
    QString configHome;     // $XDG_CONFIG_HOME (ignored unless absolute)
    QString dataHome;       // $XDG_DATA_HOME (ignored unless absolute)
    QString picturesFolder; // the user's pictures folder; empty: ~/Pictures
    // True when files can be made in folder, or in the nearest existing folder
    // above it when it does not exist yet.
    std::function<bool(const QString& folder)> canWrite;
};

UserFolders ChooseUserFolders(const UserEnvironment& env);

// The user folders of a program folder used as it is (tests, tools).
UserFolders ProgramFolderUserFolders(const QString& programFolder);

// This machine's environment for a program folder.
UserEnvironment MachineUserEnvironment(const QString& programFolder, bool installed);

// Tries to make (and removes) a file in folder or its nearest existing parent.
// Permission bits alone say nothing to root or on a read-only mount; a real
// file does.
bool CanCreateFilesIn(const QString& folder);

// Makes folder and the folders above it, private to the user (0700) as the
// XDG base directories ask. False when it cannot be made.
bool MakeUserFolder(const QString& folder);

} // namespace ludora
