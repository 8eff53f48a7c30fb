/*
 * Holds each area's start-up windows in a multimap keyed by progress step, and its menu commands
 * in a hash keyed by command word.
 */
#include "shell/AreaTable.h"

namespace ludora {

void AreaTable::AddLastingWindow(int progress, Create create) {
    // A multimap keeps entries with equal keys in insertion order, so one step's windows are made
    // in registration order.
    lasting_.emplace(progress, std::move(create));
}

void AreaTable::AddMenuCommand(const QString& command, Open open) {
    // QHash::insert replaces any entry already under this word.
    menu_.insert(command, std::move(open));
}

void AreaTable::CreateLastingWindows(int progress, Program& program) const {
    const auto [first, last] = lasting_.equal_range(progress);
    for (auto it = first; it != last; ++it)
        it->second(program);
}

bool AreaTable::RunMenuCommand(const QString& command, Program& program, StageForm& menu) const {
    const auto it = menu_.constFind(command);
    if (it == menu_.constEnd())
        return false;
    (*it)(program, menu);
    return true;
}

} // namespace ludora
