# Warnings are errors nowhere, but the tree is kept clean at -Wall -Wextra.
function(ludora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

if(LUDORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing: the whole tree carries coverage and sanitizer instrumentation, so the
# fuzzers see the code they exercise; only the fuzz executables link libFuzzer's
# main (fuzz/CMakeLists.txt).
if(LUDORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
