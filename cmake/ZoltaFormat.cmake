# `format-check` fails on any source that .clang-format would change (scripts/test runs it);
# `format` rewrites them in place.
find_program(CLANG_FORMAT_EXE NAMES clang-format clang-format-14)
if(CLANG_FORMAT_EXE)
    file(GLOB_RECURSE ZOLTA_FORMAT_FILES CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
        ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
        ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
    add_custom_target(format-check
        COMMAND ${CLANG_FORMAT_EXE} --dry-run --Werror ${ZOLTA_FORMAT_FILES}
        COMMENT "Checking formatting")
    add_custom_target(format
        COMMAND ${CLANG_FORMAT_EXE} -i ${ZOLTA_FORMAT_FILES}
        COMMENT "Formatting sources")
endif()
