# `tidy` runs clang-tidy with the root .clang-tidy (the naming rule and the fixed names it lets
# pass) over every project source the build compiles; it fails on the first report.
find_program(RUN_CLANG_TIDY_EXE NAMES run-clang-tidy run-clang-tidy-14)
find_program(CLANG_TIDY_EXE NAMES clang-tidy clang-tidy-14)
if(RUN_CLANG_TIDY_EXE AND CLANG_TIDY_EXE)
    set(ZOLTA_TIDY_SCOPE "^${PROJECT_SOURCE_DIR}/(src|tools|tests|bench|fuzz)/")
    add_custom_target(tidy
        COMMAND ${RUN_CLANG_TIDY_EXE} -quiet -p ${PROJECT_BINARY_DIR}
            -clang-tidy-binary ${CLANG_TIDY_EXE} -header-filter ${ZOLTA_TIDY_SCOPE}
            ${ZOLTA_TIDY_SCOPE}
        COMMENT "Checking names with clang-tidy"
        USES_TERMINAL VERBATIM)
endif()
