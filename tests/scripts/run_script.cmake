# Runs one script through zolta-script in a fresh working folder and compares what it printed
# (standard output, then standard error, then the exit status) with the expected file.
#   -DRUNNER=zolta-script -DSCRIPT=NAME.zs -DEXPECTED=NAME.expected -DWORKDIR=folder
#   [-DFILES=NAME.files]: its content is copied into the working folder first.
#   [-DEMULATOR=wine-run|node]: what runs a runner built for another system.
#   [-DWINDOWS_PATHS=ON]: the runner is a Windows one, spelling the working folder as wine does.
foreach(required RUNNER SCRIPT EXPECTED WORKDIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "run_script.cmake needs -D${required}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
if(DEFINED FILES AND IS_DIRECTORY "${FILES}")
    file(GLOB fixtures "${FILES}/*")
    file(COPY ${fixtures} DESTINATION "${WORKDIR}")
endif()

execute_process(
    COMMAND ${EMULATOR} "${RUNNER}" "${SCRIPT}"
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status
    TIMEOUT 60)

# Paths the program reports start with the working folder; the expected files write it <workdir>.
set(actual "${out}${err}exit status ${status}\n")
string(REPLACE "${WORKDIR}" "<workdir>" actual "${actual}")
# Under wine the runner names the folder as Windows does (Z:\…) and goes on in a path below it
# with backslashes: such a path is written as the native runner writes it. Nothing else changes.
if(WINDOWS_PATHS)
    execute_process(COMMAND ${EMULATOR} winepath -w "${WORKDIR}"
        OUTPUT_VARIABLE spelt OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(LENGTH "${spelt}" spelt_length)
    set(native "")
    string(FIND "${actual}" "${spelt}" at)
    while(at GREATER -1)
        string(SUBSTRING "${actual}" 0 ${at} before)
        math(EXPR after "${at} + ${spelt_length}")
        string(SUBSTRING "${actual}" ${after} -1 actual)
        string(REGEX MATCH "^[^ \t\n()]*" below "${actual}")
        string(LENGTH "${below}" below_length)
        string(SUBSTRING "${actual}" ${below_length} -1 actual)
        string(REPLACE "\\" "/" below "${below}")
        string(APPEND native "${before}<workdir>${below}")
        string(FIND "${actual}" "${spelt}" at)
    endwhile()
    set(actual "${native}${actual}")
endif()
get_filename_component(name "${SCRIPT}" NAME_WE)
set(actualFile "${WORKDIR}/../${name}.actual")
file(WRITE "${actualFile}" "${actual}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${actualFile}"
    RESULT_VARIABLE different)
if(different)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND "${DIFF}" -u "${EXPECTED}" "${actualFile}")
    else()
        message("${actual}")
    endif()
    message(FATAL_ERROR "${name}: output differs from ${EXPECTED}")
endif()
