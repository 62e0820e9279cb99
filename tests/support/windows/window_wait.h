#pragma once
// Modal windows run their own loops: a test acts on them from a timer, once
// they are up and active. One that never gets there is closed, so the test ends.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "event_deadline.h"
#include "gadget_registry.h"

inline void WhenActive(int windowId, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, windowId, act] {
    QWidget* window = WindowWidget(windowId);
    const bool ready = window && window->isVisible() && window->isActiveWindow();
    if (!ready && clock->elapsed() < kEventDeadlineMs) return;
    timer->stop();
    timer->deleteLater();
    if (ready) {
      QPointer<QWidget> acted(window);
      act(*window);
      // A window the action should have ended but did not is closed, so the test ends.
      QTimer::singleShot(3000, [acted, windowId] {
        if (!acted || !acted->isVisible()) return;
        ADD_FAILURE() << "window " << windowId << " stayed open";
        acted->close();
      });
    } else {
      ADD_FAILURE() << "window " << windowId << " never became active";
      if (window) window->close();
    }
  });
  timer->start(10);
}
