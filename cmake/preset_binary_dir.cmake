# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the build folder that CMakePresets.json gives the configure preset PRESET, so that the
# scripts build where `cmake --preset PRESET` does without a second list of folders.
#   cmake -DPRESET=NAME -P cmake/preset_binary_dir.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${source_dir}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${i} name)
  if(name STREQUAL PRESET)
    string(JSON dir ERROR_VARIABLE missing GET "${presets}" configurePresets ${i} binaryDir)
    if(missing)
      message(FATAL_ERROR "the configure preset ${PRESET} names no binaryDir of its own")
    endif()
    string(REPLACE "\${sourceDir}" "${source_dir}" dir "${dir}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${dir}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "no configure preset named ${PRESET} in ${source_dir}/CMakePresets.json")
