/*
 * Builds the editor's main window and turns Qt events into calls on the one editing model it owns.
 * Mouse events of the drawing surface, menu items and arrow buttons all end in a TForm1 handler,
 * which changes Model directly or through the edytor functions. Przerysuj then copies the model's
 * status texts into the panels and schedules a paint, and the paint draws from Model again, so no
 * drawing state is held here. The toolbox window shares Model and Przybornik by reference and is
 * told to refill its controls when a handler has changed values that they show.
 */
#include "gui/edytor/unit1.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "editor/edycja.h"
#include "editor/menu_plik.h"
#include "editor/rysowanie_edytora.h"
#include "gui/edytor/dialogi_edytora_qt.h"
#include "gui/edytor/unit3.h"
#include "platform/plotno_qt.h"
#include "platform/znaki_symbolu.h"

TObrazEdytora::TObrazEdytora(TForm1& okno) : QWidget(&okno), okno_(okno) {
  // Qt does not clear the background first, so every paint has to cover the whole surface, the
  // failure path below included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends moves only while a button is held, and the grid point in the status
  // bar would stand still.
  setMouseTracking(true);
}

void TObrazEdytora::paintEvent(QPaintEvent* /*zdarzenie*/) {
  try {
    // Unwinding destroys this canvas before the catch block opens its own painter; Qt allows one
    // active painter on a widget at a time.
    TPlotnoQt plotno(this, width(), height());
    edytor::Przerysuj(okno_.Model, plotno);
  } catch (const std::exception&) {
    // A fault while drawing would come back on every paint: the surface stays black instead.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
  }
}

// Positions come as fractions of a pixel in the widget's own coordinates and are cut to whole
// pixels; the screen position goes along because the popup menu opens in screen coordinates.
void TObrazEdytora::mousePressEvent(QMouseEvent* z) {
  okno_.Image1MouseDown(z->button(), static_cast<int>(z->position().x()), static_cast<int>(z->position().y()),
                        z->globalPosition().toPoint());
}

void TObrazEdytora::mouseMoveEvent(QMouseEvent* z) {
  okno_.Image1MouseMove(static_cast<int>(z->position().x()), static_cast<int>(z->position().y()));
}

void TObrazEdytora::mouseReleaseEvent(QMouseEvent* z) {
  okno_.Image1MouseUp(z->modifiers(), static_cast<int>(z->position().x()), static_cast<int>(z->position().y()));
}

// The order matters: the dialogs come first because guarded handlers report through them, and the
// surface and the buttons exist before anything lays them out. The toolbox comes last, since its
// constructor reads Model and Przybornik, and FormCreate must have reset the model by then.
TForm1::TForm1(const std::vector<std::string>& parametry, edytor::IDialogiEdytora* dialogi) {
  if (dialogi == nullptr) {
    wlasneDialogi_ = std::make_unique<TDialogiEdytoraQt>(this);
    dialogi = wlasneDialogi_.get();
  }
  dialogi_ = dialogi;
  setWindowTitle("Edytor dla KVX-1 (wersja 2021.12.28)");
  setMinimumSize(800, 600);

  Image1 = new TObrazEdytora(*this);
  setCentralWidget(new QWidget(this));
  // Moved into the central widget before the buttons are made there: siblings created later lie on
  // top, so the arrows stay visible and clickable over the drawing.
  Image1->setParent(centralWidget());

  // Each arrow is one character of the symbol font, the double arrows of its code page.
  const struct {
    QPushButton** Przycisk;
    const char* Kod;
    void (TForm1::*Akcja)();
  } strzalki[] = {{&Button1, "\xDC", &TForm1::Button1Click},
                  {&Button7, "\xDE", &TForm1::Button7Click},
                  {&Button8, "\xDD", &TForm1::Button8Click},
                  {&Button9, "\xDF", &TForm1::Button9Click}};
  for (const auto& s : strzalki) {
    const QFont kroj = CzcionkaSymbolu(13);
    *s.Przycisk = new QPushButton(TekstSymbolu(s.Kod, kroj), centralWidget());
    (*s.Przycisk)->setFont(kroj);
    (*s.Przycisk)->setFixedSize(25, 25);
    (*s.Przycisk)->setFocusPolicy(Qt::NoFocus);
    // The member pointer is copied into the lambda, because the table it comes from is gone once
    // the constructor returns.
    connect(*s.Przycisk, &QPushButton::clicked, this, [this, a = s.Akcja] { Bezpiecznie([&] { (this->*a)(); }); });
  }

  const int szerokosci[3] = {200, 50, 200};
  // The selection summary is the last panel: it takes the rest of the bar, so a long summary
  // ("Zaznaczono: 2 pól s. torów, 1 sygn./powt.") is not cut off at its 200 px.
  for (int i = 0; i < 3; ++i) {
    PanelStatusu[i] = new QLabel(this);
    if (i < 2) {
      PanelStatusu[i]->setFixedWidth(szerokosci[i]);
    } else {
      PanelStatusu[i]->setMinimumWidth(szerokosci[i]);
    }
    statusBar()->addWidget(PanelStatusu[i], i < 2 ? 0 : 1);
  }
  statusBar()->setSizeGripEnabled(false);
  UtworzMenu();
  FormCreate(parametry);
  Form3 = new TForm3(*this);
}

// Form3 is a child widget, deleted by the base class after Model and Przybornik are destroyed, so
// its destructor must not use either of them.
TForm1::~TForm1() = default;

void TForm1::UtworzMenu() {
  // Each item made here runs its handler through Bezpiecznie, so the click handlers themselves
  // need no try block when they come from the menu.
  auto pozycja = [this](QMenu* menu, const char* tytul, void (TForm1::*akcja)()) {
    QAction* a = menu->addAction(QString::fromUtf8(tytul));
    connect(a, &QAction::triggered, this, [this, akcja] { Bezpiecznie([&] { (this->*akcja)(); }); });
    return a;
  };
  QMenu* plik = menuBar()->addMenu("Plik");
  Nowy1 = pozycja(plik, "Nowy", &TForm1::Nowy1Click);
  plik->addSeparator();
  Wczytaj1 = pozycja(plik, "Wczytaj", &TForm1::Wczytaj1Click);
  Zapisz1 = pozycja(plik, "Zapisz", &TForm1::Zapisz1Click);
  Zapiszjako1 = pozycja(plik, "Zapisz jako...", &TForm1::Zapiszjako1Click);
  plik->addSeparator();
  mmiSHA256 = pozycja(plik, "Kopiuj skrót SHA256 do schowka", &TForm1::mmiSHA256Click);
  plik->addSeparator();
  Zakocz1 = pozycja(plik, "Zakończ", &TForm1::Zakocz1Click);

  QMenu* edycja = menuBar()->addMenu("Edycja");
  Przybornik1 = pozycja(edycja, "Przybornik", &TForm1::Przybornik1Click);
  edycja->addSeparator();
  Usu1 = pozycja(edycja, "Usuń", &TForm1::Usu1Click);
  Przesu1 = pozycja(edycja, "Przesuń...", &TForm1::Przesu1Click);
  Przesubezs1 = pozycja(edycja, "Przesuń z rozłączeniem s. ...", &TForm1::Przesubezs1Click);
  Przesuwszystkie1 = pozycja(edycja, "Przesuń wszystkie...", &TForm1::Przesuwszystkie1Click);
  edycja->addSeparator();
  Przesuekranwlewo1 = pozycja(edycja, "Przesuń o obraz w lewo", &TForm1::Przesuekranwlewo1Click);
  Przesuekranwlewo2 = pozycja(edycja, "Przesuń o obraz w prawo", &TForm1::Przesuekranwlewo2Click);
  Przesuekranwgr1 = pozycja(edycja, "Przesuń o obraz w górę", &TForm1::Przesuekranwgr1Click);
  Przesuekranwd1 = pozycja(edycja, "Przesuń o obraz w dół", &TForm1::Przesuekranwd1Click);

  // The popup of the drawing: the same handlers under its own captions.
  pmEdycja = new QMenu(this);
  pozycja(pmEdycja, "Usuń...", &TForm1::Usu1Click);
  pozycja(pmEdycja, "Przesuń...", &TForm1::Przesu1Click);
  pozycja(pmEdycja, "Przesuń z rozłączeniem s. ...", &TForm1::Przesubezs1Click);
  pozycja(pmEdycja, "Przesuń wszystkie", &TForm1::Przesuwszystkie1Click);
  pmEdycja->addSeparator();
  pozycja(pmEdycja, "Przesuń o obraz w lewo", &TForm1::Przesuekranwlewo1Click);
  pozycja(pmEdycja, "Przesuń o obraz w prawo", &TForm1::Przesuekranwlewo2Click);
  pozycja(pmEdycja, "Przesuń o obraz w górę", &TForm1::Przesuekranwgr1Click);
  pozycja(pmEdycja, "Przesuń o obraz w dół", &TForm1::Przesuekranwd1Click);

  QMenu* widok = menuBar()->addMenu("Widok");
  // The lambda keeps a reference to the flag inside Model. That holds because Model is a member
  // that is assigned to, as in FormCreate, and keeps its address.
  auto przelacznik = [&](const char* tytul, bool wlaczony, bool& flaga, bool odwrotnie) {
    QAction* a = widok->addAction(QString::fromUtf8(tytul));
    a->setCheckable(true);
    // The first check mark is the constant passed in, not the flag's value, so it has to agree
    // with the flag's initial value in the model. setChecked does not emit triggered, so nothing
    // is written back here.
    a->setChecked(wlaczony);
    connect(a, &QAction::triggered, this, [this, a, &flaga, odwrotnie] { PrzelaczWidok(a, flaga, odwrotnie); });
    return a;
  };
  edytor::TEdytor& m = Model;
  Numeryzwwk1 = przelacznik("Numery zw./wk.", true, m.PokazNumeryZw, false);
  Numerytorw1 = przelacznik("Numery torów", true, m.PokazNumeryTorow, false);
  NumeryTm1 = przelacznik("Numery Tm", true, m.PokazNumeryTm, false);
  Numeryczujnikw1 = przelacznik("Numery czujników", true, m.PokazNumeryCzujnikow, false);
  widok->addSeparator();
  Siatka1 = przelacznik("Siatka", true, m.PokazSiatke, false);
  mmiWylSkosy = przelacznik("Wyłącz skosy", false, m.RysujSkosy, true);
  Pokanumerypocigw1 = przelacznik("Pokaż numery pociągów", false, m.PokazNumeryPociagow, false);
}

// A throw skips the rest of the handler, a closing Przerysuj included, and whatever the handler
// had already changed stays changed. The template is defined in this source file, so only code
// here can call it.
template <typename F>
void TForm1::Bezpiecznie(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    dialogi_->MessageBox("Błąd", e.what(), MB::OK | MB::ICONERROR);
  }
}

// Keeps just the path of the first parameter; reading the file is left to WczytajPlikStartowy, so
// construction does not load anything.
void TForm1::FormCreate(const std::vector<std::string>& parametry) {
  edytor::TEdytor& m = Model;
  m = edytor::TEdytor{};
  PanelStatusu[0]->setText("Zaznaczanie");
  PanelStatusu[1]->setText("0, 0");
  PanelStatusu[2]->clear();
  // Only a plain file is taken, as nastawnia takes it: a folder or a pipe named on the command line is
  // ignored like a missing file.
  std::error_code blad;
  // With the error code given, a path that cannot be examined yields false instead of an
  // exception.
  if (!parametry.empty() && !parametry[0].empty() && std::filesystem::is_regular_file(parametry[0], blad)) {
    m.PlikStartowy = parametry[0];
  }
}

void TForm1::WczytajPlikStartowy() {
  edytor::WczytajPlikStartowy(Model, *dialogi_);
  // The settings page holds copies of the model's values in its fields, so they are stale after a
  // load until refilled.
  if (Form3 != nullptr) Form3->OdswiezUstawienia();
  Przerysuj();
}

// Lays the surface over the whole central area and the arrows in its lower right corner. For an
// area of 800 x 560 the buttons stand at x = 696, 720, 744 and 768, y = 528; being 25 px wide at a
// step of 24, neighbours share one pixel column, and 7 px stay free on the right and below.
void TForm1::FormResize() {
  QWidget* obszar = centralWidget();
  Image1->setGeometry(0, 0, obszar->width(), obszar->height());
  const int l = Image1->width(), t = Image1->height() - 32;
  Button1->move(l - 104, t);
  Button7->move(l - 80, t);
  Button8->move(l - 56, t);
  Button9->move(l - 32, t);
  Przerysuj();
}

void TForm1::Przerysuj() {
  PanelStatusu[0]->setText(QString::fromStdString(Model.Podpowiedz));
  PanelStatusu[1]->setText(QString::fromStdString(Model.PunktMyszy));
  PanelStatusu[2]->setText(QString::fromStdString(Model.Podsumowanie));
  // update only queues a paint, so several calls within one handler cost one drawing.
  Image1->update();
}

void TForm1::Image1MouseDown(Qt::MouseButton przycisk, int x, int y, QPoint ekran) {
  Bezpiecznie([&] {
    if (przycisk == Qt::RightButton) {
      const bool menu = edytor::PrawyPrzycisk(Model);
      Przerysuj();
      if (menu) pmEdycja->popup(ekran);
      return;
    }
    // Every button other than the right one takes this path. The returned text is an error for the
    // user; it is shown after the redraw, so the window behind the message is already current.
    const std::string blad = edytor::MyszWcisnieta(Model, Przybornik, edytor::PunktSiatki(Model, x, y));
    Przerysuj();
    if (!blad.empty()) dialogi_->MessageBox("Błąd", blad, MB::OK | MB::ICONERROR);
  });
}

void TForm1::Image1MouseMove(int x, int y) {
  Bezpiecznie([&] {
    // Only a band or a drag redraws; a plain move shows the grid point.
    if (edytor::MyszRuch(Model, edytor::PunktSiatki(Model, x, y))) {
      Przerysuj();
    } else {
      PanelStatusu[1]->setText(QString::fromStdString(Model.PunktMyszy));
    }
  });
}

void TForm1::Image1MouseUp(Qt::KeyboardModifiers klawisze, int x, int y) {
  Bezpiecznie([&] {
    // The modifier keys are read at release, and the order of the three values is that of the
    // structure's fields: Shift, Ctrl, Alt.
    const edytor::TModyfikatory m{klawisze.testFlag(Qt::ShiftModifier), klawisze.testFlag(Qt::ControlModifier),
                                  klawisze.testFlag(Qt::AltModifier)};
    const int32_t strona = edytor::MyszPuszczona(Model, Przybornik, m, edytor::PunktSiatki(Model, x, y));
    // A negative number means there is no toolbox page to bring up.
    if (strona >= 0 && Form3 != nullptr) Form3->PokazStrone(strona);
    Przerysuj();
  });
}

void TForm1::Dodaj(int32_t strona) {
  const std::string blad = edytor::SprawdzStrone(Przybornik, strona);
  if (!blad.empty()) {
    dialogi_->MessageBox("", blad, MB::OK);
    return;
  }
  if (edytor::RozpocznijDodawanie(Model, Przybornik, strona)) Przerysuj();
}

// An empty text means there is nothing to report; the redraw follows in both cases.
void TForm1::PokazWynik(const std::string& komunikat) {
  if (!komunikat.empty()) dialogi_->MessageBox("", komunikat, MB::OK);
  Przerysuj();
}

void TForm1::Przybornik1Click() {
  if (Form3 != nullptr) Form3->show();
}

void TForm1::Usu1Click() {
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // hide it. The other handlers do the same.
  edytor::Usu1Click(Model, *dialogi_);
  Przerysuj();
}

void TForm1::Przesu1Click() {
  edytor::Przesu1Click(Model);
  Przerysuj();
}

void TForm1::Przesubezs1Click() {
  edytor::Przesubezs1Click(Model);
  Przerysuj();
}

void TForm1::Przesuwszystkie1Click() {
  edytor::Przesuwszystkie1Click(Model);
  Przerysuj();
}

void TForm1::Przesuekranwlewo1Click() {
  edytor::PrzesunOObraz(Model, *dialogi_, -1, 0);
  Przerysuj();
}

// In spite of the name so close to the previous one, this is the step to the right: +1 on x.
void TForm1::Przesuekranwlewo2Click() {
  edytor::PrzesunOObraz(Model, *dialogi_, 1, 0);
  Przerysuj();
}

// The y axis grows downwards, so up is -1.
void TForm1::Przesuekranwgr1Click() {
  edytor::PrzesunOObraz(Model, *dialogi_, 0, -1);
  Przerysuj();
}

void TForm1::Przesuekranwd1Click() {
  edytor::PrzesunOObraz(Model, *dialogi_, 0, 1);
  Przerysuj();
}

void TForm1::Nowy1Click() {
  edytor::Nowy1Click(Model, *dialogi_);
  if (Form3 != nullptr) Form3->OdswiezUstawienia();
  Przerysuj();
}

void TForm1::Wczytaj1Click() {
  edytor::Wczytaj1Click(Model, *dialogi_);
  if (Form3 != nullptr) Form3->OdswiezUstawienia();
  Przerysuj();
}

void TForm1::Zapisz1Click() { edytor::Zapisz1Click(Model, *dialogi_); }

void TForm1::Zapiszjako1Click() { edytor::Zapiszjako1Click(Model, *dialogi_); }

void TForm1::mmiSHA256Click() { edytor::mmiSHA256Click(Model, *dialogi_); }

// close goes through closeEvent, so leaving by the menu asks the same question as the title bar's
// button.
void TForm1::Zakocz1Click() { close(); }

// The shown view moved by one on an axis, within the views there are, and the origin with it.
void TForm1::PrzesunObraz(bool poziomo, int32_t o) {
  edytor::TEdytor& m = Model;
  int32_t& indeks = poziomo ? m.BiezacyObraz.x : m.BiezacyObraz.y;
  // The outer max wins over the upper limit. With 3 views, index 2 and +1 give min(2, 3) = 2 and
  // the view stays; index 0 and -1 give 0. A count of 0 gives an upper limit of -1, which still
  // ends as index 0.
  indeks = std::max(0, std::min((poziomo ? m.LiczbaObrazow.x : m.LiczbaObrazow.y) - 1, indeks + o));
  (poziomo ? m.PoczatekObrazu.x : m.PoczatekObrazu.y) =
      edytor::PoczatekOsi(indeks, poziomo ? m.RozmiarBazowy.x : m.RozmiarBazowy.y);
  Przerysuj();
}

void TForm1::Button1Click() { PrzesunObraz(true, -1); }
void TForm1::Button7Click() { PrzesunObraz(true, +1); }
void TForm1::Button8Click() { PrzesunObraz(false, -1); }
void TForm1::Button9Click() { PrzesunObraz(false, +1); }

void TForm1::PrzelaczWidok(QAction* pozycja, bool& flaga, bool odwrotnie) {
  // With odwrotnie the flag is the opposite of the check mark: ticking "Wyłącz skosy" gives true
  // != true, so RysujSkosy becomes false.
  flaga = pozycja->isChecked() != odwrotnie;
  Przerysuj();
}

void TForm1::closeEvent(QCloseEvent* zdarzenie) {
  // Starts as true, so if the query throws, the error is shown and the window still closes.
  bool zamknij = true;
  Bezpiecznie([&] { zamknij = edytor::FormCloseQuery(Model, *dialogi_); });
  if (zamknij) {
    zdarzenie->accept();
  } else {
    zdarzenie->ignore();
  }
}

void TForm1::resizeEvent(QResizeEvent* zdarzenie) {
  QMainWindow::resizeEvent(zdarzenie);
  FormResize();
}

void TForm1::changeEvent(QEvent* zdarzenie) {
  QMainWindow::changeEvent(zdarzenie);
  // FormActivate: every activation lays out and redraws.
  if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow()) FormResize();
}
