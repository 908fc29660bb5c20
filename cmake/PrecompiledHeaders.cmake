# Precompiled Qt headers. Parsing the Qt headers is most of what compiling one
# of our small files costs, so each target reuses one of three precompiled
# sets, picked by the highest Qt module it links (directly or through our
# libraries): QtCore, QtGui or QtWidgets; the test code, which links QtTest,
# reuses a fourth with QtTest on top. A set is built once by a tiny host
# library; reuse needs the same compiler flags as the host (one build type,
# global options, and zk_test_target()'s for the test code) and the same
# values of every macro the headers test.
# New targets need nothing: zk_precompile_all_targets() finds them.

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

set(ZK_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString>
    <QStringList> <QVector> <QtGlobal>)
set(ZK_PCH_GUI ${ZK_PCH_CORE} <QColor> <QGuiApplication> <QImage> <QPainter> <QPoint> <QRect>)
set(ZK_PCH_WIDGETS ${ZK_PCH_GUI} <QApplication> <QCheckBox> <QLabel> <QLineEdit> <QPushButton>
    <QToolButton> <QWidget>)
set(ZK_PCH_TEST ${ZK_PCH_WIDGETS} <QSignalSpy> <QTest>)

set(_zk_pch_levels CORE GUI WIDGETS)
set(_zk_pch_modules Qt6::Core Qt6::Gui Qt6::Widgets)

set(_zk_pch_source ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)

# The host library zk_pch_<name> that precompiles <headers…> for targets linking <modules…>.
function(zk_add_pch_host name)
  cmake_parse_arguments(H "" "" "MODULES;HEADERS" ${ARGN})
  add_library(zk_pch_${name} STATIC ${_zk_pch_source})
  set_target_properties(zk_pch_${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(zk_pch_${name} PRIVATE ${H_MODULES})
  target_precompile_headers(zk_pch_${name} PRIVATE ${H_HEADERS})
endfunction()

foreach(index RANGE 2)
  list(GET _zk_pch_levels ${index} level)
  string(TOLOWER ${level} lower)
  list(GET _zk_pch_modules ${index} module)
  zk_add_pch_host(${lower} MODULES ${module} HEADERS ${ZK_PCH_${level}})
endforeach()

# The highest Qt level (0 none, 1 core, 2 gui, 3 widgets) that <target> links, following
# our own library targets.
function(_zk_qt_level target out)
  set(level 0)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib IN LISTS libs)
      list(FIND _zk_pch_modules "${lib}" index)
      if(index GREATER_EQUAL 0)
        math(EXPR found "${index} + 1")
      elseif(TARGET "${lib}" AND NOT lib MATCHES "::")
        _zk_qt_level(${lib} found)
      else()
        set(found 0)
      endif()
      if(found GREATER level)
        set(level ${found})
      endif()
    endforeach()
  endif()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# Call once, after every target exists.
function(zk_precompile_all_targets)
  zk_targets_in(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target MATCHES "^zk_pch_" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # Every moc output is included by its class's source, which leaves the
    # target's mocs_compilation.cpp empty; loading the precompiled headers for
    # it would cost more than the rest of its compile.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(TARGET zk_pch_test AND "Qt6::Test" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM zk_pch_test)
      continue()
    endif()
    _zk_qt_level(${target} level)
    if(level GREATER 0)
      math(EXPR index "${level} - 1")
      list(GET _zk_pch_levels ${index} name)
      string(TOLOWER ${name} lower)
      target_precompile_headers(${target} REUSE_FROM zk_pch_${lower})
    endif()
  endforeach()
endfunction()
