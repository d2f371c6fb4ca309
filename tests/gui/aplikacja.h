// The one QApplication of the widget tests, made on first use.
#pragma once

#include <QApplication>

inline QApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_gui";
  static char* argv[] = {nazwa, nullptr};
  static QApplication* app =
      qobject_cast<QApplication*>(QCoreApplication::instance()) ?: new QApplication(argc, argv);
  return *app;
}
