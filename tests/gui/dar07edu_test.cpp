// The main window under the offscreen platform, with fake dialogs.
#include "gui/nastawnia/dar07edu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "gui/nastawnia/frm_pulpit.h"
#include "gui/nastawnia/frm_spec.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/rejestrator_widok.h"
#include "tests/gui/aplikacja.h"
#include "tests/link/watki_procesu.h"
#include "tests/model/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

struct OknoGlowne : ::testing::Test {
  void SetUp() override {
    Aplikacja();
    // The process number keeps apart the runs of several checkouts on one machine.
    folder = fs::temp_directory_path() / ("kvx_dar07edu_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    zegar.Czas = TCzasLokalny{2026, 12, 21, 9, 30, 0, 0};
    uslugi = TUslugi{&zegar, nullptr, &dialogi};
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Uklad(const std::string& nazwa, const std::string& tresc = "") {
    const fs::path p = folder / nazwa;
    std::ofstream(p) << tresc;
    return p.string();
  }

  fs::path folder;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  TUslugi uslugi;
};

TEST_F(OknoGlowne, CaptionEndsWithTheUpperCasedStationName) {
  DAR07EDU okno(uslugi, folder.string(), {Uklad("Łęczyca Abc.kvx")});
  EXPECT_FALSE(okno.ZakonczenieZadane());
  EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Pulpit nastawczy: ŁĘCZYCA ABC"));
  EXPECT_EQ(okno.pnlRejestrator->edtLogZapis->text(), "log_20261221_01.txt");
  EXPECT_EQ(okno.BitmapaLT.size(), QSize(118, 19));
}

TEST_F(OknoGlowne, CancelInTheCloseQuestionKeepsTheWindowOpen) {
  DAR07EDU okno(uslugi, folder.string(), {Uklad("Abc.kvx")});
  okno.show();
  dialogi.OdpowiedzNaPytanie = MB::IDCANCEL;
  EXPECT_FALSE(okno.close());
  EXPECT_TRUE(okno.isVisible());
  ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.Komunikaty[0].Tytul, "Zamknięcie");
  EXPECT_EQ(dialogi.Komunikaty[0].Tekst, "Czy na pewno zakończyć?");
  EXPECT_EQ(dialogi.Komunikaty[0].Flagi, MB::OKCANCEL | MB::ICONQUESTION);
  ASSERT_NE(okno.Rdzen().WatekOdbioru, nullptr);
  EXPECT_TRUE(okno.Rdzen().WatekOdbioru->Dziala());

  dialogi.OdpowiedzNaPytanie = MB::IDOK;
  EXPECT_TRUE(okno.close());
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.Rdzen().WatekOdbioru, nullptr);
}

// A faulty layout line is reported once with the stage that names the line; the window then goes on
// with its base caption and without the start-up that a complete creation leads to.
TEST_F(OknoGlowne, FaultyLayoutIsReportedWithItsLineAndStopsTheStartUp) {
  const std::string zla = "odc B none 5 18 x 18 8 18 9 18 1 0 0 160 160 0 0 0 0";
  DAR07EDU okno(uslugi, folder.string(), {Uklad("Zla.kvx", zla + "\n")});
  EXPECT_FALSE(okno.ZakonczenieZadane());
  ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.Komunikaty[0].Tytul, "Pulpit nastawczy");
  EXPECT_EQ(dialogi.Komunikaty[0].Flagi, MB::OK | MB::ICONERROR);
  EXPECT_TRUE(dialogi.Komunikaty[0].Tekst.ends_with(" (wczytywanie \"" + zla + "\")"))
      << dialogi.Komunikaty[0].Tekst;
  EXPECT_EQ(okno.windowTitle(), "Pulpit nastawczy");
  EXPECT_EQ(okno.Rdzen().PierwszyTakt, 0);
  EXPECT_EQ(okno.Rdzen().WatekOdbioru, nullptr);
  EXPECT_EQ(okno.Rdzen().NazwaStacji, "");
}

// After a faulty line the window goes on showing what was read before it, with no post-load work
// done: painting that partial station must be as safe as painting a complete one.
TEST_F(OknoGlowne, PartialStationAfterAFaultyLineIsPaintedSafely) {
  std::ifstream przyklad(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx");
  std::vector<std::string> linie;
  for (std::string l; std::getline(przyklad, l);) linie.push_back(l);
  ASSERT_GT(linie.size(), 80u);
  int tylkoPasek = 0;
  for (size_t ciecie : {3u, 30u, 37u, 56u, 58u, 62u, 70u, 80u, 87u}) {
    SCOPED_TRACE(ciecie);
    std::string tresc;
    for (size_t i = 0; i < linie.size(); ++i) {
      if (i == ciecie) tresc += "odc B none 5 18 x 18 8 18 9 18 1 0 0 160 160 0 0 0 0\n";
      tresc += linie[i] + "\n";
    }
    dialogi.Komunikaty.clear();
    DAR07EDU okno(uslugi, folder.string(), {Uklad("Zla.kvx", tresc)});
    ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
    okno.resize(1200, 800);
    okno.show();
    const QImage obraz = okno.imgPulpit->grab().toImage();
    int narysowane = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) narysowane += qRed(obraz.pixel(x, y)) > 0x80;
    // The elements read before the faulty line are on the panel, beside what the status bar shows.
    if (ciecie == 3u) tylkoPasek = narysowane;
    else EXPECT_GT(narysowane, tylkoPasek);
    okno.Timer1Timer();
    okno.imgPulpit->grab();
  }
}

// The program runs until the main window is closed, even while an extra panel window or the
// special-command window is still shown.
TEST_F(OknoGlowne, ClosingTheMainWindowEndsTheProgramWhileOtherWindowsAreShown) {
  DAR07EDU okno(uslugi, folder.string(), {Uklad("Abc.kvx")});
  TfrmSPEC specjalne;
  okno.show();
  okno.Otwrznoweoknopulpitu1Click();
  ASSERT_TRUE(okno.OknaPulpitu.at(0)->isVisible());
  specjalne.show();
  dialogi.OdpowiedzNaPytanie = MB::IDOK;
  QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
  QTimer straznik;
  straznik.setSingleShot(true);
  QObject::connect(&straznik, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  straznik.start(3000);
  EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop went on after the main window closed";
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.Rdzen().WatekOdbioru, nullptr);
}

// Creation goes on to its end after a cancelled layout choice, so the receiver thread runs; the
// window's destruction, which is all that main() does before it returns, ends it.
TEST_F(OknoGlowne, CancelledLayoutChoiceEndsTheProgramAndTheWindowTakesItsThread) {
  auto okno = std::make_unique<DAR07EDU>(uslugi, folder.string(), std::vector<std::string>{});
  EXPECT_TRUE(okno->ZakonczenieZadane());
  EXPECT_EQ(dialogi.Filtry, std::vector<std::string>{"Plik .kvx|*.kvx|Plik .stc|*.stc|*.*|*.*"});
  EXPECT_EQ(okno->windowTitle(), "Pulpit nastawczy: ");
  ASSERT_NE(okno->Rdzen().WatekOdbioru, nullptr);
  const int zOknem = LiczbaWatkowProcesu();
  okno.reset();
  EXPECT_LE(CzekajNaLiczbeWatkow(zOknem - 1), zOknem - 1);
}

}  // namespace
