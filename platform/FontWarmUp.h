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

} // namespace ludora
