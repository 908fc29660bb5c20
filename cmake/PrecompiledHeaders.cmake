# Precompiled Qt headers. Parsing the Qt headers is most of what compiling one
# of our small files costs, so each target reuses one of three precompiled
# sets, picked by the highest Qt module it links (directly or through our
# libraries): QtCore, QtGui or QtWidgets. A set is built once by a tiny host
# library; reuse needs the same compiler flags, which all our targets share
# (one build type, global options), and the same values of every macro the
# headers test. That is why QtTest stays out: its headers test macros whose
# values differ per test folder, so the tests reuse the QtWidgets set.
# New targets need nothing: zk_precompile_all_targets() finds them.

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

set(ZK_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString>
    <QStringList> <QVector> <QtGlobal>)
set(ZK_PCH_GUI ${ZK_PCH_CORE} <QColor> <QGuiApplication> <QImage> <QPainter> <QPoint> <QRect>)
set(ZK_PCH_WIDGETS ${ZK_PCH_GUI} <QApplication> <QCheckBox> <QLabel> <QLineEdit> <QPushButton>
    <QToolButton> <QWidget>)

set(_zk_pch_levels CORE GUI WIDGETS)
set(_zk_pch_modules Qt6::Core Qt6::Gui Qt6::Widgets)

foreach(index RANGE 2)
  list(GET _zk_pch_levels ${index} level)
  string(TOLOWER ${level} lower)
  add_library(zk_pch_${lower} STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  set_target_properties(zk_pch_${lower} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  list(GET _zk_pch_modules ${index} module)
  target_link_libraries(zk_pch_${lower} PRIVATE ${module})
  target_precompile_headers(zk_pch_${lower} PRIVATE ${ZK_PCH_${level}})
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
    _zk_qt_level(${target} level)
    if(level GREATER 0)
      math(EXPR index "${level} - 1")
      list(GET _zk_pch_levels ${index} name)
      string(TOLOWER ${name} lower)
      target_precompile_headers(${target} REUSE_FROM zk_pch_${lower})
    endif()
  endforeach()
endfunction()
