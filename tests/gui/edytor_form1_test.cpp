// The editor's main window driven as a user would: its captions and menus, the handlers behind the
// menu items with a fake of the dialogs, the close question, the view toggles and the arrows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <vector>
#include <filesystem>
#include <fstream>

#include "aplikacja.h"
#include "editor/wczytywanie_edytora.h"
#include "editor/zapis_edytora.h"
#include "gui/edytor/teksty_qt.h"
#include "gui/edytor/unit1.h"
#include "gui/edytor/unit3.h"
#include "editor/rysowanie_edytora.h"
#include "platform/plotno_qt.h"
#include "tests/editor/dialogi_testowe.h"

namespace {

QStringList Pozycje(QMenu* menu) {
  QStringList wynik;
  for (QAction* a : menu->actions()) wynik << (a->isSeparator() ? "-" : a->text());
  return wynik;
}

TEST(EdytorTForm1, TytulMenuIPasekStanu) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  EXPECT_EQ(okno.windowTitle(), "Edytor dla KVX-1 (wersja 2021.12.28)");
  EXPECT_EQ(okno.minimumSize(), QSize(800, 600));
  const QList<QAction*> menu = okno.menuBar()->actions();
  ASSERT_GE(menu.size(), 2);
  EXPECT_EQ(menu[0]->text(), "Plik");
  EXPECT_EQ(Pozycje(menu[0]->menu()),
            QStringList({"Nowy", "-", "Wczytaj", "Zapisz", "Zapisz jako...", "-",
                         QString::fromUtf8("Kopiuj skrót SHA256 do schowka"), "-", QString::fromUtf8("Zakończ")}));
  const QMenu* widok = nullptr;
  for (QAction* a : menu) {
    if (a->text() == "Widok") widok = a->menu();
  }
  ASSERT_NE(widok, nullptr);
  QStringList zaznaczone;
  for (QAction* a : widok->actions()) {
    if (!a->isSeparator()) zaznaczone << a->text() + (a->isChecked() ? " +" : " -");
  }
  EXPECT_EQ(zaznaczone, QStringList({QString::fromUtf8("Numery zw./wk. +"), QString::fromUtf8("Numery torów +"),
                                     "Numery Tm +", QString::fromUtf8("Numery czujników +"), "Siatka +",
                                     QString::fromUtf8("Wyłącz skosy -"),
                                     QString::fromUtf8("Pokaż numery pociągów -")}));
  EXPECT_EQ(okno.PanelStatusu[0]->text(), "Zaznaczanie");
  EXPECT_EQ(okno.PanelStatusu[1]->text(), "0, 0");
  EXPECT_EQ(okno.PanelStatusu[0]->width(), 200);
}

// The selection summary of a mixed selection is read whole in the status bar, not cut at 200 px.
TEST(EdytorTForm1, PodsumowanieZaznaczeniaMiesciSieWPasku) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  okno.resize(1000, 700);
  okno.show();
  QApplication::processEvents();
  const QString tekst = QString::fromUtf8("Zaznaczono: 2 pól s. torów, 1 sygn./powt., 1 przejazdów stc., 1 blokad");
  okno.PanelStatusu[2]->setText(tekst);
  QApplication::processEvents();
  EXPECT_GE(okno.PanelStatusu[2]->contentsRect().width(), okno.PanelStatusu[2]->fontMetrics().horizontalAdvance(tekst));
  EXPECT_GE(okno.PanelStatusu[2]->width(), 200);
}

TEST(EdytorTForm1, ZapiszJakoZMenuPiszePlik) {
  Aplikacja();
  FolderTestowy f;
  DialogiEdytoraTestowe d;
  TForm1 okno({std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx"}, &d);
  okno.WczytajPlikStartowy();
  ASSERT_FALSE(okno.Model.Odcinki.empty());
  d.PlikDoZapisu = f / "kopia";
  okno.Zapiszjako1->trigger();
  EXPECT_EQ(CzytajPlik(f / "kopia.kvx"), edytor::TekstPulpitu(okno.Model));
  EXPECT_EQ(okno.Model.NazwaZapisu, f / "kopia.kvx");
}

// The file named on the command line is read only when it is a plain file; a folder, a pipe or a
// missing name opens an empty editor without a word.
TEST(EdytorTForm1, PlikStartowyTylkoZwyklyPlik) {
  Aplikacja();
  FolderTestowy f;
  std::filesystem::create_directory(f / "folder.kvx");
  ASSERT_EQ(::mkfifo((f / "potok.kvx").c_str(), 0600), 0);
  const std::string przyklad = std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx";
  for (const std::string& nazwa : {f / "folder.kvx", f / "potok.kvx", f / "brak.kvx", przyklad}) {
    DialogiEdytoraTestowe d;
    TForm1 okno({nazwa}, &d);
    okno.WczytajPlikStartowy();
    EXPECT_EQ(okno.Model.PlikStartowy, nazwa == przyklad ? przyklad : "") << nazwa;
    EXPECT_EQ(okno.Model.Odcinki.empty(), nazwa != przyklad) << nazwa;
    EXPECT_TRUE(d.Pytania.empty()) << nazwa;
  }
}

TEST(EdytorTForm1, PytaniePrzyZamykaniu) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  QCloseEvent puste;
  QCoreApplication::sendEvent(&okno, &puste);
  EXPECT_TRUE(puste.isAccepted());
  EXPECT_TRUE(d.Pytania.empty());

  okno.Model = ModelZLinii({"ct c 0 0 1 1 2 2"});
  d.Odpowiedz = MB::IDCANCEL;
  QCloseEvent zamkniecie;
  QCoreApplication::sendEvent(&okno, &zamkniecie);
  EXPECT_FALSE(zamkniecie.isAccepted());
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tytul, "Zakończ");
  EXPECT_EQ(d.Pytania[0].Tekst, "Ewentualne niezapisane zmiany zostaną utracone. Kontynuować?");
}

TEST(EdytorTForm1, PrzelacznikiWidokuIStrzalki) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  okno.mmiWylSkosy->trigger();
  EXPECT_FALSE(okno.Model.RysujSkosy);
  okno.Siatka1->trigger();
  EXPECT_FALSE(okno.Model.PokazSiatke);
  okno.Model.LiczbaObrazow = {3, 1};
  okno.Button7->click();
  okno.Button7->click();
  okno.Button7->click();  // at the edge: stays on the last view
  EXPECT_EQ(okno.Model.BiezacyObraz, (edytor::TPunkt{2, 0}));
  EXPECT_EQ(okno.Model.PoczatekObrazu, (edytor::TPunkt{160, 0}));
  okno.Button9->click();  // one view down only
  EXPECT_EQ(okno.Model.BiezacyObraz, (edytor::TPunkt{2, 0}));
  okno.Model.LiczbaObrazow = {0, 0};  // no views: the index stays 0
  okno.Button1->click();
  EXPECT_EQ(okno.Model.BiezacyObraz, (edytor::TPunkt{0, 0}));
}

// The arrow buttons show the symbol font's double arrows: the installed face that stands in for it
// has the glyph (no fallback face), and the pixels point the button's way: one stroke at the tip, the
// two shafts at the tail.
TEST(EdytorTForm1, StrzalkiZCzcionkiSymbol) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  struct TPrzypadek {
    QPushButton* Przycisk;
    char32_t Znak;
    int Dx, Dy;  // the direction the arrow points
  };
  const TPrzypadek przypadki[] = {{okno.Button1, U'\u21D0', -1, 0},
                                  {okno.Button7, U'\u21D2', 1, 0},
                                  {okno.Button8, U'\u21D1', 0, -1},
                                  {okno.Button9, U'\u21D3', 0, 1}};
  for (const auto& p : przypadki) {
    const QString znak = QString::fromUcs4(&p.Znak, 1);
    EXPECT_TRUE(QFontInfo(p.Przycisk->font()).family().startsWith(KrojZastepczy("Symbol")));
    ASSERT_EQ(p.Przycisk->text().size(), 1);
    EXPECT_TRUE(QFontMetrics(p.Przycisk->font()).inFont(p.Przycisk->text()[0])) << znak.toStdString();
    const QImage obraz = p.Przycisk->grab().toImage();
    // The ink inside the button's frame, seen in lines across the arrow: the first and the last line
    // that hold ink are the two ends of the glyph.
    const bool poziomo = p.Dx != 0;
    const int dlugosc = poziomo ? obraz.width() : obraz.height();
    auto tusz = [&](int wzdluz, int wpoprzek) {
      const int x = poziomo ? wzdluz : wpoprzek, y = poziomo ? wpoprzek : wzdluz;
      return x >= 2 && y >= 2 && x < obraz.width() - 2 && y < obraz.height() - 2 && qGray(obraz.pixel(x, y)) < 230;
    };
    // The strokes a line across meets: one at the tip of a double arrow, the two shafts at its tail.
    auto kreski = [&](int wzdluz) {
      int n = 0;
      for (int i = 0; i < dlugosc; ++i) n += tusz(wzdluz, i) && !tusz(wzdluz, i - 1);
      return n;
    };
    std::vector<int> zTuszem;
    for (int i = 0; i < dlugosc; ++i) {
      if (kreski(i) > 0) zTuszem.push_back(i);
    }
    ASSERT_FALSE(zTuszem.empty()) << znak.toStdString() << ": no glyph drawn";
    const bool grotNaPoczatku = p.Dx + p.Dy < 0;
    EXPECT_EQ(kreski(grotNaPoczatku ? zTuszem.front() : zTuszem.back()), 1) << znak.toStdString();
    EXPECT_EQ(kreski(grotNaPoczatku ? zTuszem.back() : zTuszem.front()), 2) << znak.toStdString();
  }
}

TEST(EdytorTekstyQt, BajtySpozaUTF8ZostajaDopokiTekstNieZmieniony) {
  Aplikacja();
  const std::string bajty = "Z\xb9\xe6 \xc5\x82";  // code page 1250 letters, then a valid "ł"
  edytor::TEdytor e;
  EXPECT_FALSE(JestPoprawnymUTF8(bajty));
  TTekstBajtowy t;
  t.Ustaw(bajty);
  EXPECT_FALSE(t.Widok().contains(QChar(0xFFFD)));
  EXPECT_TRUE(t.Widok().endsWith(QString::fromUtf8("ł")));
  EXPECT_EQ(t.Bajty(t.Widok()), bajty);
  EXPECT_EQ(t.Bajty("Zab"), "Zab");
}

}  // namespace

namespace {

// The real window, as a user drives it: a kind chosen in the toolbox, its values typed, clicks on the
// drawing, the toolbox's save, the file saved.
TEST(EdytorTForm3, OdcinekNarysowanyMyszaIZapisanyPrzybornikiem) {
  Aplikacja();
  FolderTestowy f;
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  okno.resize(1000, 700);
  TForm3& t = *okno.Form3;
  auto* nazwa = qobject_cast<QLineEdit*>(t.Kontrolka("Edit27"));
  ASSERT_NE(nazwa, nullptr);
  QTest::keyClicks(nazwa, "It1");
  EXPECT_EQ(okno.Przybornik.Edit27, "It1");
  qobject_cast<QPushButton*>(t.Kontrolka("Strona0.Dodaj"))->click();
  EXPECT_EQ(okno.PanelStatusu[0]->text(), "Odcinek (s. 1)");
  for (int x : {2, 3, 7, 8}) QTest::mouseClick(okno.Image1, Qt::LeftButton, {}, QPoint(16 * x + 5, 16 * 4 + 5));
  ASSERT_EQ(okno.Model.Odcinki.size(), 1u);
  EXPECT_EQ(okno.Model.Odcinki[0].NazwaIT, "It1");

  // Selected by a click on p.1, the toolbox shows its values; a new track name is saved into it.
  QTest::mouseClick(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 3 + 5, 16 * 4 + 5));
  EXPECT_EQ(okno.PanelStatusu[2]->text(), QString::fromUtf8("Zaznaczono: 1 torów"));
  EXPECT_EQ(t.PageControl1->currentIndex(), 0);
  auto* tor = qobject_cast<QLineEdit*>(t.Kontrolka("Edit7"));
  QTest::keyClicks(tor, "1a");
  qobject_cast<QPushButton*>(t.Kontrolka("Strona0.Zapisz"))->click();
  EXPECT_EQ(okno.Model.Odcinki[0].NazwaToru, "1a");
  // "Zapisz" of the switch page finds no selected switch.
  qobject_cast<QPushButton*>(t.Kontrolka("Strona1.Zapisz"))->click();
  ASSERT_FALSE(d.Pytania.empty());
  EXPECT_EQ(d.Pytania.back().Tekst, "Nieprawidłowe zaznaczenie");

  d.PlikDoZapisu = f / "z_okna";
  okno.Zapiszjako1->trigger();
  EXPECT_EQ(CzytajPlik(f / "z_okna.kvx"), edytor::TekstPulpitu(okno.Model));
  EXPECT_NE(CzytajPlik(f / "z_okna.kvx").find("odc It1 1a 2 4 3 4 7 4 8 4"), std::string::npos);

  // The drawing shows the section in grey on the grid.
  const QImage obraz = okno.Image1->grab().toImage();
  EXPECT_EQ(obraz.pixel(16 * 5, 16 * 4 + 8) & 0xFFFFFF, 0x808080u);
}

TEST(EdytorTForm3, UstawieniaZPlikuIWpisyDodatkoweZachowujaBajty) {
  Aplikacja();
  FolderTestowy f;
  const std::string wpis = "defOB Z\xb9/Z2+ Tm1";
  ZapiszPlik(f / "s.kvx", "ekrany 1 1 0 0 80 34 40 1 1 0 0\r\n" + wpis + "\r\n");
  DialogiEdytoraTestowe d;
  TForm1 okno({f / "s.kvx"}, &d);
  okno.WczytajPlikStartowy();
  TForm3& t = *okno.Form3;
  EXPECT_EQ(qobject_cast<QComboBox*>(t.Kontrolka("cbSkala"))->currentIndex(), -1);  // "40" is no item
  EXPECT_EQ(okno.Model.Ustawienia.Skala, "40");
  // Typing a new line below keeps the first line's bytes.
  t.memInneWpisy->moveCursor(QTextCursor::End);
  QTest::keyClick(t.memInneWpisy, Qt::Key_Return);
  QTest::keyClicks(t.memInneWpisy, "wariant A B C");
  EXPECT_EQ(okno.Model.Ustawienia.InneWpisy, (std::vector<std::string>{wpis, "wariant A B C"}));
  d.PlikDoZapisu = f / "s.kvx";
  okno.Zapiszjako1->trigger();
  EXPECT_EQ(CzytajPlik(f / "s.kvx"),
            "czas 00:00:00\r\nekrany 1 1 0 0 80 34 40 1 1 0 0\r\n" + wpis + "\r\nwariant A B C\r\n");
}

}  // namespace

namespace {

// Pixels of the drawing that need no font: the grid, the base-area outline, a graphic symbol, a
// selection frame and a pending click square.
TEST(EdytorRysowanie, PikseleBezCzcionek) {
  Aplikacja();
  edytor::TEdytor e = ModelZLinii({"ekrany 1 1 0 0 4 3", "obj 6 1 1 none", "obj 5 2 0 none"});
  e.Obiekty[0].Zaznaczony = true;
  e.PunktyKlikniec[0] = {3, 2};
  TPlotnoQt plotno(100, 80);
  edytor::Przerysuj(e, plotno);
  const QImage obraz = plotno.Obraz();
  auto kolor = [&](int x, int y) { return KolorZQt(obraz.pixel(x, y)); };
  EXPECT_EQ(kolor(16, 40), edytor::Paleta::Siatka);
  EXPECT_EQ(kolor(30, 0), edytor::Paleta::Obrys);
  EXPECT_EQ(kolor(63, 20), edytor::Paleta::Obrys);
  EXPECT_EQ(kolor(80, 20), edytor::Paleta::Tlo);  // beyond the base area: no grid
  EXPECT_EQ(kolor(34, 8), edytor::Paleta::Szary);  // graphic 5: the left edge of its outer square
  EXPECT_EQ(kolor(36, 8), edytor::Paleta::Tlo);    // unfilled
  EXPECT_EQ(kolor(24, 31), edytor::Paleta::Blekit);  // the selection frame's bottom
  int kropki = 0;
  for (int y = 33; y < 47; ++y) kropki += kolor(48, y) == edytor::Paleta::Blekit;
  EXPECT_GT(kropki, 3);
  EXPECT_LT(kropki, 14);  // dotted, not solid
}

}  // namespace

namespace {

TEST(EdytorTForm3, WartoscSpozaListyZostajePoZapisie) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  okno.resize(1000, 700);
  okno.Model = ModelZLinii({"sygn S 0 2 1 2 2 2 1 0 1 1 0 2 none 0 7 0 0 0 0 0 0 0"});
  QTest::mouseClick(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 1 + 5, 16 * 2 + 5));
  TForm3& t = *okno.Form3;
  EXPECT_EQ(t.PageControl1->currentIndex(), edytor::StronaSygnal);
  EXPECT_EQ(qobject_cast<QComboBox*>(t.Kontrolka("ComboBox4"))->currentIndex(), -1);
  qobject_cast<QPushButton*>(t.Kontrolka("Strona3.Zapisz"))->click();
  EXPECT_TRUE(d.Pytania.empty());
  EXPECT_EQ(okno.Model.Sygnaly[0].Typ, 7);
}

}  // namespace
