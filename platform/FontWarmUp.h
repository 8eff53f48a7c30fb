#pragma once
// The font configuration (dozens of XML files and the font caches) is read the
// first time any text is laid out, tens of milliseconds before the first
// frame. A second core can read it while the program starts.
#include <thread>

namespace ludora {

class FontWarmUp {
public:
    // Starts reading at once; create it first thing in main().
    FontWarmUp();
    // Waits for the reading to end: nothing may unload the library under it.
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread reader_;
};

// Qt lists the installed fonts the first time it looks one up, on the way to
// the splash's first frame. Its font database is thread-safe, so a second
// core can list them while the splash's window and stage are made.
class FontListWarmUp {
public:
    // Needs the application object, and the font substitutes in place (they
    // are not guarded against a concurrent reader).
    FontListWarmUp();
    // Waits: the application object must outlive the listing.
    ~FontListWarmUp();

    FontListWarmUp(const FontListWarmUp&) = delete;
    FontListWarmUp& operator=(const FontListWarmUp&) = delete;

private:
    std::thread reader_;
};

} // namespace ludora
