# libxlsxwriter, which the planner's workbook export opens when it first writes a workbook rather
# than linking it: the library brings libcrypto, whose loading would cost every start. The build
# takes its headers and the name the loader knows it by (its SONAME); the package depends on the
# Debian package of that name. WebAssembly opens no libraries and writes its workbooks itself.
if(EMSCRIPTEN)
    return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

find_library(ZOLTA_XLSXWRITER_LIBRARY NAMES xlsxwriter HINTS ${XLSXWRITER_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${ZOLTA_XLSXWRITER_LIBRARY}
    OUTPUT_VARIABLE _zolta_xlsx_headers ERROR_QUIET)
string(REGEX MATCH "SONAME +([^\n ]+)" _zolta_xlsx_soname "${_zolta_xlsx_headers}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "Cannot read the SONAME of ${ZOLTA_XLSXWRITER_LIBRARY}")
endif()
set(ZOLTA_XLSXWRITER_SONAME ${CMAKE_MATCH_1})
# Debian names a library's package after its SONAME: libxlsxwriter.so.4 is in libxlsxwriter4.
string(REGEX REPLACE "^(lib[^.]+)\\.so\\.([0-9]+)$" "\\1\\2" ZOLTA_XLSXWRITER_PACKAGE
    ${ZOLTA_XLSXWRITER_SONAME})
