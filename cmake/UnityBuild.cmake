# Unity (jumbo) builds: the sources of each library and each test program
# are compiled in batches, each one translation unit, so the Qt, QtTest and
# standard headers are read once per batch instead of once per file. File-local
# helpers therefore need names that are unique within their target (shared
# test helpers live in tests/support). A failing test still names its own
# file: each source keeps its name inside the batch.

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

# 0 puts each target in one batch: a quick check that no two of its files clash.
set(ZK_UNITY_BATCH 8 CACHE STRING "Sources per batch in a unity build (0: one batch per target)")

# Call once, after every target exists.
function(zk_unity_build)
  zk_targets_in(${CMAKE_SOURCE_DIR}/src libraries)
  zk_targets_in(${CMAKE_SOURCE_DIR}/tests tests)
  foreach(target IN LISTS libraries tests)
    get_target_property(type ${target} TYPE)
    # The test support library stays file by file: one of its files holds the
    # tests' main(), which the linker must be free to leave out.
    if(type STREQUAL "STATIC_LIBRARY" AND target IN_LIST libraries
       OR type STREQUAL "EXECUTABLE" AND target IN_LIST tests)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZK_UNITY_BATCH})
    endif()
  endforeach()
endfunction()
