// The "Plik" menu and the close question, driven through a fake of the dialogs: the questions with
// their captions, the names files are saved under, what a failed or refused save leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/sha256.h"
#include "dialogi_testowe.h"
#include "editor/menu_plik.h"
#include "editor/zapis_edytora.h"

using namespace edytor;

namespace {

// A complete section line on circuit It1. Read once it gives exactly one element, which is what
// the counts of 1 on e.Odcinki in the load tests rest on.
const std::string kOdc = "odc It1 1 0 0 1 0 2 0 3 0 0 0 0 160 160 0 0 0 0";
const std::string kPytanie = "Ewentualne niezapisane zmiany zostaną utracone. Kontynuować?";

// Runs each model through all three commands with Cancel as the answer. A command that asks must
// then return false and leave the model's text as it was; a model with nothing to lose must bring
// no question.
TEST(MenuPlik, PytanieOUtracieTylkoGdyJestCoStracic) {
  struct TPrzypadek {
    const char* Opis;
    std::vector<std::string> Linie;
    std::vector<std::string> DopisaneWpisy;  // typed into the extra entries after reading
    bool Pyta;
  };
  // The second and fourth cases read the same line and differ only in the entry typed afterwards,
  // so the question depends on a change since reading and not on whether extra entries exist.
  const TPrzypadek przypadki[] = {
      {"empty model", {}, {}, false},
      {"only extra entries, as read", {"wariant A B C"}, {}, false},
      {"an element", {kOdc}, {}, true},
      {"only the extra entries changed", {"wariant A B C"}, {"zakaz A B C"}, true},
  };
  for (const auto& p : przypadki) {
    for (const char* tytul : {"Wczytaj", "Nowy", "Zakończ"}) {
      TEdytor e = ModelZLinii(p.Linie);
      // Pushed after ModelZLinii has read the lines. The same entry given in Linie would count as
      // read and bring no question.
      for (const auto& w : p.DopisaneWpisy) e.Ustawienia.InneWpisy.push_back(w);
      DialogiEdytoraTestowe d;
      d.Odpowiedz = MB::IDCANCEL;
      const std::string przed = TekstPulpitu(e);
      bool dalej = false;
      // The titles are C strings, so each is wrapped in std::string to compare the letters; a bare
      // == would compare pointers.
      if (std::string(tytul) == "Wczytaj") dalej = Wczytaj1Click(e, d);
      if (std::string(tytul) == "Nowy") dalej = Nowy1Click(e, d);
      if (std::string(tytul) == "Zakończ") dalej = FormCloseQuery(e, d);
      if (p.Pyta) {
        ASSERT_EQ(d.Pytania.size(), 1u) << p.Opis << " / " << tytul;
        EXPECT_EQ(d.Pytania[0].Tytul, tytul);
        EXPECT_EQ(d.Pytania[0].Tekst, kPytanie);
        EXPECT_EQ(d.Pytania[0].Flagi, MB::OKCANCEL | MB::ICONQUESTION);
        EXPECT_FALSE(dalej);
        EXPECT_EQ(TekstPulpitu(e), przed) << "Cancel changes nothing";
        // The open dialog notes its filter when shown, so an empty list means Cancel stopped the
        // command before a file could be chosen.
        EXPECT_TRUE(d.FiltryOtwarcia.empty());
      } else {
        EXPECT_TRUE(d.Pytania.empty()) << p.Opis << " / " << tytul;
      }
    }
  }
}

TEST(MenuPlik, WczytajBezPytaniaIZNazwaZapisu) {
  FolderTestowy f;
  ZapiszPlik(f / "a.kvx", kOdc + "\r\n");
  TEdytor e;
  DialogiEdytoraTestowe d;
  d.PlikDoOtwarcia = f / "a.kvx";
  EXPECT_TRUE(Wczytaj1Click(e, d));
  // Label and pattern pairs split by "|": *.kvx, *.stc, then every file. Comparing with a
  // one-element vector also shows that the dialog opened exactly once.
  EXPECT_EQ(d.FiltryOtwarcia, std::vector<std::string>{"Plik *.kvx|*.kvx|Plik *.stc|*.stc|*.*|*.*"});
  EXPECT_EQ(e.Odcinki.size(), 1u);
  EXPECT_EQ(e.NazwaZapisu, f / "a.kvx");
}

TEST(MenuPlik, WczytajBlednegoPlikuZostawiaPoczatekIBezNazwyZapisu) {
  FolderTestowy f;
  ZapiszPlik(f / "zly.kvx", kOdc + "\r\nzw none Z none none 0 0 1 0 2 0 2 1 x 40\r\n" + kOdc + "\r\n");
  TEdytor e;
  // An old name is set so that clearing it can be seen. With no name left, the next "Zapisz" asks
  // where to write and cannot put the partly read model over stary.kvx.
  e.NazwaZapisu = f / "stary.kvx";
  DialogiEdytoraTestowe d;
  d.PlikDoOtwarcia = f / "zly.kvx";
  Wczytaj1Click(e, d);
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tekst, "Linia 2 (zw): \"x\" w polu [13] nie jest liczbą całkowitą");
  EXPECT_EQ(d.Pytania[0].Flagi, MB::OK | MB::ICONERROR);
  EXPECT_EQ(e.Odcinki.size(), 1u);
  EXPECT_EQ(e.NazwaZapisu, "");
}

TEST(MenuPlik, NowyOproznaModelINazwe) {
  // The first six values of "ekrany" all differ from the 1 1 0 0 80 34 expected afterwards, so
  // each of them shows that it was reset. The section and the extra entry must vanish from the
  // text too.
  TEdytor e = ModelZLinii({kOdc, "ekrany 3 2 1 1 60 30 24 0 0 1 1", "czas 12:00:00", "wariant A B C"});
  e.NazwaZapisu = "x.kvx";
  DialogiEdytoraTestowe d;
  EXPECT_TRUE(Nowy1Click(e, d));
  // The cell size and the symbol and case options stay as they were.
  EXPECT_EQ(TekstPulpitu(e), "czas 00:00:00\r\nekrany 1 1 0 0 80 34 24 0 0 1 1\r\n");
  EXPECT_EQ(e.NazwaZapisu, "");
  // The outer parentheses are needed: the preprocessor would take the comma inside the braces as a
  // separator between macro arguments.
  EXPECT_EQ(e.PoczatekObrazu, (TPunkt{0, 0}));
}

TEST(MenuPlik, ZapiszJakoDopisujeRozszerzenieWedlugFiltra) {
  struct TPrzypadek {
    std::string Nazwa;
    int32_t Filtr;
    std::string Zapisany;
  };
  // Filters count from 1. Under *.kvx a name without an extension gains one ("plan" to
  // "plan.kvx"), while a name that has one keeps it, whatever its case or ending; under *.* the
  // name stays as typed.
  const TPrzypadek przypadki[] = {{"plan", 1, "plan.kvx"}, {"PLAN.KVX", 1, "PLAN.KVX"}, {"plan", 2, "plan"},
                                  {"a.kvx.bak", 1, "a.kvx.bak"}};
  for (const auto& p : przypadki) {
    // A new folder for each case keeps files of earlier cases from bringing up the overwrite
    // question, which the last check rules out.
    FolderTestowy f;
    TEdytor e = ModelZLinii({kOdc});
    DialogiEdytoraTestowe d;
    d.PlikDoZapisu = f / p.Nazwa;
    d.FiltrZapisu = p.Filtr;
    Zapiszjako1Click(e, d);
    EXPECT_EQ(d.FiltryZapisu, std::vector<std::string>{"Plik *.kvx|*.kvx|*.*|*.*"});
    EXPECT_EQ(CzytajPlik(f / p.Zapisany), TekstPulpitu(e)) << p.Nazwa;
    EXPECT_EQ(e.NazwaZapisu, f / p.Zapisany);
    EXPECT_TRUE(d.Pytania.empty());
  }
}

TEST(MenuPlik, ZapiszJakoPytaPrzedNadpisaniemIOdmowaPrzywracaNazwe) {
  FolderTestowy f;
  ZapiszPlik(f / "b.kvx", "stary");
  TEdytor e = ModelZLinii({kOdc});
  e.NazwaZapisu = f / "a.kvx";
  DialogiEdytoraTestowe d;
  // Typed without an extension while only b.kvx exists. The overwrite question therefore appears
  // only if the extension is added before the check for an existing file.
  d.PlikDoZapisu = f / "b";
  d.Odpowiedz = MB::IDCANCEL;
  Zapiszjako1Click(e, d);
  EXPECT_EQ(d.PoczatkoweNazwyZapisu, std::vector<std::string>{f / "a.kvx"});
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tytul, "Zapisz jako");
  EXPECT_EQ(d.Pytania[0].Tekst, "Plik istnieje, nadpisać?");
  EXPECT_EQ(d.Pytania[0].Flagi, MB::OKCANCEL | MB::ICONQUESTION);
  EXPECT_EQ(CzytajPlik(f / "b.kvx"), "stary");
  EXPECT_EQ(e.NazwaZapisu, f / "a.kvx");

  d.Odpowiedz = MB::IDOK;
  Zapiszjako1Click(e, d);
  EXPECT_EQ(CzytajPlik(f / "b.kvx"), TekstPulpitu(e));
  EXPECT_EQ(e.NazwaZapisu, f / "b.kvx");
}

TEST(MenuPlik, ZapiszBezNazwyPytaONazweIONadpisanie) {
  FolderTestowy f;
  // The existing file has no extension, because "Zapisz" takes the typed name as it is, where
  // "Zapisz jako" would add .kvx.
  ZapiszPlik(f / "plan", "stary");
  TEdytor e = ModelZLinii({kOdc});
  DialogiEdytoraTestowe d;
  Zapisz1Click(e, d);  // the dialog cancelled: nothing written, no name
  EXPECT_EQ(d.FiltryZapisu.size(), 1u);
  EXPECT_EQ(e.NazwaZapisu, "");

  d.PlikDoZapisu = f / "plan";
  d.Odpowiedz = MB::IDCANCEL;
  Zapisz1Click(e, d);
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tytul, "Zapisz");
  EXPECT_EQ(d.Pytania[0].Tekst, "Plik istnieje, nadpisać?");
  EXPECT_EQ(CzytajPlik(f / "plan"), "stary");
  EXPECT_EQ(e.NazwaZapisu, "");

  d.Odpowiedz = MB::IDOK;
  Zapisz1Click(e, d);  // saved as typed, without an extension
  EXPECT_EQ(CzytajPlik(f / "plan"), TekstPulpitu(e));
  EXPECT_EQ(e.NazwaZapisu, f / "plan");

  // With a save name it writes there without any dialog.
  e.Odcinki[0].NazwaToru = "2";
  // The fake keeps adding to its lists, so the earlier questions are dropped to let the emptiness
  // check speak for this save alone.
  d.Pytania.clear();
  Zapisz1Click(e, d);
  // Three dialogs come from the cancelled, the refused and the accepted save above; a fourth would
  // mean that a named save still asked for a name.
  EXPECT_EQ(d.FiltryZapisu.size(), 3u);
  EXPECT_TRUE(d.Pytania.empty());
  EXPECT_EQ(CzytajPlik(f / "plan"), TekstPulpitu(e));
}

TEST(MenuPlik, OstrzezeniaAnulujZostawiaPlikKontynuujZapisuje) {
  FolderTestowy f;
  ZapiszPlik(f / "a.kvx", "stary");
  // Two sensors with the same name "c" give one warning for the pair, not one for each.
  TEdytor e = ModelZLinii({"ct c 0 0 1 1 2 2", "ct c 0 0 1 1 2 2"});
  e.NazwaZapisu = f / "a.kvx";
  DialogiEdytoraTestowe d;
  d.KontynuujMimoOstrzezen = false;
  Zapisz1Click(e, d);
  EXPECT_EQ(d.PokazaneOstrzezenia, std::vector<std::vector<std::string>>{{"Powtórzenie nazwy czujnika: c"}});
  EXPECT_TRUE(e.AnulujZapis);
  EXPECT_EQ(CzytajPlik(f / "a.kvx"), "stary");
  // AnulujZapis is still true from the refused save and is not reset here, so this also checks
  // that an old refusal does not block the next save.
  d.KontynuujMimoOstrzezen = true;
  Zapisz1Click(e, d);
  EXPECT_EQ(CzytajPlik(f / "a.kvx"), TekstPulpitu(e));
}

TEST(MenuPlik, NieudanyZapisZostawiaStaryPlikINazwe) {
  FolderTestowy f;
  ZapiszPlik(f / "a.kvx", "stary");
  TEdytor e = ModelZLinii({kOdc, "wariant A B C"});
  e.NazwaZapisu = f / "a.kvx";
  const std::string model = TekstPulpitu(e);
  DialogiEdytoraTestowe d;
  // The file-size limit makes the write fail halfway, as a full disk would (it holds for root too).
  const auto staryUchwyt = std::signal(SIGXFSZ, SIG_IGN);
  // The old limits are kept for putting back. Only the soft limit is lowered, because an ordinary
  // process may not raise its hard limit again.
  rlimit stary{};
  getrlimit(RLIMIT_FSIZE, &stary);
  rlimit maly = stary;
  // 16 bytes is less than the section line alone needs, so neither save can finish.
  maly.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &maly);
  d.PlikDoZapisu = f / "b.kvx";
  Zapiszjako1Click(e, d);
  // Runs after the failed "Zapisz jako" to b.kvx, whose name must have been dropped again: this
  // save has to aim at a.kvx without a dialog.
  Zapisz1Click(e, d);
  // Put back before the first check, since an ASSERT that returns early would leave the limit on
  // for later tests, and test output sent to a file would run into it.
  setrlimit(RLIMIT_FSIZE, &stary);
  // Follows the limit's return, because with the default handling a write past the limit would end
  // the process.
  std::signal(SIGXFSZ, staryUchwyt);

  ASSERT_EQ(d.Pytania.size(), 2u);
  for (const auto& p : d.Pytania) {
    EXPECT_EQ(p.Flagi, MB::OK | MB::ICONERROR);
    EXPECT_NE(p.Tekst.find("Nie można zapisać pliku "), std::string::npos) << p.Tekst;
  }
  EXPECT_EQ(CzytajPlik(f / "a.kvx"), "stary");
  EXPECT_FALSE(std::filesystem::exists(f / "b.kvx"));
  EXPECT_EQ(e.NazwaZapisu, f / "a.kvx");
  EXPECT_EQ(TekstPulpitu(e), model);
  // No half-written temporary file is left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f / ""), std::filesystem::directory_iterator()), 1);
}

// A save through a symbolic link writes the file the link names and keeps the link.
TEST(MenuPlik, ZapisPrzezDowiazanieZmieniaPlikDowiazany) {
  FolderTestowy f;
  std::filesystem::create_directory(f / "stacje");
  ZapiszPlik(f / "stacje/prawdziwy.kvx", "stary");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory, so the save has to find the real file from there.
  std::filesystem::create_symlink("stacje/prawdziwy.kvx", f / "dowiazanie.kvx");
  TEdytor e = ModelZLinii({kOdc});
  e.NazwaZapisu = f / "dowiazanie.kvx";
  DialogiEdytoraTestowe d;
  Zapisz1Click(e, d);
  EXPECT_TRUE(d.Pytania.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(f / "dowiazanie.kvx"));
  EXPECT_EQ(CzytajPlik(f / "stacje/prawdziwy.kvx"), TekstPulpitu(e));
  // Counted in the folder of the real file, where a leftover temporary file would make it two
  // entries.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f / "stacje"), std::filesystem::directory_iterator()), 1);
}

// A write-protected file is not replaced: the save fails as a plain write would, the file, the model and
// the save name stay. Root may write any file, so the save runs as an ordinary user there.
TEST(MenuPlik, PlikTylkoDoOdczytuNieJestZastepowany) {
  FolderTestowy f;
  ZapiszPlik(f / "chroniony.kvx", "stary");
  std::filesystem::permissions(f / "chroniony.kvx", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
  // The folder is opened to everyone so that the user the child switches to can create files in
  // it. The refusal must then come from the file's own mode and not from the folder's.
  std::filesystem::permissions(f / "", std::filesystem::perms::all);
  TEdytor e = ModelZLinii({kOdc});
  e.NazwaZapisu = f / "chroniony.kvx";
  // Gives back a bool and uses no EXPECT, because a failure noted inside a forked child would
  // never reach the parent's test result; only the exit code does.
  auto zapisz = [&] {
    DialogiEdytoraTestowe d;
    Zapisz1Click(e, d);
    return d.Pytania.size() == 1 && d.Pytania[0].Flagi == (MB::OK | MB::ICONERROR) &&
           d.Pytania[0].Tekst == "Nie można zapisać pliku " + (f / "chroniony.kvx") + ": " + std::strerror(EACCES) &&
           e.NazwaZapisu == f / "chroniony.kvx";
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(zapisz());
  } else {
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    // The child leaves through _exit, so it runs neither the destructors of this test's objects
    // nor gtest's own end of run, both of which belong to the parent.
    if (dziecko == 0) {
      // The group is changed first, since a process that has given up root may no longer change
      // it. The chain of && lets the save run only when both changes worked.
      const bool dobrze = ::setgid(65534) == 0 && ::setuid(65534) == 0 && zapisz();
      ::_exit(dobrze ? 0 : 1);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << stan;
  }
  EXPECT_EQ(CzytajPlik(f / "chroniony.kvx"), "stary");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f / ""), std::filesystem::directory_iterator()), 1);
}

TEST(MenuPlik, ZapisDoKataloguSieNiePowodzi) {
  FolderTestowy f;
  std::filesystem::create_directory(f / "kat.kvx");
  TEdytor e = ModelZLinii({kOdc});
  DialogiEdytoraTestowe d;
  d.PlikDoZapisu = f / "kat.kvx";
  // Agrees to an overwrite question if one comes, so the last message is the failure itself.
  d.Odpowiedz = MB::IDOK;
  Zapiszjako1Click(e, d);
  ASSERT_FALSE(d.Pytania.empty());
  EXPECT_EQ(d.Pytania.back().Flagi, MB::OK | MB::ICONERROR);
  EXPECT_TRUE(std::filesystem::is_directory(f / "kat.kvx"));
  EXPECT_EQ(e.NazwaZapisu, "");
}

TEST(MenuPlik, SkrotDoSchowkaBezOknaOstrzezen) {
  // The same pair of sensors that makes "Zapisz" show a warning; taking the digest must not show
  // it.
  TEdytor e = ModelZLinii({"ct c 0 0 1 1 2 2", "ct c 0 0 1 1 2 2"});
  DialogiEdytoraTestowe d;
  mmiSHA256Click(e, d);
  const std::string skrot = LiczSHA256(TekstPulpitu(e));
  EXPECT_EQ(d.Schowek, skrot);
  EXPECT_TRUE(d.PokazaneOstrzezenia.empty());
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tytul, "Skrót pulpitu");
  // The 64 hex digits are shown as two lines of 32, while the clipboard gets them unbroken.
  EXPECT_EQ(d.Pytania[0].Tekst, "Skopiowano do schowka:\r\n" + skrot.substr(0, 32) + "\r\n" + skrot.substr(32));
  EXPECT_EQ(d.Pytania[0].Flagi, MB::OK | MB::ICONINFORMATION);
}

TEST(MenuPlik, PlikStartowy) {
  FolderTestowy f;
  ZapiszPlik(f / "s.kvx", kOdc + "\r\n");
  TEdytor e;
  DialogiEdytoraTestowe d;
  WczytajPlikStartowy(e, d);  // none named: nothing happens
  EXPECT_TRUE(e.Odcinki.empty());
  // Set on the same model after a call that did nothing, so the section and the save name can only
  // come from the second call.
  e.PlikStartowy = f / "s.kvx";
  WczytajPlikStartowy(e, d);
  EXPECT_EQ(e.Odcinki.size(), 1u);
  EXPECT_EQ(e.NazwaZapisu, f / "s.kvx");
  EXPECT_TRUE(d.Pytania.empty());
}

}  // namespace
