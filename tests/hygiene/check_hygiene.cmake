# Source hygiene: layer include edges, where SDL may be used, and wording.
# Run as: cmake -DROOT=<source dir> -P check_hygiene.cmake
if(NOT ROOT)
    message(FATAL_ERROR "ROOT not set")
endif()

set(layers platform framework render engine fighters shell)
set(allowed_platform "")
set(allowed_framework platform)
set(allowed_render framework platform)
set(allowed_engine render framework platform)
set(allowed_fighters framework)
set(allowed_shell platform framework render engine fighters)

set(failures "")

# 1. Include edges between layers.
foreach(layer ${layers})
    file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
    foreach(f ${files})
        file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*$" "\\1" target "${line}")
            list(FIND layers ${target} is_layer)
            if(is_layer GREATER -1 AND NOT target STREQUAL layer)
                list(FIND allowed_${layer} ${target} ok)
                if(ok EQUAL -1)
                    file(RELATIVE_PATH rel ${ROOT} ${f})
                    list(APPEND failures "${rel}: ${layer} may not include ${target} (${line})")
                endif()
            elseif(target STREQUAL "tests" OR target STREQUAL "tools" OR target STREQUAL "bench")
                file(RELATIVE_PATH rel ${ROOT} ${f})
                list(APPEND failures "${rel}: ${layer} may not include ${target} (${line})")
            endif()
        endforeach()
    endforeach()
endforeach()

# 2. SDL headers only in the platform layer, the shell's launcher view, benchmarks and the windowed
#    platform tests (tests/platform/sdl_*.cpp).
file(GLOB_RECURSE all_sources
     ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp ${ROOT}/render/*.h ${ROOT}/render/*.cpp
     ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/fighters/*.h ${ROOT}/fighters/*.cpp
     ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
foreach(f ${all_sources})
    if(f MATCHES "/tests/platform/sdl_[^/]*\\.cpp$")
        continue()
    endif()
    file(STRINGS ${f} sdl_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]SDL")
    if(sdl_includes)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        list(APPEND failures "${rel}: SDL is used only by the platform layer (${sdl_includes})")
    endif()
endforeach()

# 3. Wording: the code speaks for the game itself, never about the documents it was written from.
#    (The character classes keep this file from matching itself.)
set(word_patterns
    "[Ss]pe[c]ification"
    "(^|[^A-Za-z_])[Ss]pe[c]([^A-Za-z_]|$)"
    "P[a]rts? [0-9]+\\.[0-9]+"
    "pie[c]e-0[0-9]")
file(GLOB_RECURSE worded LIST_DIRECTORIES false
     ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.cpp ${ROOT}/*.cmake ${ROOT}/*CMakeLists.txt ${ROOT}/*.md
     ${ROOT}/*.sh ${ROOT}/*.py ${ROOT}/.ci/*)
foreach(f ${worded})
    file(RELATIVE_PATH rel ${ROOT} ${f})
    if(rel MATCHES "^(build[^/]*|\\.git)/")
        continue()
    endif()
    foreach(p ${word_patterns})
        if(rel MATCHES "${p}")
            list(APPEND failures "${rel}: file name mentions the source documents")
        endif()
        file(STRINGS ${f} hits REGEX "${p}")
        if(hits)
            list(GET hits 0 first)
            list(APPEND failures "${rel}: mentions the source documents: ${first}")
        endif()
    endforeach()
endforeach()

# 4. The asset generator writes the same bytes under every compiler. C++ leaves open the order in which
#    one call's arguments (or one expression's operands) are evaluated, so a statement that takes two draws
#    of a scatter generator (.Below, .Next) places its details differently under gcc and clang.
file(GLOB_RECURSE generator_sources ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
foreach(f ${generator_sources})
    file(READ ${f} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    # Brackets would keep list elements together; semicolons end statements (and for-clauses).
    string(REGEX REPLACE "[][]" "|" text "${text}")
    foreach(statement IN LISTS text)
        string(REGEX MATCHALL "\\.(Below|Next)\\(" draws "${statement}")
        list(LENGTH draws count)
        if(count GREATER 1)
            file(RELATIVE_PATH rel ${ROOT} ${f})
            string(REGEX REPLACE "[ \t\n]+" " " statement "${statement}")
            list(APPEND failures "${rel}: two random draws in one statement:${statement}")
        endif()
    endforeach()
endforeach()

# 5. A fighter's hit-stop goes through the kit's field lists (kit::HitStop, kit::ReactionHitStop, and
#    kit::SetHitStop in a hook), which write the flag and the length together: outside fighters/kit the
#    flag is never named, and the length only as an object field (OF::HitStopFrames).
file(GLOB_RECURSE fighter_sources ${ROOT}/fighters/*.h ${ROOT}/fighters/*.cpp)
foreach(f ${fighter_sources})
    if(f MATCHES "/fighters/kit/")
        continue()
    endif()
    file(READ ${f} source)
    string(REPLACE "OF::HitStopFrames" "" source "${source}")
    if(source MATCHES "HitStopOverride|HitStopFrames")
        file(RELATIVE_PATH rel ${ROOT} ${f})
        list(APPEND failures
             "${rel}: names HitStopOverride or HitStopFrames itself, where a hit-stop is kit::HitStop(n), \
kit::ReactionHitStop() or, in a hook, kit::SetHitStop")
    endif()
endforeach()

# 6. A fighter header declares only routines the fighters define: a declaration left behind by a removed
#    handler still compiles (nothing calls it) but tells the reader the fighter has a move it has not.
#    Declarations and definitions both start a line; what follows the parameter list tells them apart
#    (";" or "{", the definition's name may be qualified).
function(routine_names file name_start ending out)
    file(READ ${file} source)
    string(REGEX REPLACE "//[^\n]*" "" source "${source}")
    set(head "\n[A-Za-z_][^\n;{}()#=]*${name_start}")
    string(REGEX MATCHALL "${head}[A-Za-z_][A-Za-z0-9_]*\\([^;{}]*\\)${ending}" found "\n${source}")
    set(names "")
    foreach(routine ${found})
        string(REGEX REPLACE "^${head}([A-Za-z_][A-Za-z0-9_]*)\\(.*$" "\\1" name "${routine}")
        list(APPEND names ${name})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()
set(fighter_defined "")
foreach(f ${fighter_sources})
    routine_names(${f} "[ *&:]" "[^;{}()]*{" defined)
    list(APPEND fighter_defined ${defined})
endforeach()
foreach(f ${fighter_sources})
    if(NOT f MATCHES "\\.h$")
        continue()
    endif()
    routine_names(${f} "[ *&]" "[^;{}()=]*;" declared)
    foreach(name ${declared})
        list(FIND fighter_defined ${name} at)
        if(at EQUAL -1)
            file(RELATIVE_PATH rel ${ROOT} ${f})
            list(APPEND failures "${rel}: declares ${name}, which no fighter unit defines")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Hygiene check failed:\n  ${text}")
endif()
message(STATUS "Hygiene check passed")
