# Run with cmake -P: a small project on the build's own functions
# (cmake/Morvaldiek.cmake), in WERKMAP, whose core folder is kept free of
# loops (LUSVRIJ) and whose files then include each other in a loop: two of
# them, then three, by the folder's name and by the name alone, which the
# compiler finds beside the including file. Each loop stops the build with
# the scan's message naming its files, beside a ".." include when there is
# one too; a one-way include builds, and the clean source builds again
# after each.
include("${CMAKE_CURRENT_LIST_DIR}/Proefproject.cmake")
proefproject(lussen "morvaldiek_map(core LUSVRIJ LOGICA Bron.cpp)")
file(WRITE "${bron}/core/Bron.h" "#pragma once\nint Bron();\n")
file(WRITE "${bron}/termsheet/Cijferverwerking.h" "#pragma once\n")
set(schoon "#include \"core/Bron.h\"\nint Bron() { return 0; }\n")
set(kaal "#pragma once\n")

# Core's sources as given (Bron.cpp after its first lines), then the build.
function(bouwen uitkomst uitvoer bron_kop ander derde)
  file(WRITE "${bron}/core/Bron.cpp" "${bron_kop}${schoon}")
  file(WRITE "${bron}/core/Ander.h" "${ander}")
  file(WRITE "${bron}/core/Derde.h" "${derde}")
  proefproject_bouwen(r o)
  set(${uitkomst} ${r} PARENT_SCOPE)
  set(${uitvoer} "${o}" PARENT_SCOPE)
endfunction()

file(WRITE "${bron}/core/Ander.h" "${kaal}")
file(WRITE "${bron}/core/Derde.h" "${kaal}")
file(WRITE "${bron}/core/Bron.cpp" "${schoon}")
proefproject_configureren()
bouwen(r o "" "${kaal}" "${kaal}")
if(NOT r EQUAL 0)
  message(FATAL_ERROR "The clean probe source did not build:\n${o}")
endif()

# Derde -> Bron -> Ander, no way back, by the folder's name and without.
foreach(map "core/" "")
  bouwen(r o "#include \"${map}Ander.h\"\n" "${kaal}" "${kaal}#include \"${map}Bron.h\"\n")
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "Files of core including one another one way (\"${map}\") did not build:\n${o}")
  endif()
endforeach()

set(twee "#include \"core/Ander.h\"\n|${kaal}#include \"core/Bron.h\"\n|${kaal}|core/Ander -> core/Bron -> core/Ander")
string(CONCAT drie "#include <core/Ander.h>\n|${kaal}#include \"core/Derde.h\"\n|${kaal}#include <core/Bron.h>\n|"
                   "core/Ander -> core/Derde -> core/Bron -> core/Ander")
set(puntpunt "#include \"../termsheet/Cijferverwerking.h\"\n${twee}|An include climbs out of its folder")
# Found beside the including file, without the folder's name; and spelt
# with steps that lead to the same file.
set(naast "#include \"Ander.h\"\n|${kaal}#include \"Bron.h\"\n|${kaal}|core/Ander -> core/Bron -> core/Ander")
string(CONCAT gemengd "#include \"./Ander.h\"\n|${kaal}#include \"Derde.h\"\n|${kaal}#include \"core//./Bron.h\"\n|"
                      "core/Ander -> core/Derde -> core/Bron -> core/Ander")
foreach(geval twee drie puntpunt naast gemengd)
  string(REPLACE "|" ";" delen "${${geval}}")
  list(POP_FRONT delen bron_kop ander derde)
  bouwen(r o "${bron_kop}" "${ander}" "${derde}")
  if(r EQUAL 0)
    message(FATAL_ERROR "Core files in a loop (${geval}) built")
  endif()
  foreach(verwacht "Files of one folder include each other in a loop:" ${delen})
    string(FIND "${o}" "${verwacht}" plaats)
    if(plaats EQUAL -1)
      message(FATAL_ERROR "Core files in a loop (${geval}) stopped the build without \"${verwacht}\":\n${o}")
    endif()
  endforeach()
  bouwen(r o "" "${kaal}" "${kaal}")
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "The clean probe source did not build again after the loop (${geval}):\n${o}")
  endif()
endforeach()
