# What keeps the core's arithmetic and texts the same wherever it is built. A fused multiply-add
# rounds once where the reports' formulas round twice, so no build contracts `a - b * c` into one
# (clang does by default, and so would an ARM or FMA build).
add_compile_options(-ffp-contract=off)

if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/ZoltaWasm.cmake)
endif()
