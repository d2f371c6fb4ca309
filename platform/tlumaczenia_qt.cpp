#include "platform/tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* WczytajTlumaczeniaQt(QCoreApplication& aplikacja) {
  auto* tlumacz = new QTranslator(&aplikacja);
  // qtbase holds the texts of the widgets' standard dialogs and buttons.
  if (!tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumacz;
    return nullptr;
  }
  aplikacja.installTranslator(tlumacz);
  return tlumacz;
}
