#pragma once
// Font work Qt would do on the way to the first frame, done on a second core
// while the program starts instead.
#include <thread>

namespace ludora {

// A piece of that work on a thread of its own; waits for it when freed.
class FontWarmUp {
public:
    // Reads the font configuration (dozens of XML files and the font caches),
    // which the first text layout needs. Make it first thing in main(); nothing
    // may unload the library under it.
    static FontWarmUp Configuration();
    // Lists the installed fonts into Qt's font database (thread-safe), which
    // the first font lookup needs. Needs the application object and the font
    // substitutes in place (they are not guarded against a concurrent reader);
    // the application object must outlive it.
    static FontWarmUp FontList();

    ~FontWarmUp();
    FontWarmUp(FontWarmUp&&) = default;
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    explicit FontWarmUp(void (*work)());
    std::thread reader_;
};

} // namespace ludora
