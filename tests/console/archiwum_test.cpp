/*
 * Tests writing the log panes to a text file and picking the default export name, on a real
 * scratch directory. The fixture gives each test an empty program folder inside its own scratch
 * folder, a clock set to a fixed time and a dialog service that collects messages. A typical test
 * records lines with Loguj, calls ZapiszArchiwum and then compares the returned code, the messages
 * shown and what lies on the disk. Listing whole folders also reveals leftover temporary files and
 * writes that landed outside the program folder.
 */
#include "console/archiwum.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "console/rejestrator.h"
#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR and LF as they are stored, which the line-end checks depend on. A file that
// cannot be opened reads as an empty text.
std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Pisz(const fs::path& p, const std::string& tresc) {
  std::ofstream f(p, std::ios::binary);
  f << tresc;
}

// Takes the names of files, folders and links alike, one level deep. A set makes the comparison
// independent of the order in which the directory is read.
std::set<std::string> Zawartosc(const fs::path& folder) {
  std::set<std::string> nazwy;
  for (const auto& e : fs::directory_iterator(folder)) nazwy.insert(e.path().filename().string());
  return nazwy;
}

// A fresh program folder inside a fresh scratch folder, so that nothing written beside it goes unseen.
struct Archiwum : ::testing::Test {
  fs::path robocza, folder;
  Nastawnia n;
  ZegarTestowy zegar;
  DialogiTestowe dialogi;

  void SetUp() override {
    std::string wzor = (fs::temp_directory_path() / "archiwum_XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside wzor itself, so the folder's real name can be read from
    // wzor only after this call.
    ASSERT_NE(mkdtemp(wzor.data()), nullptr);
    robocza = wzor;
    folder = robocza / "program";
    fs::create_directory(folder);
    n.FolderProgramu = folder.string();
    // Gives both the "(09:30:05)" stamp in the recorded lines and the 20260307 in the default
    // names.
    zegar.Czas = {2026, 3, 7, 9, 30, 5, 0};
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Dialogi = &dialogi;
  }
  // Links are removed themselves and not followed, so the link tests cannot delete anything
  // through them.
  void TearDown() override { fs::remove_all(robocza); }
};

TEST_F(Archiwum, WritesTheThreeMainPanesWithCaptionsAndCrLfIntoTheProgramFolder) {
  // Half a day, which the recorded lines show as 12:00:00.
  n.CzasSymulacji = 0.5;
  Loguj(n, 'P', "z1+");
  Loguj(n, 'A', "Rozprucie zwrotnicy 1");
  Loguj(n, 'R', "Z1+");
  Loguj(n, 'M', "z1_plus");
  Loguj(n, 'M', "ł");
  // Whatever the current folder is, the file goes to the program's folder.
  fs::path poprzedni = fs::current_path();
  fs::create_directory(robocza / "inny");
  // The current folder belongs to the whole process. It is put back before the checks, so that
  // TearDown does not delete the folder the process stands in.
  fs::current_path(robocza / "inny");
  TWynikZapisu w = ZapiszArchiwum(n, "archiwum.txt");
  fs::current_path(poprzedni);

  EXPECT_EQ(w.Kod, TKodZapisu::Zapisano);
  EXPECT_EQ(w.Sciezka, (folder / "archiwum.txt").string());
  EXPECT_TRUE(dialogi.Komunikaty.empty());
  // P and A lines share the first pane, in the order they were recorded. The literal is split
  // after \x85 because the "d" that follows would be read as another hex digit.
  EXPECT_EQ(Czytaj(folder / "archiwum.txt"),
            "Polecenia, komunikaty, alarmy:\r\n"
            "\r\n"
            "12:00:00 (09:30:05) P z1+\r\n"
            "12:00:00 (09:30:05) A Rozprucie zwrotnicy 1\r\n"
            "\r\n"
            "Rozkazy dla urz\xC4\x85" "dze\xC5\x84 wykonawczych:\r\n"
            "\r\n"
            "12:00:00 (09:30:05) R Z1+\r\n"
            "\r\n"
            "Meldunki od urz\xC4\x85" "dze\xC5\x84 wykonawczych:\r\n"
            "\r\n"
            "12:00:00 (09:30:05) M z1_plus\r\n"
            "12:00:00 (09:30:05) M \xC5\x82\r\n");
  EXPECT_EQ(Zawartosc(folder), std::set<std::string>{"archiwum.txt"});
  EXPECT_TRUE(fs::is_empty(robocza / "inny"));
}

TEST_F(Archiwum, EmptyPanesKeepTheirCaptionsAndAnExistingFileIsReplaced) {
  // Much longer than the new text, so writing over it without truncating would leave a tail of x.
  Pisz(folder / "log.txt", std::string(5000, 'x'));
  EXPECT_EQ(ZapiszArchiwum(n, "log.txt").Kod, TKodZapisu::Zapisano);
  EXPECT_EQ(Czytaj(folder / "log.txt"),
            "Polecenia, komunikaty, alarmy:\r\n\r\n\r\n"
            "Rozkazy dla urządzeń wykonawczych:\r\n\r\n\r\n"
            "Meldunki od urządzeń wykonawczych:\r\n\r\n");
  EXPECT_EQ(Zawartosc(folder), std::set<std::string>{"log.txt"});
}

TEST_F(Archiwum, LineBreaksInsideARecordedTextLeaveTheFileAsCrLf) {
  Loguj(n, 'M', "a\nb\r\nc\rd");
  ZapiszArchiwum(n, "a.txt");
  std::string t = Czytaj(folder / "a.txt");
  // A lone LF, a CR LF pair and a lone CR each become one CR LF; the pair is not doubled.
  EXPECT_NE(t.find("M a\r\nb\r\nc\r\nd\r\n"), std::string::npos);
}

TEST_F(Archiwum, AnEmptyNameWritesNothingAndSaysNothing) {
  Loguj(n, 'I', "x");
  TWynikZapisu w = ZapiszArchiwum(n, "");
  // An empty name has a code of its own and stays silent, while the unusable names in the next
  // test bring up a message.
  EXPECT_EQ(w.Kod, TKodZapisu::PustaNazwa);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(dialogi.Komunikaty.empty());
}

TEST_F(Archiwum, ANameThatIsNotAPlainFileNameIsRefusedWithAMessage) {
  Pisz(robocza / "cel.txt", "nietknięty");
  // The backslash is refused although Linux allows it in a file name. The name with a zero byte
  // needs its explicit length, or the string would end at "a" and be a valid name.
  const std::string nazwy[] = {"../cel.txt", "sub/a.txt", "sub\\a.txt", "..", ".", "/tmp/x.txt",
                               "   ", std::string("a\0b", 3), "a\nb.txt"};
  for (const std::string& nazwa : nazwy) {
    SCOPED_TRACE(nazwa);
    // Emptied for each name, so that the count of one message belongs to this name alone.
    dialogi.Komunikaty.clear();
    TWynikZapisu w = ZapiszArchiwum(n, nazwa);
    EXPECT_EQ(w.Kod, TKodZapisu::ZlaNazwa);
    ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.Komunikaty[0].Tekst, w.Komunikat);
    EXPECT_NE(w.Komunikat.find("nie jest nazwą pliku"), std::string::npos);
    EXPECT_EQ(dialogi.Komunikaty[0].Flagi, MB::OK | MB::ICONERROR);
  }
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(Zawartosc(robocza), (std::set<std::string>{"cel.txt", "program"}));
  EXPECT_EQ(Czytaj(robocza / "cel.txt"), "nietknięty");
}

TEST_F(Archiwum, AFailedWriteIsReportedAndLeavesNothingBehind) {
  // A folder with a file in it can be neither overwritten by a file nor removed by a plain delete,
  // so the write fails whatever rights the test runs with.
  fs::create_directory(folder / "katalog");
  Pisz(folder / "katalog" / "w.txt", "w");
  TWynikZapisu w = ZapiszArchiwum(n, "katalog");
  EXPECT_EQ(w.Kod, TKodZapisu::BladZapisu);
  ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_NE(dialogi.Komunikaty[0].Tekst.find("Nie można zapisać archiwum do pliku " + w.Sciezka), std::string::npos);
  EXPECT_EQ(Zawartosc(folder), std::set<std::string>{"katalog"});
  EXPECT_EQ(Czytaj(folder / "katalog" / "w.txt"), "w");

  // The second way to fail: the program folder does not exist, and saving must not create it.
  n.FolderProgramu = (robocza / "nie_ma").string();
  dialogi.Komunikaty.clear();
  EXPECT_EQ(ZapiszArchiwum(n, "a.txt").Kod, TKodZapisu::BladZapisu);
  EXPECT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_FALSE(fs::exists(robocza / "nie_ma"));
}

TEST_F(Archiwum, ALinkOfThatNameIsReplacedNotWrittenThrough) {
  Pisz(robocza / "poza.txt", "poza");
  fs::create_symlink(robocza / "poza.txt", folder / "log.txt");
  EXPECT_EQ(ZapiszArchiwum(n, "log.txt").Kod, TKodZapisu::Zapisano);
  // Opening the name for writing would follow the link and change poza.txt; instead the link gives
  // way to a regular file.
  EXPECT_EQ(Czytaj(robocza / "poza.txt"), "poza");
  EXPECT_FALSE(fs::is_symlink(folder / "log.txt"));
}

TEST_F(Archiwum, BeforeTheStartUpChoosesANameTheEditHoldsLogTxt) {
  Loguj(n, 'I', "x");
  EXPECT_EQ(ZapiszArchiwum(n, n.edtLogZapis).Kod, TKodZapisu::Zapisano);
  EXPECT_EQ(Zawartosc(folder), std::set<std::string>{"log.txt"});
}

TEST_F(Archiwum, DefaultNameIsTheFirstFreeNumberOfToday) {
  EXPECT_EQ(WybierzNazweEksportu(n), "log_20260307_01.txt");
  Pisz(folder / "log_20260307_01.txt", "");
  Pisz(folder / "log_20260307_02.txt", "");
  Pisz(folder / "log_20260306_03.txt", "");  // another day's file does not count
  EXPECT_EQ(WybierzNazweEksportu(n), "log_20260307_03.txt");
  // Numbers 10 to 99 are taken by this, but 3 to 9 are written without the leading zero and do not
  // occupy 03 to 09.
  for (int i = 3; i <= 99; ++i) Pisz(folder / ("log_20260307_" + std::to_string(i) + ".txt"), "");
  EXPECT_EQ(WybierzNazweEksportu(n), "log_20260307_03.txt");  // "3" is not "03"
  // With 01 to 99 all taken the number grows to three digits; two is only the least width.
  for (int i = 3; i <= 9; ++i) Pisz(folder / ("log_20260307_0" + std::to_string(i) + ".txt"), "");
  EXPECT_EQ(WybierzNazweEksportu(n), "log_20260307_100.txt");
  // fs::exists follows links and would call this name free, so the choice has to look at the link
  // itself.
  fs::create_symlink(robocza / "nie_ma", folder / "log_20260307_100.txt");  // a dangling link is taken too
  EXPECT_EQ(WybierzNazweEksportu(n), "log_20260307_101.txt");
}

}  // namespace
