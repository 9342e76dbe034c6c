# For the scripts run with cmake -P that try the build's own functions
# (cmake/Morvaldiek.cmake, in FUNCTIES) on a small project in WERKMAP: its
# source in `bron`, its build in `bouw`, made with the generator, make
# program and compiler of the build that runs the test.
set(bron "${WERKMAP}/bron")
set(bouw "${WERKMAP}/bouw")

# The project `naam` anew, of one folder, core, whose CMakeLists.txt says
# `core_regel`.
function(proefproject naam core_regel)
  file(REMOVE_RECURSE "${WERKMAP}")
  file(WRITE "${bron}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.25)\nproject(${naam} CXX)\ninclude(\"${FUNCTIES}/Morvaldiek.cmake\")\n"
       "add_subdirectory(core)\n")
  file(WRITE "${bron}/core/CMakeLists.txt" "${core_regel}\n")
endfunction()

# Configures the project once its sources are written; stops where it cannot.
function(proefproject_configureren)
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${bron}" -B "${bouw}" -G "${GENERATOR}"
                          "-DCMAKE_MAKE_PROGRAM=${MAKER}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE o)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "The probe project did not configure:\n${o}")
  endif()
endfunction()

# Builds it: the build's exit code in `uitkomst`, what it printed in `uitvoer`.
function(proefproject_bouwen uitkomst uitvoer)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${bouw}" RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE o)
  set(${uitkomst} ${r} PARENT_SCOPE)
  set(${uitvoer} "${o}" PARENT_SCOPE)
endfunction()
