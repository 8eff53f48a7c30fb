#pragma once
// A shared library opened by name when first needed instead of when the
// program starts. The sound libraries bring dozens of others with them; loaded
// late, on a second thread, they stay off the way to the first menu frame.
#include <QString>

namespace ludora {

class LateLibrary {
public:
    // Opens the library now; a library that cannot be opened leaves every
    // symbol null and says why in Problem().
    explicit LateLibrary(const char* fileName);
    // Kept open for the rest of the run: threads it started may still run.
    ~LateLibrary() = default;

    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    QString Problem() const { return problem_; }

    // The named function, or null (and Problem() says so) when it is missing.
    template <typename Function> void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name);

    void* handle_ = nullptr;
    QString problem_;
};

} // namespace ludora
