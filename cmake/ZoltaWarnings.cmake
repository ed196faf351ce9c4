# One INTERFACE target carries the project's warning flags, so no global flags leak into
# third-party code.
add_library(zolta_warnings INTERFACE)
target_compile_options(zolta_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)

# Sanitizers for the whole build (tests included) when ZOLTA_SANITIZE is on.
add_library(zolta_sanitize INTERFACE)
if(ZOLTA_SANITIZE)
    target_compile_options(zolta_sanitize INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zolta_sanitize INTERFACE -fsanitize=address,undefined)
endif()
