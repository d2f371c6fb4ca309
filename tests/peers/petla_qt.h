// The Qt event loop for the tests of the window-message stand-in: one application object, and bounded
// waits that let the loop run.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

inline QCoreApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_peers";
  static char* argv[] = {nazwa, nullptr};
  static QCoreApplication* a = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)a;
  return *QCoreApplication::instance();
}

// Runs the event loop until the condition holds or 2 s have passed.
inline bool Czekaj(const std::function<bool()>& warunek) {
  QElapsedTimer t;
  t.start();
  while (!warunek() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return warunek();
}

// Lets the event loop run for ms, for what must not arrive.
inline void Przetworz(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
