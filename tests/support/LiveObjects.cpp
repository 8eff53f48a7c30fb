/*
 * Puts two functions into Qt's hook table so that every QObject construction and destruction in
 * the process passes through OnAdd and OnRemove, which keep one shared set of the objects made
 * while a watcher exists. The constructor saves whatever hooks were there and both functions chain
 * to them; the destructor puts them back and frees the set. Reset, StopNoting and Survivors all
 * work on that set under one mutex, since objects can be made and destroyed in any thread.
 * SettleDeletions runs the deferred work that would otherwise keep freed objects in the set.
 */
#include "LiveObjects.h"

#include "platform/stage/MovieEngine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QQmlEngine>
#include <QTest>

#include <mutex>
#include <unordered_set>

QT_BEGIN_NAMESPACE
// Qt's published hook table (the one object inspectors use): slot 3 is called
// from every QObject constructor, slot 4 from every destructor.
extern quintptr Q_CORE_EXPORT qtHookData[];
QT_END_NAMESPACE

namespace ludora::testing {
namespace {

constexpr int kAddHook = 3;
constexpr int kRemoveHook = 4;
using Hook = void (*)(QObject*);

// Guards the set and the noting flag, because the hooks fire from whatever thread makes or
// destroys an object.
std::mutex g_mutex;
std::unordered_set<QObject*>* g_made = nullptr;
// Only adding depends on this flag; removal always erases, so an object noted before StopNoting
// still leaves the set when it is destroyed.
bool g_noting = false;
Hook g_previousAdd = nullptr;
Hook g_previousRemove = nullptr;

void OnAdd(QObject* object) {
    {
        std::lock_guard lock(g_mutex);
        if (g_made && g_noting)
            g_made->insert(object);
    }
    // The earlier hook runs after the lock is released: if it made a QObject itself, OnAdd would
    // try to take the same non-recursive mutex again.
    if (g_previousAdd)
        g_previousAdd(object);
}

void OnRemove(QObject* object) {
    {
        std::lock_guard lock(g_mutex);
        // Erases whether or not noting is on, so the set only ever holds objects that are still
        // alive.
        if (g_made)
            g_made->erase(object);
    }
    if (g_previousRemove)
        g_previousRemove(object);
}

} // namespace

LiveObjects::LiveObjects() {
    std::lock_guard lock(g_mutex);
    // Only one watcher may exist, as the set and the saved hooks are single globals.
    Q_ASSERT(!g_made);
    g_made = new std::unordered_set<QObject*>();
    g_noting = true;
    g_previousAdd = reinterpret_cast<Hook>(qtHookData[kAddHook]);
    g_previousRemove = reinterpret_cast<Hook>(qtHookData[kRemoveHook]);
    // The hooks are installed only after the set exists, under the lock, so neither hook can see a
    // half-made watcher.
    qtHookData[kAddHook] = reinterpret_cast<quintptr>(&OnAdd);
    qtHookData[kRemoveHook] = reinterpret_cast<quintptr>(&OnRemove);
}

LiveObjects::~LiveObjects() {
    std::lock_guard lock(g_mutex);
    qtHookData[kAddHook] = reinterpret_cast<quintptr>(g_previousAdd);
    qtHookData[kRemoveHook] = reinterpret_cast<quintptr>(g_previousRemove);
    delete g_made;
    g_made = nullptr;
}

void LiveObjects::Reset() {
    std::lock_guard lock(g_mutex);
    // Needs a live watcher: g_made is null before construction and after destruction.
    g_made->clear();
    g_noting = true;
}

void LiveObjects::StopNoting() {
    std::lock_guard lock(g_mutex);
    g_noting = false;
}

QMap<QString, int> LiveObjects::Survivors() const {
    std::lock_guard lock(g_mutex);
    QMap<QString, int> survivors;
    for (QObject* object : *g_made) {
        // Every object in the set is alive, because OnRemove erases it on destruction, so its
        // meta-object can be read.
        const QString name = QString::fromLatin1(object->metaObject()->className());
        const QString label =
            object->objectName().isEmpty() ? name : name + QLatin1Char('/') + object->objectName();
        // Named objects are counted apart; for example two unnamed QTimers and one named "tick"
        // give {"QTimer": 2, "QTimer/tick": 1}.
        ++survivors[label];
    }
    return survivors;
}

void SettleDeletions() {
    // Several rounds, because freeing one thing can post more deferred deletes or leave more
    // garbage for the next round; the 20 ms wait lets timers and queued events run in between.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MovieEngine::Engine().collectGarbage();
        // Pictures no movie shows are kept only until the cache is trimmed.
        MovieEngine::ReleaseUnusedPictures();
        QTest::qWait(20);
    }
}

} // namespace ludora::testing
