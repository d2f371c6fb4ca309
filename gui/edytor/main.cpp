#include <QApplication>
#include <string>
#include <vector>

#include "gui/edytor/unit1.h"
#include "gui/edytor/unit3.h"
#include "platform/tlumaczenia_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt's own dialogs (the file dialogs) speak Polish, as the editor does.
  WczytajTlumaczeniaQt(app);
  // The arguments keep their bytes (QApplication has taken its own options out of argv).
  const std::vector<std::string> parametry(argv + 1, argv + argc);
  TForm1 Form1(parametry);
  Form1.showMaximized();
  // The toolbox is shown before the file named on the command line is read into its controls.
  Form1.Form3->show();
  Form1.WczytajPlikStartowy();
  return app.exec();
}
