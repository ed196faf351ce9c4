# Instrumentation as INTERFACE targets, empty unless their option is on, so each target that
# wants it links it and no flag is set from outside a target.

# Sanitizers for the whole build (tests included) when ZOLTA_SANITIZE is on.
add_library(zolta_sanitize INTERFACE)
if(ZOLTA_SANITIZE)
    target_compile_options(zolta_sanitize INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zolta_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# libFuzzer's coverage instrumentation for the code under fuzzing when ZOLTA_BUILD_FUZZERS is on;
# the fuzz targets themselves link libFuzzer (fuzz/CMakeLists.txt).
add_library(zolta_fuzz_instrumentation INTERFACE)
if(ZOLTA_BUILD_FUZZERS)
    target_compile_options(zolta_fuzz_instrumentation INTERFACE -fsanitize=fuzzer-no-link)
endif()
