// Built into every test program: whether the sanitizer build checks it for
// leaks (LUDORA_DETECT_LEAKS, set per program by tests/CMakeLists.txt) and
// the suppressions file. Defaults in the program itself hold however the
// program is started (ctest, by hand, a debugger); ASAN_OPTIONS or LSAN_OPTIONS
// in the environment still override them.
#define LUDORA_STR2(x) #x
#define LUDORA_STR(x) LUDORA_STR2(x)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=" LUDORA_STR(LUDORA_DETECT_LEAKS);
}
extern "C" const char* __lsan_default_options() {
    return "suppressions=" LUDORA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
