#pragma once
// For tests whose command opens the report preview: closes the preview as soon
// as it shows, as a user pressing Close would.
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "gadget_registry.h"
#include "ids.h"

class PreviewCloser {
 public:
  PreviewCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* preview = WindowWidget(WindowReportPreview);
      if (preview && preview->isVisible()) preview->close();
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};
