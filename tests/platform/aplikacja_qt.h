// One QApplication for the whole test program (widgets need it); created on first use, kept to the end.
#pragma once

#include <QApplication>

inline QApplication& TestowaAplikacja() {
  static QApplication* aplikacja = [] {
    if (auto* istniejaca = qobject_cast<QApplication*>(QCoreApplication::instance())) return istniejaca;
    static int argc = 1;
    static char nazwa[] = "test_platform";
    static char* argv[] = {nazwa, nullptr};
    return new QApplication(argc, argv);
  }();
  return *aplikacja;
}
