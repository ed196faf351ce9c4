# The WebAssembly build (emscripten, scripts/build-wasm): the core, the script runner and the
# unit tests, run by Node in the current directory with its real files, and the browser page's
# module (src/web).
if(ZOLTA_BUILD_QT OR ZOLTA_BUILD_BENCHMARKS OR ZOLTA_BUILD_FUZZERS)
    message(FATAL_ERROR "The WebAssembly build has no Qt, benchmark or fuzz targets: configure "
        "it with -DZOLTA_BUILD_QT=OFF (scripts/build-wasm does)")
endif()

# Every throw aborts unless exceptions are on at compile and at link. WebAssembly's own (wasm)
# call no JavaScript on the way: the extended report runs some 12 % faster than with emscripten's
# JavaScript exceptions (js) and the runner is 15 % smaller. Node 20 and every current browser
# run them; ASYNCIFY would need js, but the page answers its dialogs later instead of blocking.
set(ZOLTA_WASM_EXCEPTIONS wasm CACHE STRING "Exceptions in WebAssembly: wasm or js")
if(ZOLTA_WASM_EXCEPTIONS STREQUAL "wasm")
    set(zolta_exceptions -fwasm-exceptions)
else()
    set(zolta_exceptions -fexceptions)
endif()
add_compile_options(${zolta_exceptions})
# long double is 128 bits here and printf writes it as a double unless told otherwise.
add_link_options(${zolta_exceptions} -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1)
# The programs Node runs from the command line: the .wasm is read from the disk as the program
# starts (asynchronously Node would fetch it as a URL); EXIT_RUNTIME flushes the output and hands
# main's status to Node; fsync reaches the disk (src/ui/wasm_fsync.js). NODERAWFS gives the runner
# and the tests the real files instead of a file system in memory. The page's module (src/web)
# has none of these.
target_link_options(zolta_node_runtime INTERFACE -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/src/ui/wasm_fsync.js")
target_link_options(zolta_node_files INTERFACE -sNODERAWFS=1)

# WebAssembly has no libxlsxwriter to open: the export takes the system's headers alone (from a
# folder of their own, as the system's include folder would hide emscripten's C library) and finds
# no library when the first workbook is written, which it reports as it does on a desktop without
# it.
function(zolta_wasm_xlsxwriter)
    find_path(ZOLTA_XLSXWRITER_HEADER_DIR xlsxwriter.h PATHS /usr/include NO_DEFAULT_PATH
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(staged ${PROJECT_BINARY_DIR}/xlsxwriter-headers)
    file(MAKE_DIRECTORY ${staged})
    foreach(entry xlsxwriter.h xlsxwriter)
        file(CREATE_LINK ${ZOLTA_XLSXWRITER_HEADER_DIR}/${entry} ${staged}/${entry} SYMBOLIC)
    endforeach()
    add_library(PkgConfig::XLSXWRITER INTERFACE IMPORTED GLOBAL)
    set_target_properties(PkgConfig::XLSXWRITER PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged})
    set(ZOLTA_XLSXWRITER_SONAME libxlsxwriter.so PARENT_SCOPE)
endfunction()

# GoogleTest built from the sources Debian's libgtest-dev ships, as its libraries are native.
function(zolta_wasm_gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# The unit tests WebAssembly cannot run, left out of its test list. Node's file layer reports no
# length of 8 GiB and makes a FIFO a plain file; no library can be opened while a program runs.
set(ZOLTA_WASM_UNRUNNABLE_TESTS
    BoundedFileRead.ReadsUpToTheBoundAndRefusesLongerFilesByTheirLength
    BoundedFileRead.WhatIsNoFileIsUnreadableWithItsReason
    SharedLibrary.OpensALibraryAndFindsItsSymbols)
