#pragma once
// Watches every QObject made while it exists, in any thread, and tells which of
// them are still alive: the way to prove that something freed all it made,
// by objects rather than by sampled memory. One watcher at a time.
#include <QMap>
#include <QString>

namespace ludora::testing {

class LiveObjects {
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    // Forgets what was made so far; only objects made from now on count.
    void Reset();
    // Objects made from now on are no longer noted (those noted still count
    // until destroyed): a window's latest contents may stay while earlier ones
    // must be gone.
    void StopNoting();
    // Objects made since the start (or the last Reset) and not destroyed,
    // counted by class name.
    QMap<QString, int> Survivors() const;
};

// Runs what waits for the event loop to free (deferred deletes, the script
// engine's garbage), so that only objects something still holds stay alive.
void SettleDeletions();

} // namespace ludora::testing
