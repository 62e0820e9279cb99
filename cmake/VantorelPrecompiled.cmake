# Qt's widget headers make up most of what a window's source file compiles:
# they are precompiled once a build, by a target of their own, and every
# library of windows reuses them. GCC refuses a precompiled header made where a
# macro on the command line differed: those libraries all carry the same Qt
# modules' macros, and their own macros appear in none of these headers.
set(VANTOREL_QT_HEADERS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLineEdit>
    <QPointer> <QPushButton> <QTimer> <QWidget>
    <algorithm> <functional> <memory> <string> <vector>)

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
# CMake builds a target's precompiled headers only beside a source of its own.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qt_window_headers.cpp CONTENT "")
add_library(qt_window_headers OBJECT ${PROJECT_BINARY_DIR}/qt_window_headers.cpp)
target_link_libraries(qt_window_headers PRIVATE Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(qt_window_headers PRIVATE ${VANTOREL_QT_HEADERS})

function(vantorel_precompile_qt_headers target)
  target_precompile_headers(${target} REUSE_FROM qt_window_headers)
endfunction()
