#pragma once
// Run-time errors caught while an event is being dispatched: a C++ exception
// that escapes a handler, or a fatal signal (bad memory access, arithmetic
// fault, illegal instruction, abort) on the user-interface thread.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <functional>

#include "error_report.h"

// Called with what is known about the error. After an exception the event is
// dropped and the program goes on when the handler returns; after a fatal signal
// the program ends when the handler returns, since its state can't be trusted.
using RunTimeErrorHandler = std::function<void(const RunTimeError&)>;

// Also installs the fatal-signal handlers. Without a handler the report goes to
// standard error and the program ends.
void InstallRunTimeErrorHandler(RunTimeErrorHandler handler);

// The application class of the programs: it catches errors at event dispatch.
class ReportingApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};
