#pragma once
// What the learning areas add to the shell: the windows they keep for the whole
// run and the main-menu commands that open them. Each area fills the table at
// start-up (activities/Areas.h), so the shell itself names no area.
#include <QHash>
#include <QString>

#include <functional>
#include <map>

namespace ludora {

class Program;
class StageForm;

class AreaTable {
public:
    using Create = std::function<void(Program&)>;
    // Opens an area from the menu window `menu`.
    using Open = std::function<void(Program&, StageForm& menu)>;

    // A window made at start-up once the progress bar reaches `progress`
    // (one of the start-up steps), in the order of registration.
    void AddLastingWindow(int progress, Create create);
    // A main-menu command word; a later registration of the same word wins.
    void AddMenuCommand(const QString& command, Open open);

    void CreateLastingWindows(int progress, Program& program) const;
    // False when no area answers the command.
    bool RunMenuCommand(const QString& command, Program& program, StageForm& menu) const;

private:
    std::multimap<int, Create> lasting_;
    QHash<QString, Open> menu_;
};

} // namespace ludora
