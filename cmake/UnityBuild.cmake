# Unity (jumbo) builds of our libraries: the sources of a library are
# compiled in batches, each one translation unit, so the Qt and standard
# headers are read once per batch instead of once per file. File-local
# helpers therefore need names that are unique within their library. Test
# programs stay one unit per file: a failing test names its own file.

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

# Call once, after every library exists.
function(zk_unity_build_libraries)
  zk_targets_in(${CMAKE_SOURCE_DIR}/src targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endforeach()
endfunction()
