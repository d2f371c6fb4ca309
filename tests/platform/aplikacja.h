// The one GUI application of the platform tests (fonts need one), made on first use.
#pragma once

#include <QGuiApplication>

inline void ZapewnijAplikacje() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char nazwa[] = "test_platform";
  static char* argv[] = {nazwa, nullptr};
  static QGuiApplication app(argc, argv);
}
