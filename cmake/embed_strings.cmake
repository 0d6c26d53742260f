# SPDX-License-Identifier: GPL-3.0-or-later
# Turns resources/strings.txt into a C++ initializer list so that the engine carries its
# string table inside the binary and needs no file or Qt resource system at run time.
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(out "// Generated from resources/strings.txt; edit that file instead.\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+)\t(.*)$")
    set(text "${CMAKE_MATCH_2}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(APPEND out "{${CMAKE_MATCH_1}, \"${text}\"},\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${out}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
