/*
 * Checks how the layout of the panel's windows is read from text, put into effect and written back
 * to a file named after the station. The first tests hand text straight to the parser and compare
 * the main window's entry, the extra windows and the list of errors. The others run in a temporary
 * working folder, where loading and saving go through a core object whose hooks record window
 * positions in a map. A line holds position, size, screen and maximized flag; the first line, for
 * the main window, then has a recorder flag before the zoom, while extra lines go straight to the
 * zoom.
 */
#include "panel/uklad_okien.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/stat.h>

#include "model/nastawnia.h"
#include "panel/widoki.h"
#include "tests/console/uslugi_testowe.h"

namespace {

namespace fs = std::filesystem;

// A rejestrator of -1 stands for a flag that was not given or not valid, which leaves the
// recorder's view as it is. Extra windows keep this value, since their lines have no such field.
TWpisUkladu Wpis(TGeometriaOkna g, TPunkt obraz, int32_t kratka, int8_t rejestrator = -1) {
  return {g, obraz, kratka, rejestrator};
}

bool Rowne(const TWpisUkladu& a, const TWpisUkladu& b) {
  return a.Geometria == b.Geometria && a.Obraz == b.Obraz && a.RozmiarKratki == b.RozmiarKratki &&
         a.Rejestrator == b.Rejestrator;
}

TEST(UkladOkien, ParsingTable) {
  // An empty glowne means the first line was too short to use, so the main window is not to be
  // touched.
  struct Przypadek {
    const char* opis;
    std::string tekst;
    std::optional<TWpisUkladu> glowne;
    std::vector<TWpisUkladu> dodatkowe;
  };
  const Przypadek przypadki[] = {
      {"eight fields: zoom 16", "5 6 700 500 1 2 0 1\r\n", Wpis({5, 6, 700, 500, 0}, {1, 2}, 16, 1), {}},
      {"nine fields, maximized, the panel", "5 6 700 500 1 2 1 0 24", Wpis({5, 6, 700, 500, 1}, {1, 2}, 24, 0), {}},
      {"runs of blanks and LF only", "  5   6 700 500 1 2 0 x 20  \n", Wpis({5, 6, 700, 500, 0}, {1, 2}, 20, -1), {}},
      {"non-numeric fields take their defaults", "a b c d e f 0 0 g", Wpis({10, 10, 800, 600, 0}, {0, 0}, 16, 0), {}},
      {"a number out of the int32 range takes its default", "99999999999 -2147483649 1e3 0x10 1 1 0 0 2147483648",
       Wpis({10, 10, 800, 600, 0}, {1, 1}, 16, 0), {}},
      {"zooms outside 9..33 take 16", "1 1 800 600 0 0 0 0 8\r\n1 1 800 600 0 0 0 34\r\n1 1 800 600 0 0 0 9\r\n"
       "1 1 800 600 0 0 0 33\r\n1 1 800 600 0 0 0 0\r\n",
       Wpis({1, 1, 800, 600, 0}, {0, 0}, 16, 0),
       {Wpis({1, 1, 800, 600, 0}, {0, 0}, 16), Wpis({1, 1, 800, 600, 0}, {0, 0}, 9),
        Wpis({1, 1, 800, 600, 0}, {0, 0}, 33), Wpis({1, 1, 800, 600, 0}, {0, 0}, 16)}},
      {"a short extra line is skipped and the next still read; defaults by line number",
       "1 1 800 600 0 0 0 0\r\n1 2 3 4 5 6\r\nx y 640 480 3 1 0 12\r\nx y 640 480 3 1 1\r\n",
       Wpis({1, 1, 800, 600, 0}, {0, 0}, 16, 0),
       {Wpis({30, 30, 640, 480, 0}, {3, 1}, 12), Wpis({40, 40, 640, 480, 1}, {3, 1}, 16)}},
      {"a short first line leaves the main window; the others are read", "1 2 3 4 5 6 7\r\n9 9 640 480 0 0 0 20\r\n",
       std::nullopt, {Wpis({9, 9, 640, 480, 0}, {0, 0}, 20)}},
      {"an empty file", "", std::nullopt, {}},
      {"a byte-order mark in front, as some editors save", "\xEF\xBB\xBF" "5 6 700 500 1 2 0 1 24\r\n",
       Wpis({5, 6, 700, 500, 0}, {1, 2}, 24, 1), {}},
  };
  for (const Przypadek& p : przypadki) {
    const TUkladOkien u = CzytajUkladOkien(p.tekst);
    // Stops the test on a mismatch, because the next lines dereference the entry.
    ASSERT_EQ(u.Glowne.has_value(), p.glowne.has_value()) << p.opis;
    if (p.glowne) {
      EXPECT_TRUE(Rowne(*u.Glowne, *p.glowne)) << p.opis;
    }
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(u.Dodatkowe.size(), p.dodatkowe.size()) << p.opis;
    for (size_t i = 0; i < p.dodatkowe.size(); ++i) EXPECT_TRUE(Rowne(u.Dodatkowe[i], p.dodatkowe[i])) << p.opis << " " << i;
  }
}

// What was wrong in a file is named by line and field with the value taken instead; a file as the
// program writes it, with its last line end, names nothing.
TEST(UkladOkien, WhatIsWrongIsNamed) {
  struct Przypadek {
    std::string tekst;
    std::vector<std::string> bledy;
  };
  // Blank lines after the first are passed over in silence, but a blank first line is reported, as
  // it stands for the main window. The first line needs 8 fields and the others 7. The zoom is
  // therefore field 9 on the first line and field 8 on the others.
  const Przypadek przypadki[] = {
      {"20 30 1100 700 1 1 0 1 20\r\n1300 40 640 480 2 0 0 32\r\n", {}},
      {"", {}},
      {"1 1 800 600 0 0 0 0\r\n\r\n1 1 800 600 0 0 0 16\n\n", {}},
      {"1 2 3 4 5 6 7\r\n", {"wiersz 1: 7 pól zamiast co najmniej 8, okno główne bez zmian"}},
      {"\r\n1 1 800 600 0 0 0 16\r\n", {"wiersz 1: 0 pól zamiast co najmniej 8, okno główne bez zmian"}},
      {"1 1 800 600 0 0 0 0\r\n1 2 3 4 5 6\r\n", {"wiersz 2: 6 pól zamiast co najmniej 7, wiersz pominięty"}},
      {"a 1 800 x 0 0 2 5 40\r\n1 1 800 600 0 q 1 8\r\n",
       {"wiersz 1, pole 1: nie jest liczbą, przyjęto 10", "wiersz 1, pole 4: nie jest liczbą, przyjęto 600",
        "wiersz 1, pole 7: nie jest 0 ani 1, okno nie zmaksymalizowane",
        "wiersz 1, pole 8: nie jest 0 ani 1, widok bez zmian",
        "wiersz 1, pole 9: skala 40 poza zakresem 9..33, przyjęto 16",
        "wiersz 2, pole 6: nie jest liczbą, przyjęto 0", "wiersz 2, pole 8: skala 8 poza zakresem 9..33, przyjęto 16"}},
      {"1 1 800 600 0 0 0 0 z\r\n", {"wiersz 1, pole 9: nie jest liczbą, przyjęto skalę 16"}},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(CzytajUkladOkien(p.tekst).Bledy, p.bledy) << p.tekst;
}

TEST(UkladOkien, AtMostThirtyTwoExtraWindows) {
  std::string tekst = "0 0 800 600 0 0 0 0\r\n";
  for (int i = 0; i < 40; ++i) tekst += std::to_string(i) + " 0 800 600 0 0 0 16\r\n";
  const TUkladOkien u = CzytajUkladOkien(tekst);
  ASSERT_EQ(u.Dodatkowe.size(), static_cast<size_t>(NajwiecejOkienPulpitu));
  EXPECT_EQ(u.Dodatkowe.back().Geometria.Left, NajwiecejOkienPulpitu - 1);
  EXPECT_EQ(u.Bledy, std::vector<std::string>{"od wiersza 34: więcej niż 32 okien dodatkowych, dalsze wiersze pominięte"});
}

// Whatever bytes the file holds, what comes out is usable: zooms on the ladder's range, the
// recorder flag one of its three values, no more extra windows than allowed.
TEST(UkladOkien, AnyBytesGiveAUsableLayout) {
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 los(20261226);
  const std::string znaki = "0123456789  -+\r\n\tx";
  for (int proba = 0; proba < 2000; ++proba) {
    std::string tekst(los() % 400, ' ');
    // About a quarter of the characters are arbitrary bytes. The rest come mostly from digits,
    // blanks and line ends, so that some lines have enough fields to reach the range checks.
    for (char& z : tekst) z = los() % 4 == 0 ? static_cast<char>(los()) : znaki[los() % znaki.size()];
    const TUkladOkien u = CzytajUkladOkien(tekst);
    ASSERT_LE(u.Dodatkowe.size(), static_cast<size_t>(NajwiecejOkienPulpitu));
    for (const TWpisUkladu& w : u.Dodatkowe) {
      ASSERT_GE(w.RozmiarKratki, NajmniejszaKratkaUkladu);
      ASSERT_LE(w.RozmiarKratki, NajwiekszaKratkaUkladu);
    }
    if (u.Glowne) {
      ASSERT_GE(u.Glowne->RozmiarKratki, NajmniejszaKratkaUkladu);
      ASSERT_LE(u.Glowne->RozmiarKratki, NajwiekszaKratkaUkladu);
      ASSERT_TRUE(u.Glowne->Rejestrator >= -1 && u.Glowne->Rejestrator <= 1);
    }
  }
}

// A working folder of its own and a core object whose windows are plain records: where each window
// was placed, which were shown.
class PlikUkladu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test programs running at the same time out of each
    // other's folder. Leftovers of an earlier run are removed before the folder is made.
    folder_ = fs::temp_directory_path() / ("uklad_okien_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    poprzedni_ = fs::current_path();
    // The layout file is looked for and written relative to the working folder, so the test has to
    // move there. This is state of the whole process, hence the saved path.
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Goes back first, so that the process is not left in a folder that is about to be deleted.
    fs::current_path(poprzedni_);
    fs::remove_all(folder_);
  }

  // The hooks capture this and the core object points at dialogi, so an Okna must stay where it
  // was built and not be copied. Window index -1 is the main window, 0 and up are the extra ones.
  struct Okna {
    Nastawnia n;
    DialogiTestowe dialogi;
    std::map<int32_t, TGeometriaOkna> miejsca;
    std::vector<TProstokatEkranu> ekrany;
    Okna() {
      n.NazwaStacji = "stacja";
      n.Uslugi.Dialogi = &dialogi;
      n.OnUstawGeometrie = [this](int32_t i, const TGeometriaOkna& g) { miejsca[i] = g; };
      // Indexing the map adds a default entry for an unknown window. A test that finds miejsca
      // empty has therefore shown that positions were neither set nor asked for.
      n.OnGeometria = [this](int32_t i) { return miejsca[i]; };
      // With no monitors listed, as in most of these tests, positions come through exactly as the
      // file has them.
      n.OnEkrany = [this] { return ekrany; };
      // Lays out the bars for a fixed area of 1000 by 700 px, whatever size the window was given.
      n.OnUlozPaski = [this](int32_t i) { imgPulpitResize(n, i, 0, 0, 1000, 700, 16, 16); };
    }
  };

  static void Zapisz(const std::string& nazwa, const std::string& tekst) {
    // Binary mode keeps the \r\n line ends as given. The temporary stream is closed at the end of
    // the statement, so the file is complete before anything reads it.
    std::ofstream(nazwa, std::ios::binary) << tekst;
  }
  // A file that cannot be opened gives an empty string.
  static std::string Czytaj(const std::string& nazwa) {
    std::ifstream f(nazwa, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path folder_, poprzedni_;
};

TEST_F(PlikUkladu, WrittenThenReadBackWithAClosedWindowVisibleAgain) {
  std::string tekst;
  {
    Okna a;
    a.n.LiczbaObrazow = {3, 2};
    a.miejsca[-1] = {20, 30, 1100, 700, 0};
    a.n.BiezacyObraz = {1, 1};
    a.n.RozmiarKratki = 20;
    // A fresh core object writes 0 in the recorder field, as the last test shows; after this call
    // the saved line is expected to have 1 there.
    Button11Click(a.n);
    OtworzOknoPulpitu(a.n);
    OtworzOknoPulpitu(a.n);
    // The writer gets positions through OnGeometria, so putting them in the map is like the
    // operator having moved the windows.
    a.miejsca[0] = {1300, 40, 640, 480, 0};
    a.miejsca[1] = {200, 300, 900, 650, 1};
    a.n.OknaPulpitu[0]->BiezacyObraz = {2, 0};
    a.n.OknaPulpitu[0]->RozmiarKratki = 32;
    // Window 1 is given no screen of its own here, and its line is expected to carry 1 1, the same
    // as the main window's.
    a.n.OknaPulpitu[1]->RozmiarKratki = 12;
    a.n.OknaPulpitu[0]->Widoczne = 0;  // closed by the operator
    ASSERT_TRUE(ZapiszUkladOkien(a.n));
    EXPECT_TRUE(a.dialogi.Komunikaty.empty());
    tekst = Czytaj("stacja.mon");
  }
  EXPECT_EQ(tekst, "20 30 1100 700 1 1 0 1 20\r\n1300 40 640 480 2 0 0 32\r\n200 300 900 650 1 1 1 12\r\n");

  Okna b;
  b.n.LiczbaObrazow = {3, 2};
  b.n.PowiekszeniaObrazow = {{1, 1, 28}};  // the file's zoom overrides the screen's
  std::vector<int32_t> pokazane;
  b.n.OnPokazOkno = [&](int32_t i) { pokazane.push_back(i); };
  // Cleared so that the 1 checked below can only come from loading.
  b.n.ZadanieRysowania = 0;
  WczytajUkladOkien(b.n);
  EXPECT_EQ(b.miejsca[-1], (TGeometriaOkna{20, 30, 1100, 700, 0}));
  EXPECT_EQ(b.n.BiezacyObraz, (TPunkt{1, 1}));
  // The origin is the screen's number times the screen size of 64 by 37 cells, so screen (1, 1)
  // starts at (64, 37) and screen (2, 0) below at (128, 0).
  EXPECT_EQ(b.n.PoczatekObrazu, (TPunkt{64, 37}));
  EXPECT_EQ(b.n.RozmiarKratki, 20);
  EXPECT_EQ(b.n.RejestratorWidoczny, 1);
  ASSERT_EQ(b.n.OknaPulpitu.size(), 2u);
  EXPECT_EQ(pokazane, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(b.n.OknaPulpitu[0]->Widoczne, 1) << "a closed window comes back visible";
  EXPECT_EQ(b.miejsca[0], (TGeometriaOkna{1300, 40, 640, 480, 0}));
  EXPECT_EQ(b.miejsca[1], (TGeometriaOkna{200, 300, 900, 650, 1}));
  EXPECT_EQ(b.n.OknaPulpitu[0]->BiezacyObraz, (TPunkt{2, 0}));
  EXPECT_EQ(b.n.OknaPulpitu[0]->PoczatekObrazu, (TPunkt{128, 0}));
  EXPECT_EQ(b.n.OknaPulpitu[0]->RozmiarKratki, 32);
  // At 32 px per cell a screen is 64 * 32 = 2048 px wide, more than the 1000 px laid out, so the
  // horizontal bar is needed.
  EXPECT_TRUE(b.n.OknaPulpitu[0]->ScrollBarH.Widoczny) << "its bars laid for the file's zoom";
  EXPECT_EQ(b.n.OknaPulpitu[1]->RozmiarKratki, 12);
  EXPECT_EQ(b.n.ZadanieRysowania, 1);
  EXPECT_EQ(TekstUkladuOkien(b.n), tekst) << "read back, the same layout is written";
}

// A damaged file restores what it can, tells the operator what it could not as alarms naming the file,
// and is left as it was.
TEST_F(PlikUkladu, ADamagedFileIsToldAndKept) {
  std::string tekst = "5 6 abc 500 0 0 0 0 16\r\n1 2 3\r\n";
  for (int i = 0; i < 6; ++i) tekst += "1 1 800 600 0 0 0 99\r\n";
  Zapisz("stacja.mon", tekst);
  Okna o;
  WczytajUkladOkien(o.n);
  EXPECT_EQ(o.miejsca[-1], (TGeometriaOkna{5, 6, 800, 500, 0}));
  // A bad zoom does not cost a window: all six open, and only the line that was too short is lost.
  EXPECT_EQ(o.n.OknaPulpitu.size(), 6u);
  std::vector<std::string> alarmy;
  // Cuts off what comes before the text of the alarm, up to and including the " A " mark.
  for (const std::string& l : o.n.memLogAlarmy) alarmy.push_back(l.substr(l.find(" A ") + 3));
  EXPECT_EQ(alarmy, (std::vector<std::string>{
                        "Plik układu okien stacja.mon, wiersz 1, pole 3: nie jest liczbą, przyjęto 800",
                        "Plik układu okien stacja.mon, wiersz 2: 3 pól zamiast co najmniej 7, wiersz pominięty",
                        "Plik układu okien stacja.mon, wiersz 3, pole 8: skala 99 poza zakresem 9..33, przyjęto 16",
                        "Plik układu okien stacja.mon, wiersz 4, pole 8: skala 99 poza zakresem 9..33, przyjęto 16",
                        "Plik układu okien stacja.mon, wiersz 5, pole 8: skala 99 poza zakresem 9..33, przyjęto 16",
                        "Plik układu okien stacja.mon, pominięto dalsze błędy: 3",
                    }));
  EXPECT_EQ(o.n.AlarmyNiepotwierdzone, 1);
  EXPECT_EQ(Czytaj("stacja.mon"), tekst);
}

TEST_F(PlikUkladu, AFileThatCannotBeReadIsTold) {
  // A folder has the right name but cannot be read as a file; it must be reported and left in
  // place.
  fs::create_directory("stacja.mon");
  Okna o;
  WczytajUkladOkien(o.n);
  EXPECT_TRUE(o.miejsca.empty());
  ASSERT_EQ(o.n.memLogAlarmy.size(), 1u);
  EXPECT_NE(o.n.memLogAlarmy[0].find("A Plik układu okien stacja.mon, to nie jest zwykły plik, pominięto"),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory("stacja.mon"));

  // Longer than any window layout: the beginning is used, the rest is told.
  fs::remove("stacja.mon");
  std::string dlugi = "7 8 800 600 0 0 0 0 16\r\n";
  // One MiB is 1 << 20 bytes, so the file is 10 bytes too long. The padding is blanks, which add
  // no error of their own, and the length is the only alarm expected.
  dlugi.resize((1 << 20) + 10, ' ');
  Zapisz("stacja.mon", dlugi);
  Okna d;
  WczytajUkladOkien(d.n);
  EXPECT_EQ(d.miejsca[-1], (TGeometriaOkna{7, 8, 800, 600, 0}));
  ASSERT_EQ(d.n.memLogAlarmy.size(), 1u);
  EXPECT_NE(d.n.memLogAlarmy[0].find("plik dłuższy niż 1 MiB, odczytano tylko początek"), std::string::npos);
}

TEST_F(PlikUkladu, WindowsAreHeldOnAMonitor) {
  Zapisz("stacja.mon",
         "-5000 -5000 800 600 0 0 0 0\r\n"
         "1000 1000 800 600 0 0 0 16\r\n"
         "2000 100 5000 50 0 0 0 16\r\n"
         "3000 5000 300 200 0 0 0 16\r\n");
  Okna o;
  // Each monitor is left, top, width and height; the second one stands to the right of the first
  // and is less high.
  o.ekrany = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  WczytajUkladOkien(o.n);
  EXPECT_EQ(o.miejsca[-1], (TGeometriaOkna{0, 0, 800, 600, 0})) << "off every monitor: onto the first";
  // The bottom edge would be at 1000 + 600 = 1600, below 1080, so the window moves up to 1080 -
  // 600 = 480. Its right edge at 1800 fits and the left one stays.
  EXPECT_EQ(o.miejsca[0], (TGeometriaOkna{1000, 480, 800, 600, 0})) << "mostly on the first: wholly on it";
  // The width is cut from 5000 to the monitor's 1280, which forces the left edge back to 1920, and
  // the height is raised from 50 to 120.
  EXPECT_EQ(o.miejsca[1], (TGeometriaOkna{1920, 100, 1280, 120, 0})) << "no wider than its monitor, not too flat";
  // Pushed to the nearest corner of the first monitor: 1920 - 300 = 1620 and 1080 - 200 = 880.
  EXPECT_EQ(o.miejsca[2], (TGeometriaOkna{1620, 880, 300, 200, 0})) << "off every monitor: onto the first";
}

TEST_F(PlikUkladu, AScreenFarAwayDoesNotOverflowTheOrigin) {
  // The origin is the screen number times 64 or 37, which does not fit in int32 for these values.
  // It has to stop at the limits, as signed overflow is undefined in C++.
  Zapisz("stacja.mon", "0 0 800 600 2147483647 -2147483648 0 0 16\r\n");
  Okna o;
  WczytajUkladOkien(o.n);
  EXPECT_EQ(o.n.PoczatekObrazu, (TPunkt{INT32_MAX, INT32_MIN}));
}

TEST_F(PlikUkladu, NoFileOrNoStationLeavesEverythingAsItWas) {
  Okna o;
  WczytajUkladOkien(o.n);
  EXPECT_TRUE(o.miejsca.empty());
  EXPECT_TRUE(o.n.OknaPulpitu.empty());
  // The file is looked for in the working folder only.
  fs::create_directory("inny");
  Zapisz("inny/stacja.mon", "1 1 800 600 0 0 0 0\r\n1 1 800 600 0 0 0 16\r\n");
  WczytajUkladOkien(o.n);
  EXPECT_TRUE(o.n.OknaPulpitu.empty());

  // This is the name an empty station name would lead to. The file is valid and has an extra
  // window, so loading it by mistake would show.
  Zapisz(".mon", "1 1 800 600 0 0 0 0\r\n1 1 800 600 0 0 0 16\r\n");
  Okna bezStacji;
  bezStacji.n.NazwaStacji.clear();
  WczytajUkladOkien(bezStacji.n);
  EXPECT_TRUE(bezStacji.n.OknaPulpitu.empty());
}

TEST_F(PlikUkladu, APipeOfTheFilesNameIsNotWaitedOn) {
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. A loader that did so would hang the test, not fail it.
  ASSERT_EQ(::mkfifo("stacja.mon", 0600), 0);
  Okna o;
  WczytajUkladOkien(o.n);  // would block for ever on the pipe
  EXPECT_TRUE(o.miejsca.empty());
}

TEST_F(PlikUkladu, AnEmptyStationNameWritesNoFile) {
  Okna o;
  o.n.NazwaStacji.clear();
  EXPECT_FALSE(ZapiszUkladOkien(o.n));
  // Not even a file called .mon may appear.
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
  ASSERT_EQ(o.dialogi.Komunikaty.size(), 1u);
  EXPECT_EQ(o.dialogi.Komunikaty[0].Flagi, MB::OK | MB::ICONERROR);
}

TEST_F(PlikUkladu, AFailedWriteIsToldAndLeavesTheOldFile) {
  Okna o;
  fs::create_directory("stacja.mon");  // a folder where the file should go: the write cannot replace it
  // Makes the folder non-empty, and serves below as proof that saving did not clear it away.
  fs::create_directory("stacja.mon/x");
  EXPECT_FALSE(ZapiszUkladOkien(o.n));
  ASSERT_EQ(o.dialogi.Komunikaty.size(), 1u);
  EXPECT_NE(o.dialogi.Komunikaty[0].Tekst.find("stacja.mon"), std::string::npos);
  EXPECT_TRUE(fs::is_directory("stacja.mon/x"));
  // The only entry left is stacja.mon itself, so a failed save also removes the new file it had
  // started.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no file left behind";

  fs::remove_all("stacja.mon");
  Zapisz("stacja.mon", "stary");
  ASSERT_TRUE(ZapiszUkladOkien(o.n));
  EXPECT_EQ(Czytaj("stacja.mon").substr(0, 3), "10 ") << "an older file is replaced";
}

// The new text goes to a fresh file of its own: a file or link of the operator's beside the layout,
// whatever its name, is neither written nor followed.
TEST_F(PlikUkladu, TheWriteTouchesNoOtherFile) {
  Zapisz("cudzy", "cudzy");
  Zapisz("stacja.mon.bak", "moje");
  // If saving used this fixed name for its new file, it would write through the link and change
  // cudzy.
  fs::create_symlink("cudzy", "stacja.mon.tmp");
  Okna o;
  ASSERT_TRUE(ZapiszUkladOkien(o.n));
  EXPECT_EQ(Czytaj("cudzy"), "cudzy");
  EXPECT_TRUE(fs::is_symlink("stacja.mon.tmp"));
  EXPECT_EQ(Czytaj("stacja.mon.bak"), "moje");
  EXPECT_FALSE(fs::is_symlink("stacja.mon"));
  // With nothing placed beforehand the main window is saved with the defaults, on a single line of
  // nine fields.
  EXPECT_EQ(Czytaj("stacja.mon"), "10 10 800 600 0 0 0 0 16\r\n");
  // The four are cudzy, the .bak file, the .tmp link and the layout itself.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4) << "no file left behind";
}

}  // namespace
