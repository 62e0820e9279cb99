# Qt's widget headers make up most of what a window's source file compiles:
# every library of windows precompiles the ones its files share, once a target.
set(VANTOREL_QT_HEADERS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLineEdit>
    <QPointer> <QPushButton> <QTimer> <QWidget>
    <algorithm> <functional> <memory> <string> <vector>)

function(vantorel_precompile_qt_headers target)
  target_precompile_headers(${target} PRIVATE ${VANTOREL_QT_HEADERS})
endfunction()
