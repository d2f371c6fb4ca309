// The main window's creation, close question and destruction as the core sees them.
#include "model/tworzenie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include "interlocking/obj_sbl.h"
#include "model/nastawnia.h"
#include "tests/link/watki_procesu.h"
#include "tests/model/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

class Tworzenie : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps apart the runs of several checkouts on one machine.
    folder = fs::temp_directory_path() /
             ("kvx_tworzenie_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The export names expected below come from this date: 21 December 2026 gives "log_20261221_"
    // and a two-digit number.
    zegar.Czas = TCzasLokalny{2026, 12, 21, 8, 0, 0, 0};
    // An arbitrary value that has to come back as OstatniTakt, which shows that creation takes its
    // first tick from this clock.
    zegar.Takty = 123456;
    // The core gets plain pointers to members of this fixture, so they must live as long as any
    // core object that uses them. The second service stays null in these tests.
    n.Uslugi = TUslugi{&zegar, nullptr, &dialogi};
    n.FolderProgramu = folder.string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // Makes missing parent folders too, so a name may contain a subfolder. The stream is a temporary
  // and closes at the end of its statement, so the file is complete when its path is returned.
  std::string Plik(const std::string& nazwa, const std::string& tresc = "") {
    const fs::path p = folder / nazwa;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << tresc;
    return p.string();
  }

  // A loader that reads nothing but leaves the stages the real one leaves, and counts its calls.
  TWczytajPulpit Wczytywanie() {
    // Captures the fixture, so the loader may be called only while the test object lives.
    return [this](Nastawnia& m, const std::string& sciezka) {
      wczytane.push_back(sciezka);
      // Creation has to set this stage before it calls the loader, since a load that fails early
      // is reported under it.
      EXPECT_EQ(m.EtapWczytywania, "wczytywanie");
      m.EtapWczytywania = "wczytywanie \"odc a\"";
      m.Odcinki.emplace_back();
      m.EtapWczytywania = "inicjalizacja po wczytaniu";
    };
  }

  fs::path folder;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  // Declared after the clock and the dialogs and therefore destroyed before them, so the services
  // still exist while the core and its thread are taken down.
  Nastawnia n;
  std::vector<std::string> wczytane;
};

TEST_F(Tworzenie, LayoutFromTheCommandLineNamesTheStation) {
  // The folder name contains ".kvx." as well, so a station name cut at the first match in the
  // whole path would be wrong. The letter ń checks that the change of case works beyond ASCII.
  const std::string sciezka = Plik("x.kvx.d/Zduńska Abc.kvx");
  n.ParametryWywolania = {sciezka, "-t"};
  ASSERT_TRUE(UtworzNastawnie(n, Wczytywanie()));

  EXPECT_EQ(wczytane, std::vector<std::string>{sciezka});
  // No filter was recorded, so the open dialog was not shown for a file that exists.
  EXPECT_TRUE(dialogi.Filtry.empty());
  // The name is kept in lower case and the caption shows it in capitals, both without folder and
  // extension.
  EXPECT_EQ(n.NazwaStacji, "zduńska abc");
  EXPECT_EQ(n.Caption, "Pulpit nastawczy: ZDUŃSKA ABC");
  // The stage stays as the loader left it.
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");
  EXPECT_EQ(n.PierwszyTakt, 1);
  EXPECT_EQ(n.OstatniTakt, 123456u);
  EXPECT_EQ(n.WybranyObraz, -1);
  EXPECT_EQ(n.BrakTransmisji, 1);
  // The pointers are asserted, not just expected, because the lines below use the thread object.
  ASSERT_NE(n.KolejkaStatusu, nullptr);
  ASSERT_NE(n.WatekOdbioru, nullptr);
  EXPECT_TRUE(n.WatekOdbioru->Dziala());
  EXPECT_EQ(n.edtLogZapis, "log_20261221_01.txt");
}

TEST_F(Tworzenie, DefaultLoaderLeavesTheStageAfterLoading) {
  // The file is empty, so the loader used when no second argument is given has no line to read and
  // still has to reach its last stage.
  n.ParametryWywolania = {Plik("Abc.kvx")};
  ASSERT_TRUE(UtworzNastawnie(n));
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");
  EXPECT_EQ(n.Caption, "Pulpit nastawczy: ABC");
}

TEST_F(Tworzenie, ExportNameSkipsTheNamesAlreadyBesideTheProgram) {
  // Numbers 01 and 02 are taken in the program folder, so the first free name is the one with 03.
  Plik("log_20261221_01.txt");
  Plik("log_20261221_02.txt");
  n.ParametryWywolania = {Plik("Abc.kvx")};
  UtworzNastawnie(n, Wczytywanie());
  EXPECT_EQ(n.edtLogZapis, "log_20261221_03.txt");
}

TEST_F(Tworzenie, MissingFileAsksForOneInTheOpenDialog) {
  // The extension in capitals has to be cut off the station name just like one in small letters.
  const std::string wybrany = Plik("Wybrana.STC");
  dialogi.WybranyPlik = wybrany;
  // The path is given but no file is there, which leads to the same dialog as a call without
  // arguments.
  n.ParametryWywolania = {(folder / "brak.kvx").string()};
  ASSERT_TRUE(UtworzNastawnie(n, Wczytywanie()));
  EXPECT_EQ(dialogi.Filtry, std::vector<std::string>{"Plik .kvx|*.kvx|Plik .stc|*.stc|*.*|*.*"});
  EXPECT_EQ(wczytane, std::vector<std::string>{wybrany});
  EXPECT_EQ(n.Caption, "Pulpit nastawczy: WYBRANA");
}

TEST_F(Tworzenie, CancelledOpenDialogLoadsNothingAndEndsTheProgram) {
  EXPECT_FALSE(UtworzNastawnie(n, Wczytywanie()));  // no argument at all
  EXPECT_EQ(dialogi.Filtry.size(), 1u);
  EXPECT_TRUE(wczytane.empty());
  EXPECT_EQ(n.NazwaStacji, "");
  // The colon shows that creation passed the point where the caption is set. After a failed load
  // the caption has no colon.
  EXPECT_EQ(n.Caption, "Pulpit nastawczy: ");
  // The loader was not called, so the stage is still the initial one.
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja");
  // Creation went on to its end; the shut-down that follows stops the thread.
  ASSERT_NE(n.WatekOdbioru, nullptr);
  ZamknijNastawnie(n);
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

// Without a layout creation still runs to its end and leaves what the step, the painter and the link
// take for granted from the first tick on.
TEST_F(Tworzenie, CreationWithoutALayoutLeavesWhatLaterWorkReliesOn) {
  EXPECT_FALSE(UtworzNastawnie(n, Wczytywanie()));
  // The table does not begin at row 0, so a row is stored at its number less
  // PoprawkiPikseliPierwszyWiersz. Column numbers are used as they are.
  EXPECT_EQ(n.PoprawkiPikseli[16 - PoprawkiPikseliPierwszyWiersz][74], -1);  // the fixed cells are written
  EXPECT_EQ(n.PoprawkiPikseli[17 - PoprawkiPikseliPierwszyWiersz][91], 1);
  // A cell without a correction, to show that the fixed values go to their own cells and the rest
  // stays 0.
  EXPECT_EQ(n.PoprawkiPikseli[18 - PoprawkiPikseliPierwszyWiersz][74], 0);
  ASSERT_NE(n.KolejkaStatusu, nullptr);
  EXPECT_TRUE(n.KolejkaStatusu->Pusta());
  ASSERT_NE(n.pPBLTD2, nullptr);
  // All four callbacks have to be set even without a layout, since an empty std::function throws
  // when it is called.
  EXPECT_TRUE(n.pPBLTD2->OnTxKom && n.pPBLTD2->OnStan && n.pPBLTD2->OnPolaczenie && n.pPBLTD2->OnLog);
  EXPECT_EQ(n.OstatniTakt, 123456u);
  EXPECT_EQ(n.PierwszyTakt, 1);
  EXPECT_EQ(n.WybranyObraz, -1);
  EXPECT_EQ(n.RozmiarWidoku, (TPunkt{64, 37}));  // no screen record: the base view stays
  EXPECT_EQ(n.RozmiarKratki, 16);
  EXPECT_EQ(n.BrakTransmisji, 1);
  EXPECT_EQ(n.edtLogZapis, "log_20261221_01.txt");
}

TEST_F(Tworzenie, FailedLoadNamesTheStageAndStopsCreation) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  auto zly = [](Nastawnia& m, const std::string&) {
    m.Odcinki.emplace_back();
    m.EtapWczytywania = "wczytywanie \"zw Z1 x\"";
    // This type derives from logic_error, not runtime_error. The handler below is reached only if
    // creation catches it and throws a runtime_error in its place.
    throw std::invalid_argument("Błędna liczba: x");
  };
  try {
    UtworzNastawnie(n, zly);
    FAIL() << "creation must fail";
  } catch (const std::runtime_error& e) {
    // The message is the original text followed by the stage in brackets, which here quotes the
    // line being read.
    EXPECT_STREQ(e.what(), "Błędna liczba: x (wczytywanie \"zw Z1 x\")");
  }
  // The elements read so far stay; nothing of the start-up after the load was done.
  EXPECT_EQ(n.Odcinki.size(), 1u);
  EXPECT_EQ(n.NazwaStacji, "");
  EXPECT_EQ(n.Caption, "Pulpit nastawczy");
  EXPECT_EQ(n.PierwszyTakt, 0);
  EXPECT_EQ(n.WatekOdbioru, nullptr);
  EXPECT_EQ(n.BrakTransmisji, 1);
}

TEST_F(Tworzenie, FatalLayoutLineNamesItselfInTheMessage) {
  // The second of three sections has x where a coordinate belongs. One section before it and one
  // after it show what is kept and what is no longer read.
  n.ParametryWywolania = {Plik("Zla.kvx",
                               "odc A none 0 18 1 18 4 18 5 18 0 0 0 160 160 0 0 0 0\n"
                               "odc B none 5 18 x 18 8 18 9 18 1 0 0 160 160 0 0 0 0\n"
                               "odc C none 9 18 10 18 14 18 15 18 0 0 0 160 160 0 0 0 0\n")};
  try {
    UtworzNastawnie(n);
    FAIL() << "creation must fail";
  } catch (const std::runtime_error& e) {
    const std::string tekst = e.what();
    EXPECT_NE(tekst.find("'x'"), std::string::npos) << tekst;
    // Only the quoted value and the ending are compared, so the wording between them is left to
    // the loader's own tests.
    EXPECT_TRUE(tekst.ends_with(" (wczytywanie \"odc B none 5 18 x 18 8 18 9 18 1 0 0 160 160 0 0 0 0\")"))
        << tekst;
  }
  EXPECT_EQ(n.Odcinki.size(), 1u);
  EXPECT_EQ(n.Caption, "Pulpit nastawczy");
  EXPECT_EQ(n.PierwszyTakt, 0);
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

TEST_F(Tworzenie, ExampleStationLoadsAndKeepsTheStageAfterLoading) {
  // KVX_SOURCE_DIR comes from the build, so the example is found whatever folder the test is
  // started in.
  n.ParametryWywolania = {std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx"};
  ASSERT_TRUE(UtworzNastawnie(n));
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");
  EXPECT_EQ(n.Caption, "Pulpit nastawczy: KOLEJOWO");
  EXPECT_FALSE(n.Odcinki.empty());
  EXPECT_EQ(n.PierwszyTakt, 1);
}

TEST_F(Tworzenie, FailureOutsideTheLoadNamesTheInitialStage) {
  // Without a call argument creation opens the dialog, and the exception leaves from inside it,
  // before a loader runs. The stage in the message is therefore still the initial one.
  dialogi.PrzyOtwieraniu = [] { throw std::runtime_error("Brak okna"); };
  try {
    UtworzNastawnie(n, Wczytywanie());
    FAIL() << "creation must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Brak okna (inicjalizacja)");
  }
  EXPECT_TRUE(wczytane.empty());
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

TEST_F(Tworzenie, OtherThrownObjectsPassUnchanged) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  // An int has no what() to extend with a stage, so it has to leave creation as it was thrown. The
  // thread must not have been started by then.
  EXPECT_THROW(UtworzNastawnie(n, [](Nastawnia&, const std::string&) { throw 7; }), int);
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

TEST_F(Tworzenie, ScreenRecordOfTheFirstScreenSetsTheView) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  UtworzNastawnie(n, [](Nastawnia& m, const std::string&) {
    // The record for screen (1, 0) comes first in the list with other sizes. The view must come
    // from the record whose coordinates are (0, 0), not from the first one.
    m.Obrazy.push_back(TObraz{1, 0, "inny", 10, 10, 12, 1});
    m.Obrazy.push_back(TObraz{0, 0, "glowny", 40, 20, 24, 1});
  });
  EXPECT_EQ(n.RozmiarWidoku, (TPunkt{40, 20}));
  EXPECT_EQ(n.RozmiarKratki, 24);
}

TEST_F(Tworzenie, CloseQuestionCancelKeepsTheThreadRunning) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  UtworzNastawnie(n, Wczytywanie());
  // A refused question must leave everything running. The same core object is then asked again
  // with OK, and only that answer stops the thread.
  dialogi.OdpowiedzNaPytanie = MB::IDCANCEL;
  EXPECT_FALSE(PotwierdzZamkniecie(n));
  ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.Komunikaty[0].Tytul, "Zamknięcie");
  EXPECT_EQ(dialogi.Komunikaty[0].Tekst, "Czy na pewno zakończyć?");
  EXPECT_EQ(dialogi.Komunikaty[0].Flagi, MB::OKCANCEL | MB::ICONQUESTION);
  ASSERT_NE(n.WatekOdbioru, nullptr);
  EXPECT_TRUE(n.WatekOdbioru->Dziala());

  dialogi.OdpowiedzNaPytanie = MB::IDOK;
  EXPECT_TRUE(PotwierdzZamkniecie(n));
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

TEST_F(Tworzenie, ShutdownFreesTheListsAndMayRunTwice) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  UtworzNastawnie(n, Wczytywanie());
  // One object of each owning kind is added, with a line block pointing at the first, so that
  // shut-down has something to free and a pointer to clear.
  n.ObiektySBL.push_back(std::make_unique<TObjSBL>());
  n.BLinie.emplace_back().ObiektSBL = n.ObiektySBL.back().get();
  n.OknaPulpitu.push_back(std::make_unique<TOknoPulpitu>());

  ZatrzymajWatekOdbioru(n);
  ZatrzymajWatekOdbioru(n);  // stopping twice is harmless
  ZamknijNastawnie(n);
  EXPECT_EQ(n.WatekOdbioru, nullptr);
  EXPECT_TRUE(n.ObiektySBL.empty());
  EXPECT_EQ(n.BLinie[0].ObiektSBL, nullptr);  // no reference outlives its object
  EXPECT_EQ(n.KolejkaStatusu, nullptr);
  EXPECT_TRUE(n.OknaPulpitu.empty());
  EXPECT_EQ(n.pPBLTD2, nullptr);
  // The second call finds the queue, the line block component and the lists already gone, and has
  // to cope with that.
  ZamknijNastawnie(n);
}

// Every way out ends the receiver thread itself, not only the object standing for it: the confirmed
// close question, the shut-down after a cancelled layout choice, and a core object simply destroyed.
TEST_F(Tworzenie, NoWayOutLeavesTheReceiverThreadRunning) {
  enum class Wyjscie { PytanieOK, ZamkniecieBezUkladu, ZniszczenieRdzenia };
  for (Wyjscie w : {Wyjscie::PytanieOK, Wyjscie::ZamkniecieBezUkladu, Wyjscie::ZniszczenieRdzenia}) {
    // Adds the number of the case, 0 to 2 in the order of the enum, to each failure reported
    // inside the loop.
    SCOPED_TRACE(static_cast<int>(w));
    // Counted anew in each round, before the core object exists, so that the checks do not depend
    // on how many threads the test program itself has.
    const int przed = LiczbaWatkowProcesu();
    {
      // The fixture's own core lives until the test ends, so each case gets one that can be
      // destroyed inside the block.
      auto m = std::make_unique<Nastawnia>();
      m->Uslugi = n.Uslugi;
      m->FolderProgramu = n.FolderProgramu;
      // Without an argument the dialog is asked, and its empty WybranyPlik counts as a cancel.
      // Creation then returns false but has still started the thread.
      if (w != Wyjscie::ZamkniecieBezUkladu) m->ParametryWywolania = {Plik("Abc.kvx")};
      EXPECT_EQ(UtworzNastawnie(*m, Wczytywanie()), w != Wyjscie::ZamkniecieBezUkladu);
      ASSERT_EQ(LiczbaWatkowProcesu(), przed + 1);
      switch (w) {
        case Wyjscie::PytanieOK:
          dialogi.OdpowiedzNaPytanie = MB::IDOK;
          ASSERT_TRUE(PotwierdzZamkniecie(*m));
          EXPECT_EQ(CzekajNaLiczbeWatkow(przed), przed);  // stopped before the window goes
          break;
        case Wyjscie::ZamkniecieBezUkladu:
          ZamknijNastawnie(*m);
          EXPECT_EQ(CzekajNaLiczbeWatkow(przed), przed);
          break;
        // Nothing is called here: leaving the block destroys the core object, and its destruction
        // alone has to end the thread.
        case Wyjscie::ZniszczenieRdzenia:
          break;
      }
    }
    // Checked after the core object is gone in all three cases. For ZniszczenieRdzenia this is the
    // only check of the thread's end.
    EXPECT_EQ(CzekajNaLiczbeWatkow(przed), przed);
  }
}

TEST_F(Tworzenie, LineBlockComponentLogsThroughTheRecorder) {
  n.ParametryWywolania = {Plik("Abc.kvx")};
  UtworzNastawnie(n, Wczytywanie());
  ASSERT_NE(n.pPBLTD2, nullptr);
  ASSERT_TRUE(n.pPBLTD2->OnLog);
  n.pPBLTD2->OnLog("start");
  ASSERT_FALSE(n.memLogInfo.empty());
  // Searched for inside the entry rather than compared with it, so the recorder may put other text
  // around the message.
  EXPECT_NE(n.memLogInfo.back().find("I PBLTD2: start"), std::string::npos);
}

}  // namespace
