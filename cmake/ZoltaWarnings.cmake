# One INTERFACE target carries the project's warning flags, so no global flags leak into
# third-party code.
add_library(zolta_warnings INTERFACE)
target_compile_options(zolta_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)
