# What keeps the core's arithmetic and texts the same wherever it is built. A fused multiply-add
# rounds once where the reports' formulas round twice, so no build contracts `a - b * c` into one
# (clang does by default, and so would an ARM or FMA build).
add_compile_options(-ffp-contract=off)

# What a program that Node runs from the command line links beyond the rest: nothing natively;
# in the WebAssembly build Node's exit (zolta_node_runtime, the report timing) and with it the
# real files of the current directory (zolta_node_files, the runner and the tests).
add_library(zolta_node_runtime INTERFACE)
add_library(zolta_node_files INTERFACE)
target_link_libraries(zolta_node_files INTERFACE zolta_node_runtime)
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/ZoltaWasm.cmake)
endif()

# The portable floating-point conversions (ui/float_chars.h) in place of the standard library's,
# so that the whole suite can hold them to the library's on a native build.
option(ZOLTA_PORTABLE_FLOAT_CHARS "Use the portable float conversions on every library" OFF)
if(ZOLTA_PORTABLE_FLOAT_CHARS)
    add_compile_definitions(ZOLTA_PORTABLE_FLOAT_CHARS)
endif()
