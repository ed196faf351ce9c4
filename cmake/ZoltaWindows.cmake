# What the Windows build (cmake/mingw-w64.cmake, scripts/build-windows) takes in place of the
# Debian packages it cannot link (the toolchain has no pkg-config files for libxlsxwriter nor a
# GoogleTest of its own), and how its programs run here.

# The workbook export is compiled against libxlsxwriter's headers, which hold only declarations,
# and opens the DLL beside the program when it first writes a workbook. The headers are copied
# from the build machine's package so that the rest of its include folder stays out of reach.
find_path(ZOLTA_XLSXWRITER_HEADERS xlsxwriter.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
    NO_DEFAULT_PATH REQUIRED)
set(_zolta_xlsx_include ${PROJECT_BINARY_DIR}/xlsxwriter-include)
file(COPY ${ZOLTA_XLSXWRITER_HEADERS}/xlsxwriter.h ${ZOLTA_XLSXWRITER_HEADERS}/xlsxwriter
    DESTINATION ${_zolta_xlsx_include})
add_library(PkgConfig::XLSXWRITER INTERFACE IMPORTED)
set_target_properties(PkgConfig::XLSXWRITER PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${_zolta_xlsx_include})
set(ZOLTA_XLSXWRITER_SONAME libxlsxwriter.dll)

# zlib linked into the .exe like everything else.
set(ZLIB_USE_STATIC_LIBS ON)

# GoogleTest from the sources Debian's googletest package installs, built with this compiler.
if(BUILD_TESTING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# Every program in one folder, beside the libxlsxwriter DLL (ZOLTA_XLSXWRITER_DLL, which
# scripts/build-windows builds), where Windows looks for a DLL first.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ZOLTA_XLSXWRITER_DLL "" CACHE FILEPATH "libxlsxwriter.dll for the workbook export")
if(ZOLTA_XLSXWRITER_DLL)
    file(COPY ${ZOLTA_XLSXWRITER_DLL} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()

# The tests start the programs through wine in the build's own prefix.
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
