#include <QApplication>
#include <QFile>
#include <exception>
#include <string>
#include <vector>

#include "common/uslugi.h"
#include "gui/nastawnia/dar07edu.h"
#include "gui/nastawnia/frm_pulpit.h"
#include "gui/nastawnia/frm_spec.h"
#include "gui/nastawnia/frm_start.h"
#include "platform/dialogi_qt.h"
#include "platform/klawiatura_qt.h"
#include "platform/tlumaczenia_qt.h"
#include "platform/losowe_qt.h"
#include "platform/ustawienia_qt.h"
#include "platform/zegar_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WczytajTlumaczeniaQt(app);

  TZegarQt zegar;
  TKlawiaturaQt klawiatura;
  TDialogiQt dialogi;
  TLosoweQt losowe;
  TUstawieniaQt ustawienia;
  TUslugi uslugi{&zegar, &klawiatura, &dialogi};
  uslugi.Losowe = &losowe;
  uslugi.Ustawienia = &ustawienia;
  VUUslugi() = uslugi;

  // The arguments keep their bytes (QApplication has taken its own options out of argv).
  std::vector<std::string> parametry(argv + 1, argv + argc);
  const std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();

  try {
    DAR07EDU okno(uslugi, folder, parametry);
    TfrmStart frmStart;
    TfrmSPEC frmSPEC;
    if (okno.ZakonczenieZadane()) return 0;
    // Special commands ask through the dialog, placed by the main window; it goes before the window.
    frmSPEC.OknoGlowne = &okno;
    frmSPEC.OknaDodatkowe = [&okno] {
      std::vector<TProstokatOkna> okna;
      for (const TfrmPulpit* o : okno.OknaPulpitu) {
        const QRect r = o->frameGeometry();
        okna.push_back({r.x(), r.y(), r.width(), r.height(), o->isVisible()});
      }
      return okna;
    };
    okno.Rdzen().Uslugi.Potwierdzenie = &frmSPEC;
    // The first step shows the start dialog, centred on the main window.
    frmStart.OknoGlowne = &okno;
    okno.Rdzen().Uslugi.DialogStartu = &frmStart;
    okno.show();
    const int wynik = app.exec();
    okno.Rdzen().Uslugi.Potwierdzenie = nullptr;
    okno.Rdzen().Uslugi.DialogStartu = nullptr;
    return wynik;
  } catch (const std::exception& e) {
    dialogi.MessageBox("Pulpit nastawczy", e.what(), MB::OK | MB::ICONERROR);
    return 1;
  }
}
