/*
 * Turns a paint box's mouse events into core points and button codes, calls the console's press,
 * double-click and release routines, and shows the menu a release may return. A chosen item opens
 * the number dialog or goes to UruchomPozycjeMenu. The core asks for the route kind through
 * OnPytajORodzaj, set in the constructor and cleared in the destructor, so the core must outlive
 * this object.
 */
#include "gui/nastawnia/mysz_pulpitu.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <exception>

#include "console/mysz.h"
#include "console/podpowiedzi.h"
#include "console/rejestrator.h"
#include "console/wybor_przebiegu.h"
#include "gui/nastawnia/frm_numer.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/styl_menu.h"
#include "model/nastawnia.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::string Bajty(const QString& s) {
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), size_t(b.size()));
}

TPrzycisk Przycisk(Qt::MouseButton b) {
  // Whatever is neither right nor left counts as the middle button.
  return b == Qt::RightButton ? TPrzycisk::Prawy : b == Qt::LeftButton ? TPrzycisk::Lewy : TPrzycisk::Srodkowy;
}

QMenu* NoweMenu(QWidget* rodzic) {
  auto* m = new QMenu(rodzic);
  m->setStyle(StylMenu());
  return m;
}

}  // namespace

TMyszPulpitu::TMyszPulpitu(Nastawnia& n, QWidget* okno) : QObject(okno), n_(n) {
  PopupMenu1 = NoweMenu(okno);
  pmRodzajPrzeb = NoweMenu(okno);
  frmNumer = new TfrmNumer(n, okno);
  // Wraps an action as a slot that forwards the signal's arguments and logs a std::exception,
  // since exceptions must not pass through Qt's event loop. The action is held by value, so the
  // connections outlive this local.
  const auto bezpiecznie = [this](auto akcja) {
    return [this, akcja](auto&&... a) {
      try {
        akcja(a...);
      } catch (const std::exception& e) {
        Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
      }
    };
  };
  // Highlighting an item shows its description; leaving the menu lets it go.
  for (QMenu* m : {PopupMenu1, pmRodzajPrzeb}) {
    connect(m, &QMenu::hovered, this, bezpiecznie([this](QAction* a) { AppHint(n_, Bajty(a->statusTip())); }));
    PrzyOpuszczeniu(m, bezpiecznie([this] { AppHint(n_, ""); }));
  }
  // The menu hides with or without a choice, so the core's close routine runs in both cases.
  connect(PopupMenu1, &QMenu::aboutToHide, this, bezpiecznie([this] {
            AppHint(n_, "");
            PopupMenu1Close(n_);
          }));
  connect(pmRodzajPrzeb, &QMenu::aboutToHide, this, bezpiecznie([this] {
            AppHint(n_, "");
            pmRodzajPrzebClose(n_);
          }));
  n_.OnPytajORodzaj = [this](const std::string& koniec) { PytajORodzaj(koniec); };
}

// The callback captures this; left set, it would lead the core into a destroyed object.
TMyszPulpitu::~TMyszPulpitu() { n_.OnPytajORodzaj = nullptr; }

void TMyszPulpitu::Podlacz(TPolePulpitu* pole, int32_t tag) {
  // The captured tag tells the windows apart; a second call for the same paint box replaces its
  // handler.
  pole->OnMysz = [this, pole, tag](QMouseEvent* e, int rodzaj) { Mysz(pole, tag, e, rodzaj); };
}

void TMyszPulpitu::Mysz(TPolePulpitu* pole, int32_t tag, QMouseEvent* e, int rodzaj) {
  try {
    const QPoint q = e->position().toPoint();
    const TPunktMyszy p = PrzeliczMysz(n_, tag, q.x(), q.y(), pole->width(), pole->height());
    const TPrzycisk b = Przycisk(e->button());
    if (rodzaj == TPolePulpitu::Nacisniecie) {
      ObsluzNacisniecieMyszy(n_, b, p);
    } else if (rodzaj == TPolePulpitu::Dwuklik) {
      // Qt delivers the double click in place of the second press; the press's own guard keeps a
      // second press on the same cell from adding the signal again.
      ObsluzNacisniecieMyszy(n_, b, p);
      // A right or middle double click counts as a press alone.
      if (b == TPrzycisk::Lewy) ObsluzDwuklik(n_, p);
    } else {
      const TOtwarcieMenu m = ObsluzZwolnienieMyszy(n_, b, p);
      if (m.Otworz) PokazMenu(m.Pozycje, pole->mapToGlobal(QPoint(m.X, m.Y)));
    }
  } catch (const std::exception& ex) {
    Loguj(n_, 'A', std::string("Błąd programu: ") + ex.what());
  }
  // Outside the try block, so a redraw requested before a fault still happens.
  if (n_.ZadanieRysowania && n_.OnUniewaznijPulpity) n_.OnUniewaznijPulpity();
}

void TMyszPulpitu::PokazMenu(const TMenuPopup& pozycje, const QPoint& gdzie) {
  // The menu owns its actions, so clear() deletes the previous ones together with their
  // connections.
  PopupMenu1->clear();
  for (const TPozycjaMenu& p : pozycje) {
    if (p.Caption == "-") {
      PopupMenu1->addSeparator();
      continue;
    }
    QAction* a = PopupMenu1->addAction(Tekst(p.Caption));
    a->setEnabled(p.Enabled);
    a->setStatusTip(Tekst(p.Hint));
    UstawAkcje(a, p.Akcja != TAkcjaMenu::Brak);
    // popup() returns at once and the list made in Mysz is gone before the operator chooses, so
    // the lambda keeps its own copy of the item.
    connect(a, &QAction::triggered, this, [this, p] { Wybrana(p); });
  }
  PopupMenu1->popup(gdzie);
}

void TMyszPulpitu::Wybrana(const TPozycjaMenu& p) {
  try {
    if (p.Akcja == TAkcjaMenu::Numer) {
      // TfrmNumer puts this caption in front of the typed number to form the command.
      frmNumer->setWindowTitle(Tekst(p.Polecenie));
      frmNumer->Edit1->setText(Tekst(n_.NumerPoczatkowy));
      frmNumer->exec();
    } else {
      UruchomPozycjeMenu(n_, p);
    }
  } catch (const std::exception& e) {
    Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
  }
  // Asks for a repaint without testing ZadanieRysowania, also after a fault or a cancelled number
  // dialog.
  if (n_.OnUniewaznijPulpity) n_.OnUniewaznijPulpity();
}

void TMyszPulpitu::PytajORodzaj(const std::string& koniec) {
  pmRodzajPrzeb->clear();
  QAction* obj = pmRodzajPrzeb->addAction(Tekst(koniec));
  // This entry only names the end; nothing is connected to it, so choosing it starts no route
  // kind.
  UstawAkcje(obj, false);
  pmRodzajPrzeb->addSeparator();
  for (const char* rodzaj : {"Pociag", "Manewr"}) {
    QAction* a = pmRodzajPrzeb->addAction(rodzaj);
    a->setStatusTip(rodzaj);
    UstawAkcje(a);
    // The first letter picks the routine: "Pociag" gives true, "Manewr" false, so a changed label
    // can change what runs.
    const bool pociag = rodzaj[0] == 'P';
    connect(a, &QAction::triggered, this, [this, pociag] {
      try {
        pociag ? pmiRPPociagClick(n_) : pmiRPManewrClick(n_);
      } catch (const std::exception& e) {
        Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
      }
    });
  }
  // Does not wait for the choice; the core gets it later through one of the two click routines.
  pmRodzajPrzeb->popup(QCursor::pos());
}
