/*
 * Builds the toolbox: a tab for each kind of object, a settings page, and a separate window with
 * patterns of extra entries. Object controls are bound by reference to fields of the main window's
 * Przybornik, settings controls to its Model, and a user's edit is written there at once. For the
 * other direction, the helpers that make input controls queue refill functions; Odswiez runs those
 * of the object pages and OdswiezUstawienia those of the settings, and one of them must follow
 * whenever code changes a bound value. Adding and saving objects goes back through the main
 * window, which shows messages and redraws.
 */
#include "gui/edytor/unit3.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "common/czas_dnia.h"
#include "common/vu_czas.h"
#include "common/vu_liczby.h"
#include "editor/edycja.h"
#include "editor/przybornik.h"
#include "gui/edytor/teksty_qt.h"
#include "gui/edytor/unit1.h"

using namespace edytor;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// The position in this table is the value stored in Przybornik.ListBox1: "inny posterunek" is row
// 4, counted from 0. An entry put in the middle would change the meaning of every row after it.
const char* const kGrafiki[] = {
    "nastawnia, pulpit u góry", "nastawnia, pulpit na dole", "nastawnia, pulpit po prawej",
    "nastawnia, pulpit po lewej", "inny posterunek", "prostokątny budynek, poz.", "prostokątny budynek, pion.",
    "per. 2-kr. poz., lewa", "per. 2-kr. poz., środek", "per. 2-kr. poz., prawa", "per. 1-kr. poz. pod, lewa",
    "per. 1-kr. poz. pod, środek", "per. 1-kr. poz. pod, prawa", "per. 1-kr. poz. nad, lewa",
    "per. 1-kr. poz. nad, środek", "per. 1-kr. poz. nad, prawa", "per. 2-kr. pion., góra",
    "per. 2-kr. pion., środek", "per. 2-kr. pion., dół", "per. 1-kr. pion. lew., góra",
    "per. 1-kr. pion. lew., środek", "per. 1-kr. pion. lew., dół", "per. 1-kr. pion. praw., góra",
    "per. 1-kr. pion. praw., środek", "per. 1-kr. pion. praw., dół", "kozioł op. z lewej", "kozioł op. z prawej",
    "kozioł op. u góry", "kozioł op. na dole", "kozioł op. z lewej (niekontr.)", "kozioł op. z prawej (niekontr.)",
    "kozioł op. u góry (niekontr.)", "kozioł op. na dole (niekontr.)", "brak elektryfikacji",
};

// One long literal joined from its pieces: a piece without a closing \n runs on into the next, so
// a line of the shown text may span several pieces. It is only shown here; nothing in this code
// parses by it.
const char* const kWzory =
    "1) Definicja obrazu (widoku) pulpitu\n"
    "Nazwany widok pulpitu, wybierany w menu widoków.\n"
    "obraz <x> <y> <w> <h> <skala> <nazwa>\n"
    "lub krótko: obraz <x> <y> <nazwa>\n"
    "x, y - numer widoku od 0 w prawo i w dół; w, h - rozmiar w jednostkach siatki, nie większy niż rozmiar "
    "bazowy; skala - 10, 12, 14, 16, 20, 24, 28 lub 32 px; nazwa może zawierać odstępy.\n"
    "Przykład: obraz 1 0 75 37 24 Żywiec\n"
    "Bez wpisów obraz widoki przełącza się tylko strzałkami; przy widokach różnej wielkości rozmiarem "
    "bazowym jest największy, a każdy widok jest przycinany do rozmiaru z wpisu.\n\n"
    "2) Definicja domyślnego wariantu przebiegu\n"
    "Zwrotnica wyznaczająca wariant nastawiany domyślnie.\n"
    "wariant <sygnp> <sygnk> <zwrotnicaWar>\n"
    "Przykład: wariant Db_A Db_H Db_3\n\n"
    "3) Definicja zabronionego przebiegu\n"
    "Przebieg, którego nie wolno nastawić.\n"
    "zakaz <sygnp> <sygnk> <zwrotnicaWar>\n"
    "Przykład: zakaz Db_M Db_Zk Db_101\n\n"
    "4) Definicja ochrony bocznej dla zwrotnicy\n"
    "Zależności ochrony bocznej zwrotnicy w danym położeniu.\n"
    "defOB <zwrotnica><poł> <zależności>\n"
    "poł: +, -, +P, -P, +M, -M (wszystkie przebiegi, tylko pociągowe, tylko manewrowe); parę zwrotnic pisze "
    "się przez \"/\"; zależności: nazwy zwrotnic z + lub -, odcinki izolowane i sygnalizatory ochrony bocznej, "
    "rozdzielone przecinkami.\n"
    "Przykład: defOB Db_1/Db_3- Db_Tm2,Db_Tm5,Db_B\n\n"
    "5) Definicja drogi ochronnej za semaforem\n"
    "Zależności drogi ochronnej semafora.\n"
    "defDo <semafor> <długość> <zależności>\n"
    "długość: 50 lub 100 (prędkość wjazdu do 60 lub powyżej) albo *; można wskazać przejazd stacyjny.\n"
    "Przykład: defDo Db_H7 50 Db_Iz28/30,Db_30+,Db_28+,Db_km12567\n\n"
    "6) Definicja zwrotnic (ew. innych zależności) uzależnianych w torze odjazdowym przy przebiegu "
    "pociągowym z tego toru\n"
    "defZwTO <semafor> <zależności>\n"
    "dla przebiegów manewrowych: defZwTOm <semafor> <zależności>\n"
    "Przykład: defZwTO Db_G4 Db_22+,Db_29+\n\n"
    "7) Definicja skróconej drogi hamowania lub kolejności nastawiania między dwoma semaforami lub grupami "
    "semaforów\n"
    "defSDH <sygnp> <sygnk> <vsygnp> <vsygnk>\n"
    "Kilka semaforów rozdziela się przecinkami, * oznacza dowolny semafor (tylko po jednej stronie); semafor "
    "początkowy pokazuje co najwyżej vsygnp, gdy końcowy pozwala na co najwyżej vsygnk (0 = stój); 0 0 "
    "oznacza kolejność nastawiania; W20 świeci, gdy para pasuje i semafor początkowy pokazuje więcej niż "
    "końcowy albo oba 160. Kilka wpisów dla tej samej zwrotnicy, semafora lub długości to warianty, "
    "pierwszy jest domyślny.\n"
    "Przykład: defSDH Db_X Db_K2,Db_K5 100 40\n\n"
    "8) Definicja domyślnego przebiegu bez zatrzymania\n"
    "przebBZ <sygnPocz> <elemPosr1> <elemPosr2> ... <sygnKonc>\n"
    "dla przebiegów manewrowych: przebBZm <sygnPocz> <elemPosr1> <elemPosr2> ... <sygnKonc>\n"
    "Przykład: przebBZ Gr_D Gr_M1 Gr_P3 Gr_1Z\n\n"
    "9) Definicja zamiany wysyłanych rozkazów\n"
    "zamien <rozkazZ> <rozkazNA>\n"
    "Każda strona może być listą rozdzieloną przecinkami; * na początku lub końcu rozkazu pasuje do każdego "
    "rozkazu kończącego się lub zaczynającego resztą, zamieniana jest część dopasowana, a część * zostaje.\n"
    "Przykład: zamien Tz1:S1 Tz1:Zs1\n";

}  // namespace

// Has no parent, so it is a window of its own and Qt will not delete it with the toolbox; TForm3's
// destructor does.
TForm4::TForm4() {
  setWindowTitle(U("Wzory wpisów dodatkowych / brudnopis"));
  resize(654, 479);
  auto* u = new QVBoxLayout(this);
  u->setContentsMargins(0, 0, 0, 0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setPlainText(U(kWzory));
  u->addWidget(Memo1);
  // Taken back from the memo rather than from the literal, so it is the text as the memo itself
  // gives it. The memo stays editable as a scratch pad, and the "?" button restores this text.
  TekstPoczatkowy = Memo1->toPlainText();
  // Puts the window's centre on the screen's centre. On a 1920 x 1080 screen at the origin that is
  // (959, 539) - (326, 239) = (633, 300) for a window of 654 x 479. Without a screen the position
  // is left to the system.
  if (QScreen* ekran = QGuiApplication::primaryScreen()) move(ekran->geometry().center() - rect().center());
}

// A tool window owned by the main window. The main window must be ready in its model and toolbox
// values, because the end of this constructor copies them into the controls.
TForm3::TForm3(TForm1& form1) : QWidget(&form1, Qt::Tool | Qt::WindowStaysOnTopHint), form1_(form1) {
  setWindowTitle("Obiekty");
  resize(185 + 120, 473 + 120);
  auto* glowny = new QVBoxLayout(this);
  glowny->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(this);
  glowny->addWidget(PageControl1);
  // The controls below keep references to the fields of this object, not copies, so it must stay
  // at its address for as long as the toolbox lives.
  TPrzybornik& p = form1_.Przybornik;
  QFormLayout* u = nullptr;

  // Tabs are numbered from 0 in the order of these Strona calls, and the page constants are used
  // as tab indices. Moving, adding or removing a page here therefore has to go with a change of
  // those constants.
  Strona("Odcinek", u);
  Combo(u, "ComboBox1", "typ:", {"kontrolowany", "niekontrolowany"}, p.ComboBox1);
  Edit(u, "Edit27", "nazwa It:", p.Edit27);
  Edit(u, "Edit7", "nazwa:", p.Edit7);
  Check(u, "CheckBox1", "wyświetlaj numery pociągów", p.CheckBox1);
  Check(u, "CheckBox2", "skrzyżowanie dwupoziomowe", p.CheckBox2)
      ->setToolTip(U("brak sprzeczności przebiegów przez skrzyżowanie"));
  const QString hintV = U("160 - Vmax, 20 - tylko przebiegi manewrowe, ujemna - tylko przebiegi pociągowe");
  Edit(u, "Edit25", "v 1->2:", p.Edit25)->setToolTip(hintV);
  Edit(u, "Edit26", "v 2->1:", p.Edit26)->setToolTip(hintV);
  const QString hintSkos = U("włącza rysowanie skośnej linii ze skosem 1:2 lub 1:3");
  Combo(u, "cbOdcSkos", "skos symbolu:", {"domyślny", "1:2", "1:3"}, p.cbOdcSkos)->setToolTip(hintSkos);
  Check(u, "chkOdcPrzegl", "obraz poglądowy, id:", p.chkOdcPrzegl)
      ->setToolTip(U("odcinek na obrazie poglądowym, powtarzający stan właściwego odcinka o zgodnym id"));
  // An empty caption marks a field that belongs to the control above it; here it holds the id that
  // the check box asks for.
  Edit(u, "edtOdcID", "", p.edtOdcID);
  Check(u, "chkOdcNumerWOsi", "numer toru w osi toru", p.chkOdcNumerWOsi);
  // Works as a toggle on the name in Edit27. With "It5" there, the first press stores "It5" as the
  // occupied section and the second clears it; after changing the field to "It7" a press moves the
  // mark to that section. The field is read at the moment of the click.
  Przycisk(u, "Zaj.", [this] {
    TPrzybornik& q = form1_.Przybornik;
    form1_.Model.ZajetyOdcinek = form1_.Model.ZajetyOdcinek == q.Edit27 ? std::string() : q.Edit27;
    form1_.Przerysuj();
  });
  u->addRow(new QLabel(U("(s. 1, pocz., koniec, s. 2)")));
  // The lambda is run on each press of "Zapisz", so it works with the values of that moment; the
  // text it returns goes to PokazWynik.
  Przyciski(u, StronaOdcinek, [this] { return ZapiszOdcinek(form1_.Model, form1_.Przybornik); });

  Strona("Zw./Wk.", u);
  Combo(u, "ComboBox2", "typ odc.:", {"kontrolowany", "niekontrolowany"}, p.ComboBox2);
  Edit(u, "Edit28", "nazwa Iz:", p.Edit28);
  Edit(u, "Edit8", "nazwa:", p.Edit8);
  Edit(u, "Edit9", "nazwa zw./Wk. sprzężonej:", p.Edit9);
  Check(u, "chkZWOdwrOpis", "opis z drugiej strony", p.chkZWOdwrOpis);
  // A preset changes the values in Przybornik, not the widgets, so Odswiez has to follow or the
  // page would go on showing the old ones. The number selects the preset.
  Przycisk(u, "zw.", [this] { PresetZwrotnicy(form1_.Przybornik, 0), Odswiez(); });
  Przycisk(u, "Wk. zmk.", [this] { PresetZwrotnicy(form1_.Przybornik, 1), Odswiez(); });
  Przycisk(u, "Wk. otw.", [this] { PresetZwrotnicy(form1_.Przybornik, 2), Odswiez(); });
  Edit(u, "Edit13", "Vplus:", p.Edit13);
  Edit(u, "Edit14", "Vminus:", p.Edit14);
  u->addRow(new QLabel(U("(160 - Vmax, 20 - tylko manewry,\nujemna - tylko pociągi, 0 - Wk)")));
  Combo(u, "cbZwrSkos", "skos symbolu:", {"domyślny", "1:2", "1:3"}, p.cbZwrSkos)->setToolTip(hintSkos);
  const QString hintDX = U("umożliwia przesunięcie względem siatki w celu dopasowania do układu ze skosem 1:2 lub 1:3");
  Edit(u, "edtZwrDX", "przesunięcie symbolu (jedn. siat.):", p.edtZwrDX)->setToolTip(hintDX);
  Edit(u, "edtZwrDY", "", p.edtZwrDY)->setToolTip(hintDX);
  u->addRow(new QLabel(U("(s. wsp., położ., s. plus, s. minus)")));
  Przyciski(u, StronaZwrotnica, [this] { return ZapiszZwWk(form1_.Model, form1_.Przybornik); });

  // The page is built in full although its tab is hidden further down: it holds its place in the
  // numbering, and without it every later page would move down by one.
  Strona("Czujnik", u);
  Edit(u, "Edit15", "nazwa:", p.Edit15);
  u->addRow(new QLabel(U("(s. przed, położ., s. za)")));
  Przyciski(u, StronaCzujnik, [this] { return ZapiszCzujnik(form1_.Model, form1_.Przybornik); });

  Strona("Sygnalizator", u);
  Edit(u, "Edit16", "nazwa:", p.Edit16);
  // The position of a caption is the number passed to PresetSygnalu, so "Tm" is preset 2. The
  // loop's limit has to follow the length of this list.
  const char* presety[] = {"sem.", "sem. m.", "Tm", "koniec p.", "koniec m.", "To/Sp"};
  for (int32_t i = 0; i < 6; ++i) Przycisk(u, presety[i], [this, i] { PresetSygnalu(form1_.Przybornik, i), Odswiez(); });
  Check(u, "CheckBox3", "poc.", p.CheckBox3);
  Check(u, "CheckBox4", "man.", p.CheckBox4);
  Check(u, "CheckBox5", "Sz.", p.CheckBox5);
  Check(u, "CheckBox6", "koniec p.", p.CheckBox6);
  Check(u, "CheckBox7", "koniec m.", p.CheckBox7);
  Edit(u, "edtSygnSp", "dodat. To/Sp:", p.edtSygnSp)
      ->setToolTip(U("nazwy dodatkowych Sp semafora nie zobrazowanych na pulpicie, rozdzielone przecinkami"));
  Combo(u, "ComboBox4", "typ:", {"półsamoczynny", "półsam. + Sm", "sbl, kier. wł.", "sbl, kier. wył."}, p.ComboBox4);
  Check(u, "CheckBox9", "przebiegi bez zatrzymania", p.CheckBox9);
  Edit(u, "edtSDH", "skrócona droga ham.:", p.edtSDH)
      ->setToolTip(U("prędkość wyświetlana, gdy następny semafor wskazuje stój; 0 wyłącza funkcję; bardziej "
                     "złożone przypadki we wpisach defSDH"));
  Check(u, "chkKNS", "kolejność nastawiania", p.chkKNS)
      ->setToolTip(U("nie można nastawić przebiegu, gdy następny semafor wskazuje stój; pary semaforów we wpisach defSDH"));
  Check(u, "CheckBox10", "To/Sp", p.CheckBox10)
      ->setToolTip(U("oznacza że jest To/Sp, lub ostatnim semaforem SBL (nie dot. APO)"));
  Check(u, "CheckBox11", "4-stawny (sbl)", p.CheckBox11);
  Check(u, "CheckBox12", "szl. tor lewy", p.CheckBox12)
      ->setToolTip(U("oznacza wyświetlanie W24 w przebiegach do tego semafora (wjazdowego lub pierwszego SBL)/punktu końc."));
  Check(u, "CheckBox13", "wskaźnik W24", p.CheckBox13)->setToolTip(U("semafor ma wskaźnik W24"));
  Check(u, "CheckBox15", "koniec p. bez powiązania syg.", p.CheckBox15)
      ->setToolTip(U("oznacza że przebiegi do tego punktu końcowego lub semafora odbywają się zawsze z "
                     "sygnalizacją Vmax na drugiej drodze jazdy"));
  // This box and the next one depend on each other. Check has already connected a handler that
  // stores the new state, and Qt calls slots in the order of connection, so the handlers added
  // below find the fields up to date.
  QCheckBox* powt = Check(u, "CheckBox14", "symb. powt.", p.CheckBox14);
  powt->setToolTip(U("powtarzacz sygnalizatora (pusty trójkąt)"));
  QCheckBox* pogl = Check(u, "chkSygnPrzegl", "obr. pogląd.", p.chkSygnPrzegl);
  pogl->setToolTip(U("powtarzacz sygnalizatora dla obrazu poglądowego (zwykły symbol)"));
  // Ticking the overview box also ticks the repeater box, and clearing it clears both.
  connect(pogl, &QCheckBox::clicked, this, [this] {
    form1_.Przybornik.CheckBox14 = form1_.Przybornik.chkSygnPrzegl;
    Odswiez();
  });
  // Clearing the repeater box clears the overview box as well, while ticking it leaves the
  // overview box alone. Together the two handlers ensure that clicks never leave the overview box
  // set without the repeater box.
  connect(powt, &QCheckBox::clicked, this, [this] {
    if (!form1_.Przybornik.CheckBox14) form1_.Przybornik.chkSygnPrzegl = false;
    Odswiez();
  });
  // One page saves two kinds of object: the repeater box, read when "Zapisz" is pressed, decides
  // which function gets the values.
  Przyciski(u, StronaSygnal, [this] {
    return form1_.Przybornik.CheckBox14 ? ZapiszPowt(form1_.Model, form1_.Przybornik)
                                        : ZapiszSygn(form1_.Model, form1_.Przybornik);
  });

  Strona("Przejazd kat. A", u);
  Edit(u, "Edit19", "nazwa:", p.Edit19)->setToolTip(U("nazwa unikalna"));
  Edit(u, "Edit20", "kilometr:", p.Edit20)->setToolTip(U("opis na pulpicie"));
  Check(u, "chkKatASterowany", "sterowany z KVX", p.chkKatASterowany)
      ->setToolTip(U("gdy odznaczone, wyłączone wysyłanie poleceń Zamk/Otw z KVX"));
  Check(u, "chkKatAUzal", "uzależniony w drodze jazdy", p.chkKatAUzal)
      ->setToolTip(U("kontrolowany w przebiegach przez przejazd; uwaga: uzależnienie w drodze ochronnej "
                     "ustawiane we wpisach defDo"));
  Check(u, "chkKatAAutoZmk", "zamykanie przebiegowe", p.chkKatAAutoZmk)
      ->setToolTip(U("automatyczne wysyłanie poleceń Zamk/Otw wg nastawianych przebiegów"));
  u->addRow(new QLabel(U("(koniec 1, koniec 2)")));
  Przyciski(u, StronaPrzejazd, [this] { return ZapiszPrzejazd(form1_.Model, form1_.Przybornik); });

  Strona("Przejazd ssp", u);
  Edit(u, "Edit21", "nazwa:", p.Edit21)->setToolTip(U("nazwa unikalna"));
  Edit(u, "Edit22", "kilometr:", p.Edit22)->setToolTip(U("opis na pulpicie"));
  Edit(u, "Edit23", "l. torów:", p.Edit23)->setToolTip(U("liczba torów z czujnikami (od 1 do 4)"));
  Edit(u, "edtSSPNryTorow", "nr-y torów:", p.edtSSPNryTorow)
      ->setToolTip(U("numery torów z czujnikami (1 do 4, lub 0 dla bocznicy bez czujników) przecinających symbol, "
                     "od góry do dołu (od lewej do prawej na linii poziomej), rozdzielone przecinkami"));
  u->addRow(SiatkaTorow("TOP:", "edTOP", p.edTOP, {}));
  const QString hintSynchr = U("wyświetlanie sygnałów na wszystkich TOP jednocześnie (niektóre starsze ssp)");
  // The box has no caption of its own; the label in the next row carries it, and both get the same
  // hint.
  Check(u, "CheckBox23", "", p.CheckBox23)->setToolTip(hintSynchr);
  auto* synchr = new QLabel("synchr.");
  synchr->setToolTip(hintSynchr);
  u->addRow(synchr);
  const QString hintWSSP =
      U("włączanie sygnałów przez przebieg: semafor początkowy i semafor lub punkt końcowy rozdzielone \"-\" "
        "(albo kilka nazw rozdzielonych przecinkami, lub * dla dowolnego), opcjonalnie po \";\" opóźnienie "
        "sygnału w sekundach");
  auto* wssp = new QLabel(U("wł. p/przeb \"<sp>-<sk>;<op>\":"));
  wssp->setToolTip(hintWSSP);
  u->addRow(wssp);
  u->addRow(SiatkaTorow("", "edWSSP", p.edWSSP, hintWSSP));
  u->addRow(new QLabel(U("(koniec 1, koniec 2)")));
  Przyciski(u, StronaPrzejazdSz, [this] { return ZapiszPrzejazdSz(form1_.Model, form1_.Przybornik); });

  Strona("Grafika", u);
  Edit(u, "Edit6", "tekst:", p.Edit6);
  // This page has two separate adding buttons, one for the text and one for the picture chosen in
  // the list, and no saving, so it does not use Przyciski.
  Przycisk(u, "Dodaj", [this] { form1_.Dodaj(DodajTekst); });
  ListBox1 = new QListWidget(this);
  for (const char* g : kGrafiki) ListBox1->addItem(U(g));
  // Unlike the signals used for the other controls, this one also comes when code changes the row,
  // so Odswiez has to block it while filling.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int wiersz) { form1_.Przybornik.ListBox1 = wiersz; });
  u->addRow(new QLabel("grafika:"));
  u->addRow(ListBox1);
  // The list is not made by one of the helpers, so it is registered by name here and refilled by a
  // line of its own in Odswiez.
  kontrolki_.emplace_back("ListBox1", ListBox1);
  Przycisk(u, "Dodaj", [this] { form1_.Dodaj(StronaGrafika); });

  Strona("Symbol BL", u);
  Edit(u, "edBLinNazwa", "nazwa:", p.edBLinNazwa);
  Edit(u, "edBLinNazwaS", "nazwa drugiego symbolu:", p.edBLinNazwaS);
  Combo(u, "cbBLinKier", "orientacja (kier. odjazd):", {"prawo", "góra", "lewo", "dół"}, p.cbBLinKier);
  Check(u, "chkBLinOdwrOpis", "opis z drugiej strony", p.chkBLinOdwrOpis);
  // SBL or PBL: one radio each, the SBL type beside its radio.
  auto* sbl = new QRadioButton(U("SBL, typ:"));
  auto* pbl = new QRadioButton(U("PBL (Eap)"));
  // The group makes the two buttons exclusive by an explicit rule, whatever widgets lie between
  // them on the page.
  auto* rodzaj = new QButtonGroup(this);
  rodzaj->addButton(sbl);
  rodzaj->addButton(pbl);
  connect(sbl, &QRadioButton::clicked, this, [this] { form1_.Przybornik.rbBLinPBL = false; });
  connect(pbl, &QRadioButton::clicked, this, [this] { form1_.Przybornik.rbBLinPBL = true; });
  // Only the button to be set is touched; the group clears the other. Clearing the checked button
  // of an exclusive group directly would have no effect. Both are blocked because both may change
  // state.
  odswiezanie_.push_back([this, sbl, pbl] {
    const QSignalBlocker b1(sbl), b2(pbl);
    (form1_.Przybornik.rbBLinPBL ? pbl : sbl)->setChecked(true);
  });
  kontrolki_.emplace_back("rbBLinSBL", sbl);
  kontrolki_.emplace_back("rbBLinPBL", pbl);
  // The radio button takes the place of the caption, hence NoweCombo, which makes the list without
  // adding a row.
  u->addRow(sbl, NoweCombo("cbSBLTyp", {"Eac", "SHL-12", "CBL2010/SBL", "CBL2010/APO"}, p.cbSBLTyp));
  Edit(u, "edBLinPS", "pierwszy sem. za stacją:", p.edBLinPS);
  Edit(u, "edBLinOS", "ostatni sem. przed stacją:", p.edBLinOS);
  Combo(u, "cbBLinStan", "stan domyślny:", {"wył.", "odjazd", "przyjazd"}, p.cbBLinStan);
  u->addRow(pbl);
  Edit(u, "edBLinPBLpk", "punkt końcowy przeb. wyj.:", p.edBLinPBLpk);
  Edit(u, "edBLinPBLswj", "sem. wjazd:", p.edBLinPBLswj);
  Edit(u, "edBLinPBLit1", "It1, It2:", p.edBLinPBLit1)
      ->setToolTip(U("nazwa pierwszego odcinka izolowanego za semaforem wjazdowym (typowo It<litera>)"));
  Edit(u, "edBLinPBLit2", "", p.edBLinPBLit2)
      ->setToolTip(U("nazwa drugiego odcinka izolowanego za semaforem wjazdowym (typowo Iz...)"));
  Edit(u, "edBLinPBLItSzl", "it szl. (rozdziel. przec.; opc.):", p.edBLinPBLItSzl)
      ->setToolTip(U("gdy szlak z kontrolą niezajętości: nazwa lub rozdzielone przecinkami nazwy odcinków "
                     "uzależnionych w poleceniach blokady"));
  Przyciski(u, StronaBlokada, [this] { return ZapiszBLin(form1_.Model, form1_.Przybornik); });

  // Comes last, so the settings tab gets the highest index.
  UtworzUstawienia();
  // The sensor page is hidden and disabled: without the second, the arrow keys in the tab bar would
  // still step onto it.
  PageControl1->setTabVisible(StronaCzujnik, false);
  PageControl1->setTabEnabled(StronaCzujnik, false);
  PageControl1->setCurrentIndex(StronaUstawienia);
  Form4 = new TForm4();
  // Up to here the controls show their empty defaults; these two calls bring in the values of
  // Przybornik and of the model.
  Odswiez();
  OdswiezUstawienia();
  if (QScreen* ekran = QGuiApplication::primaryScreen()) {
    const QRect o = ekran->geometry();
    // Lower right corner of the screen, with 16 px left on the right and 88 px below. A window of
    // 305 x 593 on a 1920 x 1080 screen goes to (1599, 399).
    move(o.width() - width() - 16, o.height() - height() - 88);
  }
}

TForm3::~TForm3() { delete Form4; }

// Adds a tab and hands its form layout back through uklad, which the caller uses for the rows
// until the next call replaces it. Ownership passes from the page to the scroll area and on to the
// tab widget, so nothing here needs deleting.
QWidget* TForm3::Strona(const char* tytul, QFormLayout*& uklad) {
  auto* przewijanie = new QScrollArea();
  auto* strona = new QWidget();
  uklad = new QFormLayout(strona);
  // The toolbox is a narrow window: a caption too long to share its row with the control puts the
  // control under it instead of widening the page past the window's edge.
  uklad->setRowWrapPolicy(QFormLayout::WrapLongRows);
  przewijanie->setWidget(strona);
  // Makes the page follow the width of the scroll area; otherwise it would keep its own size and
  // the fields would not stretch with the window.
  przewijanie->setWidgetResizable(true);
  PageControl1->addTab(przewijanie, U(tytul));
  return strona;
}

QLineEdit* TForm3::Edit(QFormLayout* u, const char* nazwa, const char* etykieta, std::string& pole) {
  QLineEdit* e = NoweEdit(nazwa, pole);
  u->addRow(U(etykieta), e);
  return e;
}

// Four tracks by two directions, bound to eight neighbouring strings: track by track, P before N.
// An empty podpowiedz leaves the fields without a hint.
QWidget* TForm3::SiatkaTorow(const char* tytul, const char* nazwa, std::array<std::string, 8>& pola,
                             const QString& podpowiedz) {
  auto* w = new QWidget();
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(U(tytul)), 0, 0);
  auto* p = new QLabel("P (ct 1->3)");
  p->setToolTip(U("P = kierunek zasadniczy"));
  auto* n = new QLabel("N (ct 3->1)");
  n->setToolTip(U("N = kierunek przeciwny do zasadniczego"));
  g->addWidget(p, 0, 1);
  g->addWidget(n, 0, 2);
  for (int32_t k = 0; k < 4; ++k) {
    g->addWidget(new QLabel(QString::number(k + 1) + ":"), k + 1, 0);
    for (int32_t j = 0; j < 2; ++j) {
      // Names count from 1 and array elements from 0. Track 3 in column N has k = 2 and j = 1: the
      // field "edTOP6", bound to pola[5], in grid row 3, column 2. The name is a temporary that
      // lives only through this call, so it must be copied when registered.
      QLineEdit* e = NoweEdit((nazwa + std::to_string(2 * k + j + 1)).c_str(), pola[2 * k + j]);
      if (!podpowiedz.isEmpty()) e->setToolTip(podpowiedz);
      g->addWidget(e, k + 1, j + 1);
    }
  }
  return w;
}

// Makes a text field bound to pole without placing it, so that Edit and SiatkaTorow can each lay
// it out in their own way. The string must outlive the field.
QLineEdit* TForm3::NoweEdit(const char* nazwa, std::string& pole) {
  auto* e = new QLineEdit();
  // Shared by the two lambdas below: the refill sets the bytes and the edit handler compares with
  // them. Take a value of the single byte B3, shown as "³": typing a letter stores the new text as
  // UTF-8, and deleting that letter again brings back the one byte B3, not the UTF-8 form C2 B3.
  auto bajty = std::make_shared<TTekstBajtowy>();
  // Only the user's edits change the value; until then the bytes it was filled with stay, invalid UTF-8
  // included.
  connect(e, &QLineEdit::textEdited, this, [bajty, &pole](const QString& t) { pole = bajty->Bajty(t); });
  odswiezanie_.push_back([e, bajty, &pole] {
    bajty->Ustaw(pole);
    // setText does not emit textEdited, so a refill never writes back into the value.
    e->setText(bajty->Widok());
  });
  kontrolki_.emplace_back(nazwa, e);
  return e;
}

// clicked comes from the user's click and not from setChecked, so pole changes only by hand and
// the refill below does not loop. The returned box lets the caller add a hint or a further
// handler.
QCheckBox* TForm3::Check(QFormLayout* u, const char* nazwa, const char* etykieta, bool& pole) {
  auto* c = new QCheckBox(U(etykieta));
  connect(c, &QCheckBox::clicked, this, [&pole](bool stan) { pole = stan; });
  odswiezanie_.push_back([c, &pole] {
    const QSignalBlocker blokada(c);
    c->setChecked(pole);
  });
  u->addRow(c);
  kontrolki_.emplace_back(nazwa, c);
  return c;
}

QComboBox* TForm3::Combo(QFormLayout* u, const char* nazwa, const char* etykieta,
                         const std::vector<const char*>& pozycje, int32_t& pole) {
  QComboBox* c = NoweCombo(nazwa, pozycje, pole);
  u->addRow(U(etykieta), c);
  return c;
}

// The value is the position in the list, from 0, so the order of pozycje is part of its meaning.
QComboBox* TForm3::NoweCombo(const char* nazwa, const std::vector<const char*>& pozycje, int32_t& pole) {
  auto* c = new QComboBox();
  for (const char* p : pozycje) c->addItem(U(p));
  // A choice of the user sets the value; a value out of the list (from a file) shows no item and stays.
  connect(c, &QComboBox::activated, this, [&pole](int indeks) { pole = indeks; });
  odswiezanie_.push_back([c, &pole] {
    const QSignalBlocker blokada(c);
    // With four items a value of 7 gives -1, an empty box, and pole keeps its 7 until the user
    // picks something.
    c->setCurrentIndex(pole >= 0 && pole < c->count() ? pole : -1);
  });
  kontrolki_.emplace_back(nazwa, c);
  return c;
}

// The button is not entered in kontrolki_, so Kontrolka does not find it by name.
void TForm3::Przycisk(QFormLayout* u, const char* tytul, const std::function<void()>& akcja) {
  auto* b = new QPushButton(U(tytul));
  connect(b, &QPushButton::clicked, this, akcja);
  u->addRow(b);
}

// The closing row of an object page. "Dodaj" passes the page number to the main window, which
// checks the page's values before it starts adding.
void TForm3::Przyciski(QFormLayout* u, int32_t strona, const std::function<std::string()>& zapisz) {
  auto* wiersz = new QWidget();
  auto* h = new QHBoxLayout(wiersz);
  h->setContentsMargins(0, 0, 0, 0);
  auto* dodaj = new QPushButton("Dodaj");
  auto* zapiszB = new QPushButton("Zapisz");
  h->addWidget(dodaj);
  h->addWidget(zapiszB);
  connect(dodaj, &QPushButton::clicked, this, [this, strona] { form1_.Dodaj(strona); });
  // zapisz is copied into the lambda, as the caller's function object may be gone by the time of a
  // click. It runs first, and its message is then shown and the drawing refreshed by PokazWynik.
  connect(zapiszB, &QPushButton::clicked, this, [this, zapisz] { form1_.PokazWynik(zapisz()); });
  // The names follow the page number: page 4 gives "Strona4.Dodaj" and "Strona4.Zapisz".
  const std::string nazwa = "Strona" + std::to_string(strona);
  kontrolki_.emplace_back(nazwa + ".Dodaj", dodaj);
  kontrolki_.emplace_back(nazwa + ".Zapisz", zapiszB);
  u->addRow(wiersz);
}

// This page has no "Zapisz": its controls write straight into the model as they are edited. Their
// refills go to a list of their own, so that Odswiez, which runs after presets and picks, leaves
// the fields being edited here alone.
void TForm3::UtworzUstawienia() {
  QFormLayout* u = nullptr;
  Strona("Ustawienia", u);
  // Its captions all fit beside their controls; unwrapped, the page keeps its "?" in sight.
  u->setRowWrapPolicy(QFormLayout::DontWrapRows);
  TEdytor& m = form1_.Model;
  auto liczba = [this, u](const char* nazwa, const char* etykieta, int32_t& pole, int32_t domyslna) {
    auto* e = new QLineEdit();
    connect(e, &QLineEdit::textEdited, this, [&pole, domyslna](const QString& t) {
      int32_t v = 0;
      // Runs at every keystroke. Text that VUStrToInt32 rejects puts the default into the model,
      // 80 for the first base size field, while the field keeps what was typed; the next
      // OdswiezUstawienia shows the number in use.
      pole = VUStrToInt32(t.toStdString(), v) ? v : domyslna;
    });
    odswiezanieUstawien_.push_back([e, &pole] { e->setText(QString::number(pole)); });
    u->addRow(U(etykieta), e);
    kontrolki_.emplace_back(nazwa, e);
  };
  auto* czas = new QLineEdit();
  connect(czas, &QLineEdit::textEdited, this, [this](const QString& t) {
    double v = 0;
    // Text that is not accepted as a time sets 0, and the drawing is refreshed at once in either
    // case.
    form1_.Model.CzasPoczatkowy = CzytajCzasDnia(t.toStdString(), v) ? v : 0;
    form1_.Przerysuj();
  });
  odswiezanieUstawien_.push_back([this, czas] {
    czas->setText(QString::fromStdString(VUDayFractionToText(form1_.Model.CzasPoczatkowy)));
  });
  u->addRow(U("czas początkowy:"), czas);
  kontrolki_.emplace_back("Edit1", czas);
  // The numbers come in pairs, x in the captioned row and y in the uncaptioned one below it.
  liczba("edtLObrX", "liczba obrazów:", m.LiczbaObrazow.x, 1);
  liczba("edtLObrY", "", m.LiczbaObrazow.y, 1);
  liczba("edtDObrX", "domyślny (l. od 0):", m.DomyslnyObraz.x, 1);
  liczba("edtDObrY", "", m.DomyslnyObraz.y, 1);
  liczba("Edit29", "rozmiar bazowy:", m.RozmiarBazowy.x, 80);
  liczba("Edit30", "", m.RozmiarBazowy.y, 34);
  auto* skala = new QComboBox();
  for (const char* s : {"10", "12", "14", "16", "20", "24", "28", "32"}) skala->addItem(s);
  connect(skala, &QComboBox::activated, this, [this, skala](int i) {
    // Stores the item's text, not its position, so picking "24" gives the string "24" and the list
    // can be reordered without changing the meaning of stored values.
    form1_.Model.Ustawienia.Skala = skala->itemText(i).toStdString();
  });
  odswiezanieUstawien_.push_back([this, skala] {
    const QSignalBlocker blokada(skala);
    // A cell size read from a file that the list does not hold shows no item and is kept as read.
    skala->setCurrentIndex(skala->findText(QString::fromStdString(form1_.Model.Ustawienia.Skala)));
  });
  u->addRow(U("domyślny rozmiar siatki [px]:"), skala);
  kontrolki_.emplace_back("cbSkala", skala);
  // The counterpart of Check for the settings: the flag lies in the model, the drawing is
  // refreshed at once, and the refill joins the settings list.
  auto przelacznik = [this, u](const char* nazwa, const char* etykieta, bool& pole) {
    auto* c = new QCheckBox(U(etykieta));
    connect(c, &QCheckBox::clicked, this, [this, &pole](bool stan) {
      pole = stan;
      form1_.Przerysuj();
    });
    odswiezanieUstawien_.push_back([c, &pole] {
      const QSignalBlocker blokada(c);
      c->setChecked(pole);
    });
    u->addRow(c);
    kontrolki_.emplace_back(nazwa, c);
    return c;
  };
  przelacznik("chkRozrWielZn", "rozróżniaj wielkość zn. obj.", m.Ustawienia.RozrWielZn)
      ->setToolTip(U("umożliwia zastosowanie obiektów różniących się wielkością znaków"));
  przelacznik("chkSymbSygnKPIe104", "k.p. Ie-104", m.Ustawienia.SymbSygnKPIe104);
  przelacznik("chkSymbSygnKMIe104", "k.m. Ie-104", m.Ustawienia.SymbSygnKMIe104);
  przelacznik("chkSymbSygnX2", "długie symbole sygn.", m.Ustawienia.SymbSygnX2);
  memInneWpisy = new QPlainTextEdit();
  memInneWpisy->setLineWrapMode(QPlainTextEdit::NoWrap);
  memInneWpisy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memInneWpisy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(memInneWpisy, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also comes from setPlainText. Without this guard a refill would run through the
    // code below and write the entries back to the model, losing empty ones at the end.
    if (wypelnianie_) return;
    // Each line keeps the bytes it was filled with while it reads as it did; edited lines are taken as typed.
    std::vector<std::string> linie;
    const QStringList widok = memInneWpisy->toPlainText().split('\n');
    for (const QString& l : widok) {
      std::string bajty = l.toStdString();
      // Lines are matched by their shown text and not by their number, so lines inserted or
      // removed above do not cost an old line its bytes. If several filled entries look alike, the
      // first one gives its bytes. The list compared with stays as it was at the last refill, so
      // undoing an edit restores the original bytes too.
      for (const std::string& stara : wpisyWidoczne_) {
        if (DoWidoku(stara) == l) {
          bajty = stara;
          break;
        }
      }
      linie.push_back(bajty);
    }
    while (!linie.empty() && linie.back().empty()) linie.pop_back();
    // Empty lines at the end have been dropped and those in between kept: "a", an empty line, "b"
    // and two empty lines give three entries, the second of them empty.
    form1_.Model.Ustawienia.InneWpisy = linie;
  });
  u->addRow(new QLabel("dodatkowe wpisy:"));
  u->addRow(memInneWpisy);
  kontrolki_.emplace_back("memInneWpisy", memInneWpisy);
  auto* pomoc = new QPushButton("?");
  connect(pomoc, &QPushButton::clicked, this, [this] {
    // Every press starts again from the original text, so anything typed in that window before is
    // discarded.
    Form4->Memo1->setPlainText(Form4->TekstPoczatkowy);
    Form4->show();
  });
  u->addRow(pomoc);
  kontrolki_.emplace_back("btnWpisyPomoc", pomoc);
}

// Copies Przybornik into the controls of the object pages, and has to be called after any change
// made to those values by code. It does not touch the settings page.
void TForm3::Odswiez() {
  for (const auto& f : odswiezanie_) f();
  if (ListBox1 != nullptr) {
    const QSignalBlocker blokada(ListBox1);
    ListBox1->setCurrentRow(form1_.Przybornik.ListBox1);
  }
}

// Copies the model's settings into their page; needed after a new, loaded or replaced layout.
void TForm3::OdswiezUstawienia() {
  for (const auto& f : odswiezanieUstawien_) f();
  wypelnianie_ = true;
  // Remembered before the memo is filled, because the edit handler later looks up the original
  // bytes in this copy while the model's own list is being rewritten.
  wpisyWidoczne_ = form1_.Model.Ustawienia.InneWpisy;
  QStringList linie;
  for (const std::string& l : wpisyWidoczne_) linie << DoWidoku(l);
  memInneWpisy->setPlainText(linie.join('\n'));
  wypelnianie_ = false;
}

// The controls are refreshed even when the number fits no tab; only the change of page is then
// left out. A hidden toolbox is not opened by this.
void TForm3::PokazStrone(int32_t strona) {
  Odswiez();
  if (strona >= 0 && strona < PageControl1->count()) PageControl1->setCurrentIndex(strona);
}

// Looks through the registered names in order and gives the first match, or null for a name that
// was not registered. The toolbox still owns the widget.
QWidget* TForm3::Kontrolka(const std::string& nazwa) const {
  for (const auto& [n, w] : kontrolki_) {
    if (n == nazwa) return w;
  }
  return nullptr;
}
