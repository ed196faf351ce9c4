# Fails when a source file includes a header of a layer above its own. Layers, lowest first:
# ui, model, season, reports, planning, app, qt. The runner in tools/ may use app and everything
# below. Inside planning each window's folder uses the shared files at planning's top and none of
# the other windows' folders; the shared files use no window's folder. The season review replays
# the price planner's table and the plain fit, so its folder may use theirs.
set(layers ui model season reports planning app qt)
set(reviewUses price fit)
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(failures "")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCE_DIR}/src" "${source}")
    string(REGEX MATCH "^[^/]+" own "${relative}")
    list(FIND layers "${own}" ownRank)
    set(ownFeature "")
    if(relative MATCHES "^planning/([a-z]+)/")
        set(ownFeature "${CMAKE_MATCH_1}")
    endif()
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" used "${line}")
        list(FIND layers "${used}" usedRank)
        if(usedRank GREATER ownRank)
            string(APPEND failures "  src/${relative}: ${line}\n")
        elseif(own STREQUAL "planning" AND line MATCHES "^#include \"planning/([a-z]+)/"
               AND NOT CMAKE_MATCH_1 STREQUAL ownFeature)
            list(FIND reviewUses "${CMAKE_MATCH_1}" reviewUse)
            if(NOT (ownFeature STREQUAL "review" AND reviewUse GREATER -1))
                string(APPEND failures "  src/${relative}: ${line}\n")
            endif()
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR
        "Includes against the layer order or across planning's window folders:\n${failures}")
endif()
