# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/ and the build's refusal of an include that runs upward.
#
# A layer's headers are included as "<layer>/<header>.h". Each layer gets a folder of its own in
# the build tree, build/layers/<layer>/, holding one symbolic link named after the layer that
# points at its source folder, and that folder is the layer target's PUBLIC include directory.
# So a target sees its own layer, and the layers below it through what it links, and never src/
# as a whole: "board/table/board_window.h" cannot be found from src/core.
#
# A new layer, src/<layer>/CMakeLists.txt, makes its target and then says, in one line:
#
#   trickmere_layer(trickmere_<layer>)
#
# and links the layers it builds on with target_link_libraries(... PUBLIC ...).

function(trickmere_layer target)
  get_filename_component(layer "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(folder "${CMAKE_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/${layer}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${folder}")
  set_property(GLOBAL APPEND PROPERTY trickmere_layers "${layer}")
  set_property(GLOBAL PROPERTY trickmere_layer_target_${layer} "${target}")
endfunction()

# The layers whose headers a target's own sources may include: those of the targets it links,
# and through them what they link PUBLIC or INTERFACE, never what they link PRIVATE.
function(trickmere_reached_targets target out)
  set(seen "")
  set(todo "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL INTERFACE_LIBRARY)
    get_target_property(todo ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  list(APPEND todo ${interface})
  while(todo)
    list(POP_FRONT todo item)
    if(item MATCHES "^\\$<" OR NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    get_target_property(next "${item}" INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND todo ${next})
    endif()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Run once every layer is known: writes, for each layer, its compiler's view of the include
# folders and which layers it may reach, for the test that asks the compiler what it finds.
function(trickmere_write_layer_check)
  get_property(layers GLOBAL PROPERTY trickmere_layers)
  set(content "set(layers \"${layers}\")\n")
  foreach(layer IN LISTS layers)
    get_property(target GLOBAL PROPERTY trickmere_layer_target_${layer})
    trickmere_reached_targets(${target} linked)
    set(may "${layer}")
    foreach(other IN LISTS layers)
      get_property(other_target GLOBAL PROPERTY trickmere_layer_target_${other})
      if(other_target IN_LIST linked)
        list(APPEND may "${other}")
      endif()
    endforeach()
    get_target_property(source_dir ${target} SOURCE_DIR)
    # A layer in rooms (sub-folders) is probed through the first header of any room.
    file(GLOB_RECURSE headers RELATIVE "${source_dir}" "${source_dir}/*.h")
    list(SORT headers)
    list(GET headers 0 header)
    string(APPEND content
           "set(header_${layer} \"${layer}/${header}\")\n"
           "set(may_${layer} \"${may}\")\n"
           "set(dirs_${layer} \"$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\")\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/layers/check-$<CONFIG>.cmake" CONTENT "${content}")
  if(TRICKMERE_BUILD_TESTS)
    add_test(NAME layers.includes_point_down
             COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER}
                     -DLAYERS=${CMAKE_BINARY_DIR}/layers/check-$<CONFIG>.cmake
                     -DSCRATCH=${CMAKE_BINARY_DIR}/layers/probe
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL trickmere_write_layer_check)
