// Reading a layout into the editor's model and writing it back: the exact bytes, the renormalisations,
// the optional tokens' defaults, the reader's error and what survives it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "dialogi_testowe.h"
#include "editor/wczytywanie_edytora.h"
#include "editor/zapis_edytora.h"

using namespace edytor;

namespace {

// Covers grouping, number clean-up and defaults together in one exact text; the table of single
// lines further down isolates the defaults one by one.
TEST(ZapisEdytora, MalaStacjaDajeDokladneBajtyZUjednoliceniami) {
  // Hand-made: any order, LF and CR line ends, numbers with signs and zeros, "none" in capitals, short
  // lines with their defaults, a keyword in another case, a one-token line and an empty one.
  const std::string wejscie =
      "ekrany 2 1 +1 0 64 37 40 1 0 1 0\n"
      "czas 8:05\r"
      "Odc x y\n"
      "odc It1 NONE 0 5 1 5 4 5 5 5 1 0 7 100 060 1 3 2 1\n"
      "odc none T2 5 5 6 5 9 5 10 5 0 0 0\n"
      "zw Iz1 Z1 none X 10 5 11 5 12 5 12 6 -160 40\n"
      "ct c1 1 1 2 2 3 3\n"
      "sygn A 4 4 5 4 6 4 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 1\n"
      "sygn A 4 5 5 5 6 5 1 0 1 1 0 3 NONE 1 0 1 -2 0 0 0 0 0\n"
      "prz P1 km1 1 1 2 2\n"
      "przsz S1 none 1 1 2 2 9 T1\n"
      "wariant A B Z1\n"
      "blin B1/1 B2 A K 1 1 0 1\n"
      "pbl P none 1 2 3 0 none none none none none\n"
      "obj 0 3 4 Peron_1[c=y]\n"
      "obj 7 3 5\n"
      "x\n"
      "\n";
  TEdytor e;
  WczytajTekstPulpitu(e, wejscie);
  // Lines come out grouped by kind, with czas and ekrany first and unrecognised entries last in
  // reading order. "Odc x y" is among those because keywords are case-sensitive, and the one-token
  // "x" is dropped. The signal with 1 in [23] moves behind the ordinary one. Values are normalised
  // too: +1 becomes 1, 060 becomes 60 and 9 tracks become 4. An obj without a text keeps a
  // trailing blank.
  EXPECT_EQ(TekstPulpitu(e),
            "czas 08:05:00\r\n"
            "ekrany 2 1 1 0 64 37 40 1 0 1 0\r\n"
            "odc It1 none 0 5 1 5 4 5 5 5 1 0 7 100 60 1 3 2 1\r\n"
            "odc none T2 5 5 6 5 9 5 10 5 0 0 0 160 160 0 0 0 0\r\n"
            "zw Iz1 Z1 none X 10 5 11 5 12 5 12 6 -160 40 0 0 0 0\r\n"
            "ct c1 1 1 2 2 3 3\r\n"
            "sygn A 4 5 5 5 6 5 1 0 1 1 0 3 none 1 0 1 -2 0 0 0 0 0 0 none 0\r\n"
            "sygn A 4 4 5 4 6 4 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 1\r\n"
            "prz P1 km1 1 1 2 2 1 1 1\r\n"
            "przsz S1 none 1 1 2 2 4 T1 none none none none none none none 0 none none none none none none "
            "none none none\r\n"
            "blin B1/1 B2 A K 1 1 0 1 0 0\r\n"
            "pbl P none 1 2 3 0 none none none none none\r\n"
            "obj 0 3 4 Peron_1[c=y]\r\n"
            "obj 7 3 5 \r\n"
            "Odc x y\r\n"
            "wariant A B Z1\r\n");
  // The view starts on the default screen; the text's tags are read for the drawing.
  EXPECT_EQ(e.BiezacyObraz, (TPunkt{1, 0}));
  // The start is the default screen times the screen size: 1 * 64 columns and 0 * 37 rows.
  EXPECT_EQ(e.PoczatekObrazu, (TPunkt{64, 0}));
  // The tag and the underscore are resolved only in the drawing fields; the saved line above still
  // holds Peron_1[c=y] unchanged.
  EXPECT_EQ(e.Obiekty[0].TekstWyswietlany, "Peron 1");
  EXPECT_EQ(e.Obiekty[0].Kolor, 0x00FFFF);
}

// One row: the lines read in and a single line of what is written back, so a default can be
// checked without spelling out the whole file.
struct TPrzypadekLinii {
  const char* Opis;
  std::vector<std::string> Wejscie;
  size_t Indeks;  // of the written line compared (0 "czas", 1 "ekrany", 2 the first element)
  std::string Oczekiwana;
};

class LiniaPoZapisie : public ::testing::TestWithParam<TPrzypadekLinii> {};

TEST_P(LiniaPoZapisie, JakOczekiwano) {
  const auto& p = GetParam();
  const TEdytor e = ModelZLinii(p.Wejscie);
  const std::vector<std::string> linie = LiniePulpitu(e);
  // Has to be an ASSERT: if the element was not written, going on would index past the end of the
  // vector.
  ASSERT_GT(linie.size(), p.Indeks);
  EXPECT_EQ(linie[p.Indeks], p.Oczekiwana) << p.Opis;
}

// Optional tokens are decided by the token count before their content. The 15-token odc has [14]
// but not [15], so both speeds fall back to 160 and the "x" raises no error; likewise the cell
// size "x" in a 10-token ekrany is passed over for 16. In the 18-token odc the axis flag copies
// the overview flag in [16], giving a final 1. The open quote must be closed on writing, or the
// default 0 added after it would be read as part of the name. The graphic code wraps at 256: 300 -
// 256 = 44.
INSTANTIATE_TEST_SUITE_P(
    Edytor, LiniaPoZapisie,
    ::testing::Values(
        TPrzypadekLinii{"odc of 15 tokens: both speeds 160, [14] not looked at",
                        {"odc a b 0 0 1 0 2 0 3 0 0 0 0 x"}, 2, "odc a b 0 0 1 0 2 0 3 0 0 0 0 160 160 0 0 0 0"},
        TPrzypadekLinii{"odc of 18 tokens: overview and its id, the axis number follows the overview",
                        {"odc a b 0 0 1 0 2 0 3 0 0 0 0 5 6 1 9"}, 2, "odc a b 0 0 1 0 2 0 3 0 0 0 0 5 6 1 9 0 1"},
        TPrzypadekLinii{"odc skew token other than 2 or 3 gives none",
                        {"odc a b 0 0 1 0 2 0 3 0 0 0 0 5 6 0 0 x 0"}, 2,
                        "odc a b 0 0 1 0 2 0 3 0 0 0 0 5 6 0 0 0 0"},
        TPrzypadekLinii{"zw of 19 tokens keeps skew and shift",
                        {"zw none Z none none 0 0 1 0 2 0 2 1 160 40 1 3 8 -24"}, 2,
                        "zw none Z none none 0 0 1 0 2 0 2 1 160 40 1 3 8 -24"},
        TPrzypadekLinii{"a quoted name with a blank stays one token",
                        {"zw none \"Z 1\" none none 0 0 1 0 2 0 2 1 160 40"}, 2,
                        "zw none \"Z 1\" none none 0 0 1 0 2 0 2 1 160 40 0 0 0 0"},
        TPrzypadekLinii{"NONE in [14] is empty, in [25] it stays a name",
                        {"sygn S 0 0 1 0 2 0 1 0 0 0 0 2 NONE 0 0 0 0 0 0 0 0 0 0 NONE"}, 2,
                        "sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0 0 NONE 0"},
        TPrzypadekLinii{"a quote left open by the last token is closed, so the line reads back alike",
                        {"sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0 0 \"a b"}, 2,
                        "sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0 0 \"a b\" 0"},
        TPrzypadekLinii{"przsz with 0 tracks gives 1", {"przsz S none 0 0 1 1 0"}, 2,
                        "przsz S none 0 0 1 1 1 none none none none none none none none 0 none none none none "
                        "none none none none none"},
        TPrzypadekLinii{"pbl: none stays the end point, NONE stays the entry signal",
                        {"pbl P none 1 2 3 0 none NONE none none none"}, 2,
                        "pbl P none 1 2 3 0 none NONE none none none"},
        TPrzypadekLinii{"blin: none stays the first signal", {"blin B none none S 1 1 2 0"}, 2,
                        "blin B none none S 1 1 2 0 0 0"},
        TPrzypadekLinii{"ekrany of 5 tokens: 80 x 34, options kept, case option cleared",
                        {"ekrany 1 2 0 1 1"}, 1, "ekrany 1 2 0 1 80 34 16 1 1 0 0"},
        TPrzypadekLinii{"ekrany of 10 tokens keeps the cell size and symbols, clears the case option",
                        {"ekrany 1 1 0 0 50 30 x 0 0"}, 1, "ekrany 1 1 0 0 50 30 16 1 1 0 0"},
        TPrzypadekLinii{"ekrany of 11 tokens sets the cell size as read and the symbols",
                        {"ekrany 1 1 0 0 50 30 40 0 0 1"}, 1, "ekrany 1 1 0 0 50 30 40 0 0 1 0"},
        TPrzypadekLinii{"ekrany of 12 tokens sets the case option", {"ekrany 1 1 0 0 50 30 24 0 0 1 1"}, 1,
                        "ekrany 1 1 0 0 50 30 24 0 0 1 1"},
        TPrzypadekLinii{"a czas that is not a time is midnight", {"czas rano"}, 0, "czas 00:00:00"},
        TPrzypadekLinii{"a graphic code is a byte", {"obj 300 1 1 none"}, 2, "obj 44 1 1 none"}));

TEST(WczytajTekstPulpitu, BladLiniiZostawiaWczesniejszeLinie) {
  TEdytor e;
  // Seeded so that the last check can show that reading discards the previous model's entries
  // instead of adding to them.
  e.Ustawienia.InneWpisy = {"stary wpis"};
  try {
    WczytajTekstPulpitu(e,
                        "odc a none 0 0 1 0 2 0 3 0 0 0 0\n"
                        "wariant A B C\n"
                        "sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0\n"
                        "odc b none 0 0 1 0 2 0 3 0 0 0\n"
                        "odc c none 0 0 1 0 2 0 3 0 0 0 0\n");
    FAIL() << "a line of 13 tokens must stop the reading";
  } catch (const EBladPulpitu& blad) {
    // Lines are counted from 1 and fields from 0: the fourth line has 13 tokens, [0] to [12], so
    // [13] is the first one lacking.
    EXPECT_STREQ(blad.what(), "Linia 4 (odc): brak pola [13], wymagane jest 14 pól");
  }
  // The faulty line leaves no half-filled section, and the good line after it is not read, so only
  // "a" remains.
  ASSERT_EQ(e.Odcinki.size(), 1u);
  EXPECT_EQ(e.Odcinki[0].NazwaIT, "a");
  EXPECT_EQ(e.Sygnaly.size(), 1u);
  EXPECT_EQ(e.Ustawienia.InneWpisy, std::vector<std::string>{"wariant A B C"});
}

TEST(WczytajTekstPulpitu, BlednaLiczbaNazywaPole) {
  TEdytor e;
  // The inner catch checks the text and the outer macro checks that an exception came at all;
  // without the macro, a reading that succeeds would pass unnoticed.
  EXPECT_THROW(
      {
        try {
          WczytajTekstPulpitu(e, "zw none Z none none 0 0 1 0 2 0 2 1 szybko 40\n");
        } catch (const EBladPulpitu& blad) {
          EXPECT_STREQ(blad.what(), "Linia 1 (zw): \"szybko\" w polu [13] nie jest liczbą całkowitą");
          // Needed for the outer EXPECT_THROW, which would otherwise see no exception.
          throw;
        }
      },
      EBladPulpitu);
  EXPECT_TRUE(e.ZwrotniceWk.empty());
}

// A hostile file's long token is quoted by its first 200 bytes, not cut inside a UTF-8 letter.
TEST(WczytajTekstPulpitu, DlugaBlednaLiczbaCytowanaKrotko) {
  // The two-byte letter occupies bytes 200 and 201, so a plain cut at 200 would keep half of it.
  // The quote therefore stops after the 199 nines.
  const std::string token = std::string(199, '9') + "\xC5\x82" + std::string(1 << 20, 'x');
  TEdytor e;
  try {
    WczytajTekstPulpitu(e, "ct c 0 0 " + token + " 1 2 2\n");
    ADD_FAILURE() << "no error";
  } catch (const EBladPulpitu& blad) {
    EXPECT_EQ(std::string(blad.what()),
              "Linia 1 (ct): \"" + std::string(199, '9') + "...\" w polu [4] nie jest liczbą całkowitą");
  }
}

TEST(WczytajPlikPulpitu, BrakPlikuOproznaModel) {
  TEdytor e = ModelZLinii({"odc a none 0 0 1 0 2 0 3 0 0 0 0"});
  EXPECT_THROW(WczytajPlikPulpitu(e, "/nie/ma/takiego/pliku.kvx"), EBladPulpitu);
  // The old layout must be gone even when the file cannot be opened, so that it is not taken for
  // the content of the file just asked for.
  EXPECT_TRUE(e.Odcinki.empty());
}

// A named pipe or a folder chosen in the open dialog or named on the command line is refused at once
// with a clear error: a pipe without a writer would have held the editor in the open for ever.
TEST(WczytajPlikPulpitu, PotokINazwaFolderuToBladBezCzekania) {
  FolderTestowy f;
  ASSERT_EQ(::mkfifo((f / "potok.kvx").c_str(), 0600), 0);
  std::filesystem::create_directory(f / "folder.kvx");
  for (const std::string& nazwa : {f / "potok.kvx", f / "folder.kvx"}) {
    TEdytor e = ModelZLinii({"odc a none 0 0 1 0 2 0 3 0 0 0 0"});
    // The reading runs on its own thread so the test can stop waiting for it. The async policy is
    // required: a deferred call would not start until get() and the wait would never report ready.
    // A reading without an error returns an empty string, which fails the comparison below.
    auto czytanie = std::async(std::launch::async, [&] {
      try {
        WczytajPlikPulpitu(e, nazwa);
      } catch (const EBladPulpitu& b) {
        return std::string(b.what());
      }
      return std::string();
    });
    if (czytanie.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // A writer that comes and goes lets a reader stuck in the open go on, so the test ends.
      ::close(::open(nazwa.c_str(), O_WRONLY | O_NONBLOCK));
      // Does not leave the test, so the result is still collected and the thread finished before e
      // goes away.
      ADD_FAILURE() << nazwa << ": the reading waited for a writer";
    }
    // get() waits for the thread to end, so it must come before e is looked at: the thread changes
    // e through a reference.
    EXPECT_EQ(czytanie.get(), "Nie można otworzyć pliku " + nazwa + ": to nie jest zwykły plik");
    EXPECT_TRUE(e.Odcinki.empty());
  }
}

TEST(WczytajTekstPulpitu, ZnacznikKolejnosciBajtowNieJestCzesciaSlowa) {
  // If the three mark bytes stayed on the keyword, the line would not match "odc" and would be
  // kept as an extra entry, hence the check of both lists.
  const TEdytor e = ModelZLinii({"\xEF\xBB\xBFodc a none 0 0 1 0 2 0 3 0 0 0 0"});
  EXPECT_EQ(e.Odcinki.size(), 1u);
  EXPECT_TRUE(e.Ustawienia.InneWpisy.empty());
}

TEST(ZapisEdytora, PustyModelToDwieLinie) {
  TEdytor e;
  EXPECT_EQ(TekstPulpitu(e), "czas 00:00:00\r\nekrany 1 1 0 0 80 34 16 1 1 0 0\r\n");
  // Empty entries are skipped on writing, wherever they stand, so they leave no blank lines in the
  // file.
  e.Ustawienia.InneWpisy = {"", "wariant A B C", ""};
  EXPECT_EQ(TekstPulpitu(e), "czas 00:00:00\r\nekrany 1 1 0 0 80 34 16 1 1 0 0\r\nwariant A B C\r\n");
}

TEST(ZapisEdytora, BajtySpozaUTF8PrzechodzaBezZmian) {
  // Code page 1250 letters in a name and in an extra entry of an old file.
  const std::string wejscie =
      "zw none Z\xb9\xe6 none none 0 0 1 0 2 0 2 1 160 40 0 0 0 0\r\n"
      "defOB Z\xb9\xe6/Z\xb3+ \xa3\xf3\xbf,Tm1\r\n";
  TEdytor e;
  WczytajTekstPulpitu(e, wejscie);
  // The input already has full-length lines and CR LF ends, so the two header lines are the only
  // difference allowed; any recoding of the bytes would show.
  EXPECT_EQ(TekstPulpitu(e), "czas 00:00:00\r\nekrany 1 1 0 0 80 34 16 1 1 0 0\r\n" + wejscie);
}

// Whatever the bytes, reading gives the reader's error or a model, and what is written from that model
// reads back to the same bytes.
TEST(WczytajTekstPulpitu, DowolneBajtyNieWywracajaIPonownyZapisJestTakiSam) {
  std::string binarne;
  // 7919 is odd, so each run of 256 steps hits every byte value once, starting 0, 239, 222. The
  // 4096 bytes thus hold each value 16 times, line ends and zero bytes included, and are the same
  // on every run.
  for (int i = 0; i < 4096; ++i) binarne += static_cast<char>((i * 7919) & 0xFF);
  // The megabyte of sevens is token [14] of 15, which is not read as a number, so this line tests
  // length and not overflow.
  std::string dlugaLinia = "odc a none 0 0 1 0 2 0 3 0 0 0 0 " + std::string(1 << 20, '7');
  std::string duzy;
  // Repeated as often as fits within MaksymalnyRozmiarPliku. Each copy mixes an unclosed quote,
  // bytes that are not UTF-8, and both LF and CR line ends.
  const std::string wzor = "obj 0 1 2 \"tekst_\xff" + std::string(1 << 16, '_') + "\nwariant A " +
                           std::string(1 << 16, '\xfe') + "\nct c 1 1 2 2 3 3\r";
  while (duzy.size() + wzor.size() <= MaksymalnyRozmiarPliku) duzy += wzor;
  const std::vector<std::string> wejscia = {"", binarne, dlugaLinia, "\xc3\x28 \xa0\xa1\n\xf0\x28\x8c\x28 x", duzy};
  for (const std::string& w : wejscia) {
    TEdytor e;
    try {
      // An error is an accepted outcome here. The lines read before it stay in the model, and that
      // partial model must also survive the round trip.
      WczytajTekstPulpitu(e, w);
    } catch (const EBladPulpitu&) {
    }
    const std::string raz = TekstPulpitu(e);
    TEdytor e2;
    // The input may be refused, but text the editor wrote itself may not.
    ASSERT_NO_THROW(WczytajTekstPulpitu(e2, raz));
    // The first written text is compared with the second, not with the input, which may be
    // normalised. EXPECT_TRUE is used because EXPECT_EQ would print both texts on failure, and
    // they can be very large.
    EXPECT_TRUE(TekstPulpitu(e2) == raz) << "input of " << w.size() << " bytes";
  }
}

}  // namespace
