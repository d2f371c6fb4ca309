#include "gui/nastawnia/dar07edu.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QCursor>
#include <QPushButton>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "console/menu_glowne.h"
#include "console/mysz.h"
#include "console/podpowiedzi.h"
#include "interlocking/anp_program.h"
#include "console/rejestrator.h"
#include "gui/nastawnia/frm_input.h"
#include "gui/nastawnia/mysz_pulpitu.h"
#include "gui/nastawnia/styl_menu.h"
#include "gui/nastawnia/bitmapa_lt.h"
#include "gui/nastawnia/frm_pulpit.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/rejestrator_widok.h"
#include "gui/nastawnia/sterowanie_widoku.h"
#include "interlocking/krok.h"
#include "model/tworzenie.h"
#include "panel/odswiezanie.h"
#include "panel/uklad_okien.h"
#include "panel/widoki.h"
#include "link/odbior_linii.h"
#include "link/pbl_td2.h"
#include "platform/klient_tcp.h"
#include "platform/okno_wm.h"
#include "platform/plotno_qt.h"

DAR07EDU::DAR07EDU(const TUslugi& uslugi, std::string folderProgramu, std::vector<std::string> parametry,
                   QWidget* rodzic)
    : QMainWindow(rodzic) {
  n_.Uslugi = uslugi;
  n_.FolderProgramu = std::move(folderProgramu);
  n_.ParametryWywolania = std::move(parametry);

  setWindowTitle(QString::fromUtf8(n_.Caption));
  resize(1024, 656);
  auto* srodek = new QWidget(this);
  srodek->setAutoFillBackground(true);
  QPalette paleta = srodek->palette();
  paleta.setColor(QPalette::Window, Qt::black);
  srodek->setPalette(paleta);
  setCentralWidget(srodek);
  imgPulpit = new TPolePulpitu(n_, n_, srodek);
  // The recorder follows the core from the start, so that the loader's alarms reach its panes.
  pnlRejestrator = new TRejestratorWidok(n_, srodek);
  pnlRejestrator->hide();
  // It covers the panel when shown: opaque, so no track shows through, with captions light on its black.
  QPalette paletaRejestratora = pnlRejestrator->palette();
  paletaRejestratora.setColor(QPalette::Window, Qt::black);
  paletaRejestratora.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
  pnlRejestrator->setPalette(paletaRejestratora);
  pnlRejestrator->setAutoFillBackground(true);
  BitmapaLT = UtworzBitmapeLT();
  UstawObrazStaly(TObrazStaly::LT, BitmapaLT);
  Mysz = new TMyszPulpitu(n_, this);
  Mysz->Podlacz(imgPulpit, -1);
  frmInput = new TfrmInput(this);
  UtworzMenuGlowne();
  UtworzPasekPolecen(srodek);
  DokonczMenuGlowne();
  PodlaczOkna();
  PodlaczLacze();
  // The start dialog closed without "OK": the program ends (the event loop is running by then).
  n_.OnZakonczProgram = [] { QCoreApplication::quit(); };
  // F12 puts the typing into the command line, unless it is there already or the window is hidden.
  n_.OnKlawiszF12 = [this] {
    if (isVisible() && Edit1 && !Edit1->hasFocus()) Edit1->setFocus();
  };

  Timer1 = new QTimer(this);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &DAR07EDU::Timer1Timer);

  FormCreate();
  PodlaczMenuLiniiTD2();
  // The receiver thread, made by the creation, wakes this window for each line it has read; the line
  // is handled here, between steps, while the thread waits.
  if (n_.WatekOdbioru)
    n_.WatekOdbioru->UstawBudzenie([this] {
      QMetaObject::invokeMethod(this, [this] {
        try {
          ObsluzOdebraneLinie(n_);
        } catch (const std::exception& e) {
          Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
        }
      }, Qt::QueuedConnection);
    });
  FormResize();
  // The step runs only once the event loop does; a program told to end never gets there.
  Timer1->start();
}

DAR07EDU::~DAR07EDU() {
  Timer1->stop();
  // No line may reach the core once it goes: the thread stops before anything else.
  ZatrzymajWatekOdbioru(n_);
  n_.OnUniewaznijPulpity = nullptr;
  n_.OnUlozPaski = nullptr;
  n_.OnPokazOkno = nullptr;
  n_.OnUstawGeometrie = nullptr;
  n_.OnGeometria = nullptr;
  n_.OnWidokRejestratora = nullptr;
  n_.OnEkrany = nullptr;
  n_.OnZakonczProgram = nullptr;
  n_.OnKlawiszF12 = nullptr;
  if (n_.pPBLTD2) n_.pPBLTD2->OnMenu = nullptr;
  // The mouse object lets go of the core's hook before the core goes.
  delete Mysz;
  Mysz = nullptr;
  // The extra windows show views the core frees with the rest of its state.
  for (TfrmPulpit* o : OknaPulpitu) delete o;
  OknaPulpitu.clear();
  FormDestroy();
  // The widgets watch the core object: they go before it does.
  delete takeCentralWidget();
}

void DAR07EDU::FormCreate() {
  try {
    zakonczenieZadane_ = !UtworzNastawnie(n_);
  } catch (const std::exception& e) {
    // The program goes on with what was created; the first step then never starts it up.
    PokazBlad(e.what());
  }
  setWindowTitle(QString::fromUtf8(n_.Caption));
  pnlRejestrator->PokazNazweEksportu();
  Widok->PokazWidok();
}

bool DAR07EDU::FormCloseQuery() {
  try {
    return PotwierdzZamkniecie(n_);
  } catch (const std::exception& e) {
    PokazBlad(e.what());
    return false;
  }
}

void DAR07EDU::FormDestroy() {
  try {
    ZamknijNastawnie(n_);
  } catch (const std::exception&) {
    // Nothing is left to tell: the window is going.
  }
}

void DAR07EDU::UtworzPasekPolecen(QWidget* srodek) {
  Panel2 = new QFrame(srodek);
  Panel2->setFrameShape(QFrame::Box);
  Edit1 = NowaLiniaPolecen(Panel2);
  Button12 = new QPushButton("Wykonaj", srodek);
  Button10 = new QPushButton("Pulpit", srodek);
  Button11 = new QPushButton("Rejestrator", srodek);
  Button13 = new QPushButton("Potwierdź alarm", srodek);
  Button13->setEnabled(false);
  for (QPushButton* b : {Button10, Button11, Button12, Button13}) b->setFocusPolicy(Qt::NoFocus);
  Widok = new TSterowanieWidoku(n_, -1, imgPulpit, srodek);
  connect(Edit1, &QLineEdit::returnPressed, Button12, &QPushButton::click);
  connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
  // Nothing may leave a Qt slot: a fault of the core is recorded and shown.
  const auto przycisk = [this](QPushButton* b, void (*akcja)(Nastawnia&)) {
    connect(b, &QPushButton::clicked, this, [this, akcja] {
      try {
        akcja(n_);
      } catch (const std::exception& e) {
        Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
        PokazBlad(e.what());
      }
    });
  };
  przycisk(Button10, ::Button10Click);
  przycisk(Button11, ::Button11Click);
  przycisk(Button13, ::Button13Click);

  mmiWidok = menuBar()->addMenu("Widok");
  mmiWidok->addSeparator();
  Otwrznoweoknopulpitu1 = mmiWidok->addAction(QString::fromUtf8("Otwórz nowe okno pulpitu"));
  Zapiszukadekranw1 = mmiWidok->addAction(QString::fromUtf8("Zapisz układ okien"));
  connect(Otwrznoweoknopulpitu1, &QAction::triggered, this, [this] { Otwrznoweoknopulpitu1Click(); });
  connect(Zapiszukadekranw1, &QAction::triggered, this, [this] { Zapiszukadekranw1Click(); });
}

QWidget* DAR07EDU::Okno(int32_t indeks) {
  if (indeks == -1) return this;
  if (indeks < 0 || static_cast<size_t>(indeks) >= OknaPulpitu.size()) return nullptr;
  return OknaPulpitu[static_cast<size_t>(indeks)];
}

// The core decides what each panel window shows; these hooks make, place and repaint the Qt windows.
void DAR07EDU::PodlaczOkna() {
  // The step's repaint request invalidates every panel that is shown (the main one under no recorder).
  n_.OnUniewaznijPulpity = [this] {
    if (isVisible() && !pnlRejestrator->isVisible()) imgPulpit->update();
    for (TfrmPulpit* o : OknaPulpitu)
      if (o->isVisible()) o->imgPulpit->update();
  };
  n_.OnUlozPaski = [this](int32_t i) {
    if (i == -1) {
      Widok->imgPulpitResize();
    } else if (i >= 0 && static_cast<size_t>(i) < OknaPulpitu.size()) {
      OknaPulpitu[static_cast<size_t>(i)]->Widok->imgPulpitResize();
    }
  };
  n_.OnPokazOkno = [this](int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= n_.OknaPulpitu.size()) return;
    while (OknaPulpitu.size() < n_.OknaPulpitu.size()) {
      OknaPulpitu.push_back(new TfrmPulpit(n_, static_cast<int32_t>(OknaPulpitu.size()), this));
      Mysz->Podlacz(OknaPulpitu.back()->imgPulpit, OknaPulpitu.back()->Tag);
    }
    TfrmPulpit* o = OknaPulpitu[static_cast<size_t>(i)];
    o->show();
    o->activateWindow();
    o->Widok->imgPulpitResize();
  };
  n_.OnUstawGeometrie = [this](int32_t i, const TGeometriaOkna& g) {
    QWidget* w = Okno(i);
    if (w == nullptr) return;
    w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
    w->move(g.Left, g.Top);
    w->resize(g.Width, g.Height);
    if (g.Maksymalne) w->setWindowState(w->windowState() | Qt::WindowMaximized);
  };
  n_.OnGeometria = [this](int32_t i) {
    QWidget* w = Okno(i);
    if (w == nullptr) return TGeometriaOkna{};
    if (w->isMaximized()) {
      const QRect r = w->normalGeometry();
      return TGeometriaOkna{r.x(), r.y(), r.width(), r.height(), 1};
    }
    return TGeometriaOkna{w->x(), w->y(), w->width(), w->height(), 0};
  };
  n_.OnWidokRejestratora = [this] {
    const bool rejestrator = n_.RejestratorWidoczny != 0;
    pnlRejestrator->setVisible(rejestrator);
    if (rejestrator) pnlRejestrator->raise();
    Widok->WlaczPrzyciski(!rejestrator);
    Button13->setEnabled(rejestrator);
  };
  n_.OnEkrany = [] {
    std::vector<TProstokatEkranu> ekrany;
    for (const QScreen* e : QGuiApplication::screens()) {
      const QRect r = e->availableGeometry();
      ekrany.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return ekrany;
  };
}

void DAR07EDU::Bezpiecznie(const std::function<void()>& akcja) {
  try {
    akcja();
  } catch (const std::exception& e) {
    Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
    PokazBlad(e.what());
  }
  if (n_.ZadanieRysowania && n_.OnUniewaznijPulpity) n_.OnUniewaznijPulpity();
}

// The menus before "Widok": "System", "Nap. nast." and "ANP". Every item with a handler is drawn bold,
// special commands red; the owner drawing is the panel popup's.
void DAR07EDU::UtworzMenuGlowne() {
  menuBar()->setStyle(StylMenu());
  const auto menu = [this](const char* tytul) {
    QMenu* m = menuBar()->addMenu(QString::fromUtf8(tytul));
    m->setStyle(StylMenu());
    PodlaczPodpowiedzi(m);
    return m;
  };
  const auto pozycja = [this](QMenu* m, const char* tekst, std::function<void()> akcja) {
    QAction* a = m->addAction(QString::fromUtf8(tekst));
    UstawAkcje(a);
    connect(a, &QAction::triggered, this, [this, akcja] { Bezpiecznie(akcja); });
    return a;
  };
  mmiCzas = menu("System");
  USTAW1 = pozycja(mmiCzas, "Ustaw czas...*", [this] { USTAW1Click(); });
  MenuItem4 = pozycja(mmiCzas, "Odśwież stany", [this] { MenuItem4Click(n_); });
  mmiNN = menu("Nap. nast.");
  WN1 = pozycja(mmiNN, "Włącz*", [this] { WN1Click(n_); });
  z1 = pozycja(mmiNN, "Odłącz", [this] { z1Click(n_); });
  mmiANP = menu("ANP");
  mmiwANP = pozycja(mmiANP, "Włącz", [this] { mmiwANPClick(n_); });
  mmioANP = pozycja(mmiANP, "Wyłącz", [this] { mmioANPClick(n_); });
  // Both wait for a plan, which the plan item chooses.
  mmiwANP->setEnabled(false);
  mmioANP->setEnabled(false);
  mmiProgram = pozycja(mmiANP, "Ustaw plan ANP...", [this] {
    if (mmiProgramClick(n_)) {
      mmiwANP->setEnabled(true);
      mmioANP->setEnabled(true);
    }
  });
  for (QAction* a : menuBar()->actions()) UstawAkcje(a, false);
}

// "Widok" gets its display toggles above the window items; "Tabliczki" comes last.
void DAR07EDU::DokonczMenuGlowne() {
  mmiWidok->setStyle(StylMenu());
  QAction* pierwsza = mmiWidok->actions().value(0);
  const auto przelacznik = [this, pierwsza](const char* tekst, void (*akcja)(Nastawnia&, bool)) {
    auto* a = new QAction(QString::fromUtf8(tekst), mmiWidok);
    a->setCheckable(true);
    a->setChecked(true);
    UstawAkcje(a);
    mmiWidok->insertAction(pierwsza, a);
    // The check mark is the item's own: it changes first, the command follows it.
    connect(a, &QAction::triggered, this, [this, a, akcja] { Bezpiecznie([&] { akcja(n_, a->isChecked()); }); });
    return a;
  };
  numeryzwr1 = przelacznik("Numery zw./wk.", numeryzwr1Click);
  Numerytorw1 = przelacznik("Numery torów", Numerytorw1Click);
  NumeryTm1 = przelacznik("Numery Tm", NumeryTm1Click);
  UstawAkcje(Otwrznoweoknopulpitu1);
  UstawAkcje(Zapiszukadekranw1);
  PodlaczPodpowiedzi(mmiWidok);
  mmiTabl = menuBar()->addMenu("Tabliczki");
  mmiTabl->setStyle(StylMenu());
  PodlaczPodpowiedzi(mmiTabl);
  mmiTablDodaj = mmiTabl->addAction(QString::fromUtf8("Dodaj..."));
  mmiTablUsun = mmiTabl->addAction(QString::fromUtf8("Usuń..."));
  UstawAkcje(mmiTablDodaj);
  UstawAkcje(mmiTablUsun);
  connect(mmiTablDodaj, &QAction::triggered, this, [this] { Bezpiecznie([this] { mmiTablDodajClick(n_); }); });
  connect(mmiTablUsun, &QAction::triggered, this, [this] { Bezpiecznie([this] { mmiTablUsunClick(n_); }); });
  for (QAction* a : menuBar()->actions()) UstawAkcje(a, false);
}

void DAR07EDU::PodlaczPodpowiedzi(QMenu* m) {
  connect(m, &QMenu::hovered, this, [this](QAction* a) {
    const QByteArray b = a->text().toUtf8();
    std::string klucz(b.constData(), size_t(b.size()));
    if (!klucz.empty() && klucz.back() == '*') klucz.pop_back();
    Bezpiecznie([&] { AppHint(n_, klucz); });
  });
  const auto bezOpisu = [this] { Bezpiecznie([this] { AppHint(n_, ""); }); };
  connect(m, &QMenu::aboutToHide, this, bezOpisu);
  PrzyOpuszczeniu(m, bezOpisu);
}

void DAR07EDU::Button12Click() {
  Bezpiecznie([this] {
    const QByteArray b = Edit1->text().toUtf8();
    if (::Button12Click(n_, std::string(b.constData(), size_t(b.size())))) Edit1->clear();
  });
}

void DAR07EDU::USTAW1Click() {
  frmInput->Edit1->clear();
  frmInput->setWindowTitle("Czas ");
  const bool ok = frmInput->exec() == QDialog::Accepted;
  const QByteArray b = frmInput->Edit1->text().toUtf8();
  ::USTAW1Click(n_, ok, std::string(b.constData(), size_t(b.size())));
}

void DAR07EDU::Otwrznoweoknopulpitu1Click() {
  try {
    OtworzOknoPulpitu(n_);
  } catch (const std::exception& e) {
    PokazBlad(e.what());
  }
}

void DAR07EDU::Zapiszukadekranw1Click() {
  try {
    ZapiszUkladOkien(n_);
  } catch (const std::exception& e) {
    PokazBlad(e.what());
  }
}

void DAR07EDU::FormResize() {
  QWidget* srodek = centralWidget();
  const TUkladOknaGlownego u = UkladOknaGlownego(srodek->width(), srodek->height());
  UstawMiejsce(imgPulpit, u.imgPulpit);
  UstawMiejsce(pnlRejestrator, u.pnlRejestrator);
  UstawMiejsce(Panel2, u.Panel2);
  UstawMiejsce(Edit1, u.Edit1);
  UstawMiejsce(Button12, u.Button12);
  UstawMiejsce(Button10, u.Button10);
  UstawMiejsce(Button11, u.Button11);
  UstawMiejsce(Button13, u.Button13);
  Widok->UlozPrzyciski(u.Button1, u.Button7, u.Button8, u.Button9, u.btnZoomP, u.btnZoomM, u.Label8, u.Label9);
  Widok->imgPulpitResize();
  n_.ZadanieRysowania = 1;
}

void DAR07EDU::Timer1Timer() {
  // The core records and shows a fault of the step once; only what is not an exception of ours is left.
  try {
    ::Timer1Timer(n_);
  } catch (...) {
    if (bladKrokuZgloszony_) return;
    bladKrokuZgloszony_ = true;
    PokazBlad("Nieznany błąd kroku symulacji");
  }
  const QString tytul = QString::fromUtf8(n_.Caption);
  if (windowTitle() != tytul) setWindowTitle(tytul);
  PokazBladPolaczenia();
}

void DAR07EDU::PodlaczLacze() {
  TCPClient = std::make_unique<TKlientTCP>();
  OknoWM = std::make_unique<TOknoWM>();
  n_.KlientTCP = TCPClient.get();
  n_.KlientWM = OknoWM.get();
  PodlaczKlientowLacza(n_);
}

// A failed connection is told to the operator from a slot of its own, after the step: a box opened by
// the step itself would hold every step until it closed.
void DAR07EDU::PokazBladPolaczenia() {
  if (n_.BladPolaczenia.empty()) return;
  const std::string tekst = std::move(n_.BladPolaczenia);
  n_.BladPolaczenia.clear();
  QTimer::singleShot(0, this, [this, tekst] { PokazBlad(tekst); });
}

void DAR07EDU::closeEvent(QCloseEvent* zdarzenie) {
  if (FormCloseQuery()) {
    zdarzenie->accept();
  } else {
    zdarzenie->ignore();
  }
}

void DAR07EDU::resizeEvent(QResizeEvent* zdarzenie) {
  QMainWindow::resizeEvent(zdarzenie);
  FormResize();
}

void DAR07EDU::PokazBlad(const std::string& tekst) {
  if (n_.Uslugi.Dialogi) n_.Uslugi.Dialogi->MessageBox(TytulPulpitu, tekst, MB::OK | MB::ICONERROR);
}

void DAR07EDU::PodlaczMenuLiniiTD2() {
  if (!n_.pPBLTD2) return;
  MenuLiniiTD2 = new QMenu(this);
  // Closing without a choice lets the component drop the selection a second later.
  connect(MenuLiniiTD2, &QMenu::aboutToHide, this, [this] {
    try {
      if (n_.pPBLTD2) n_.pPBLTD2->MenuLiniiClose();
    } catch (const std::exception& e) {
      Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
    }
  });
  n_.pPBLTD2->OnMenu = [this](const std::vector<std::string>& pozycje) {
    MenuLiniiTD2->clear();
    for (const std::string& p : pozycje) {
      QAction* a = MenuLiniiTD2->addAction(QString::fromUtf8(p.data(), qsizetype(p.size())));
      connect(a, &QAction::triggered, this, [this, p] {
        try {
          if (n_.pPBLTD2) n_.pPBLTD2->MenuLiniiClick(p);
        } catch (const std::exception& e) {
          Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
        }
      });
    }
    MenuLiniiTD2->popup(QCursor::pos());
  };
}
