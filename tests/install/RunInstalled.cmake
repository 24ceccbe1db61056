# Installs the build into a temporary prefix and runs the installed game from there, in another
# working folder, so it must find its shipped data under the prefix.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P RunInstalled.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(installed bin/sudoku share/sudoku/resources/Configs share/sudoku/resources/UI
        share/applications/sudoku.desktop share/icons/hicolor/scalable/apps/sudoku.svg)
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(READ "${prefix}/share/applications/sudoku.desktop" desktop)
if(NOT desktop MATCHES "\nExec=sudoku\n" OR NOT desktop MATCHES "\nIcon=sudoku\n")
  message(FATAL_ERROR "the desktop file does not start the game with its icon:\n${desktop}")
endif()

set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND "${prefix}/bin/sudoku" --headless --frames 90 --data-dir "${WORK_DIR}/data"
                        --screenshot "${WORK_DIR}/shot.png"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/shot.png")
  message(FATAL_ERROR "the installed game wrote no screenshot:\n${err}")
endif()
file(READ "${WORK_DIR}/data/log.txt" log)
string(FIND "${log}" "Shipped data from \"${prefix}/share/sudoku/resources\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read the installed data:\n${log}")
endif()
string(FIND "${log}" "[error]" errorAt)
if(NOT errorAt EQUAL -1)
  message(FATAL_ERROR "the installed game logged errors:\n${log}")
endif()
# A broken settings file is reported in the log file too, with where the JSON breaks.
file(WRITE "${WORK_DIR}/broken.json" "{\n  \"hosts\": {\n    \"sync\": 1,,\n}}\n")
execute_process(COMMAND "${prefix}/bin/sudoku" --headless --frames 2 --data-dir "${WORK_DIR}/data2"
                        --settings "${WORK_DIR}/broken.json"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ "${WORK_DIR}/data2/log.txt" log2)
string(FIND "${log2}" "are not valid JSON (line 3, column" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the broken settings file is not in log.txt with its line:\n${log2}")
endif()

# --help lists every flag, one line each.
execute_process(COMMAND "${prefix}/bin/sudoku" --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
foreach(flag --headless --frames --data-dir --settings --screenshot --fixed-step --help)
  string(FIND "${help}" "\n  ${flag}" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "--help does not list ${flag}:\n${help}")
  endif()
endforeach()
file(REMOVE_RECURSE "${prefix}")
