#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>
#include <vector>

#include "gui/edytor/unit1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt's own dialogs (the file dialogs) speak Polish, as the editor does.
  QTranslator tlumaczenie;
  if (tlumaczenie.load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&tlumaczenie);
  }
  // The arguments keep their bytes (QApplication has taken its own options out of argv).
  const std::vector<std::string> parametry(argv + 1, argv + argc);
  TForm1 Form1(parametry);
  Form1.showMaximized();
  Form1.WczytajPlikStartowy();
  return app.exec();
}
