#pragma once
// Data paths are written with mixed case and either separator ("DATA\Sound",
// "Data/sound"). They resolve case-insensitively under the program folder, so
// every spelling finds the same file.
#include <QString>

namespace ludora {

// The folder of the running executable, with a trailing '/'.
QString ExecutableFolder();

struct ProgramLocation {
    QString folder; // ends with '/'
    bool installed = false;
};

// The program folder holds Data/. A build folder has it beside the executable;
// an installed program (<prefix>/bin/ludora) has it in <prefix>/share/ludora/.
// Without either, the executable's folder (the program then says what is missing).
ProgramLocation LocateProgramFolder(const QString& executableFolder);

// Joins folder and a relative path (either separator), then finds the existing
// file or folder whose path matches case-insensitively, component by component.
// When nothing matches, the joined path with '/' separators is returned, so a
// later existence test fails the ordinary way.
QString ResolvePath(const QString& folder, const QString& relative);

// An absolute path (either separator, any case) resolved the same way.
QString ResolveAbsolute(const QString& path);

} // namespace ludora
