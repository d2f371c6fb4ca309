// The command language's frame: the split of a text, the link rule, the "P" line and the messages of
// every result code.
#include "console/polecenia.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/nastawnia.h"
#include "tests/console/rdzen_konsoli.h"
#include "tests/console/uslugi_testowe.h"

namespace {

// Follows a command text from its split into object and word, through execution to a result code,
// and on to the log line, status message and bool that the code produces. Most tests are tables of
// texts with expected results, run against the shared model n or, where an earlier message would
// disturb the next row, against a fresh Nastawnia. Log lines gather in memLogInfo, so a loop that
// compares them whole empties it first. Whether a "P" line appears depends on the source of the
// command and on its word, which is why many rows name a source.
struct Polecenia : RdzenKonsoli {
  KlawiaturaTestowa klawiatura;

  void SetUp() override {
    RdzenKonsoli::SetUp();
    // The keyboard is a member of the fixture, so the pointer given to the model stays valid for
    // the whole test.
    n.Uslugi.Klawiatura = &klawiatura;
  }
};

using Linie = std::vector<std::string>;

// T is the text without one closing "*", Obiekt keeps the case as typed, and KluczObiektu and
// Slowo are the forms used for matching. Lower-casing touches plain Latin letters but not Polish
// capitals, while a small "ą" in the word becomes "a".
TEST_F(Polecenia, TextSplitsAtTheLastBlankBeforeTheFirstColon) {
  struct Przypadek {
    std::string Tekst, T, Obiekt, Klucz, Slowo;
    bool Podzial;
  };
  // In "It2 Numer:12 345" the first colon follows "Numer", and the last blank before it stands
  // after "It2", so the blank inside the number stays in the word. Without a colon the last blank
  // of the whole text counts, which makes "A B C" the object in "A B C Pociąg".
  const Przypadek przypadki[] = {
      {"W1 pociag", "W1 pociag", "W1", "w1", "pociag", true},
      {"Z3 Plus*", "Z3 Plus", "Z3", "z3", "plus", true},
      {"Z3 Plus**", "Z3 Plus*", "Z3", "z3", "plus*", true},  // only one "*" goes
      {"It2 Numer:12 345", "It2 Numer:12 345", "It2", "it2", "numer:12 345", true},
      {"Tor 2 Numer:1|2", "Tor 2 Numer:1|2", "Tor 2", "tor 2", "numer:1|2", true},
      {"A B C Pociąg", "A B C Pociąg", "A B C", "a b c", "pociag", true},
      {"A B POCIĄG", "A B POCIĄG", "A B", "a b", "pociĄg", true},  // Polish capitals keep their case
      {"Łk1 STÓJ", "Łk1 STÓJ", "Łk1", "Łk1", "stÓj", true},
      {"czas 12:30:15", "czas 12:30:15", "czas", "czas", "12:30:15", true},
      {"NN", "NN", "", "", "", false},
      {"", "", "", "", "", false},
      {"*", "", "", "", "", false},
      {" ", " ", "", "", "", true},
      {"Z1 ", "Z1 ", "Z1", "z1", "", true},
      {":a b", ":a b", "", "", "", false},  // no blank before the first ":"
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    const TPolecenie w = RozbierzPolecenie(n, p.Tekst);
    EXPECT_EQ(w.T, p.T);
    EXPECT_EQ(w.Obiekt, p.Obiekt);
    EXPECT_EQ(w.KluczObiektu, p.Klucz);
    EXPECT_EQ(w.Slowo, p.Slowo);
    // The split flag is checked separately because empty parts do not reveal it: " " is split into
    // two empty parts, while "NN" is not split at all.
    EXPECT_EQ(w.MaPodzial, p.Podzial);
  }
}

TEST_F(Polecenia, WithTheCaseOptionTheObjectKeyKeepsItsCapitals) {
  // The option affects the object key alone. L, the lower-case form of the whole text, is made as
  // before, so keywords still match in any case.
  n.RozrWielZn = 1;
  const TPolecenie w = RozbierzPolecenie(n, "CZAS 12:00");
  EXPECT_EQ(w.KluczObiektu, "CZAS");
  EXPECT_EQ(w.L, "czas 12:00");
}

// In a train route the name of a line or block end is replaced in the key by the signal where the
// route really ends: L1 gives w1 and P2 gives s2. The texts are otherwise left as they are.
TEST_F(Polecenia, TrainRouteToABlockEndEndsAtItsSignalComparingWholeNames) {
  TBLin l;
  l.Nazwa = "L1";
  l.SygnalPierwszy = "W1";
  n.BLinie.push_back(l);
  TPBL b;
  b.Nazwa = "P2";
  b.SygnalKonca = "S2";
  n.PBLe.push_back(b);
  struct Przypadek {
    std::string Tekst, Klucz;
  };
  // Names are compared as whole words. Replacing the bare letters "l1" would turn "l1x l1" into
  // "w1x w1", but the expected key is "l1x w1". Where L1 is the last name, its earlier occurrences
  // are replaced too, so "A L1 B L1" gives "a w1 b w1".
  const Przypadek przypadki[] = {
      {"A L1 poc", "a w1"},
      {"A L1 Pociąg", "a w1"},
      {"A L1 B L1 pociag", "a w1 b w1"},
      {"L1x L1 pociag", "l1x w1"},   // a name that only begins like the end's stays
      {"A XL1 pociag", "a xl1"},     // nor one that only ends like it
      {"A L1a pociag", "a l1a"},
      {"A L1 manewr", "a l1"},       // shunting routes keep the end
      {"A P2 poc", "a s2"},
      {"L1 P2 pociag", "l1 s2"},     // the line end is not last: only the block end is replaced
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    EXPECT_EQ(RozbierzPolecenie(n, p.Tekst).KluczObiektu, p.Klucz);
  }
}

// The result code alone decides three things here: the log line, the message shown to the operator
// and the returned bool.
TEST_F(Polecenia, EveryResultCodeRecordsAndShowsItsText) {
  struct Przypadek {
    int32_t Kod;
    std::string Tekst;
    Linie Wpisy;
    std::string Komunikat;  // empty: the message line is left alone
    bool Wynik;
  };
  // A missing confirmation returns true, because the command was handled, yet it shows a message
  // and leaves no log line. Odrzucone returns false and adds neither. An empty text is a silent
  // error, and so is "Potwierdz" when the link is lost.
  const Przypadek przypadki[] = {
      {KodWyniku::Wykonane, "Z1 plus", {}, "", true},
      {KodWyniku::BlednePolecenie, "abc", {"I Błędne polecenie: abc"}, "Błędne polecenie: abc", false},
      {KodWyniku::BlednePolecenie, "", {}, "", false},
      {KodWyniku::BrakObiektu, "Sx Stoj", {"I Nie znaleziono obiektu: sx"}, "Nie znaleziono obiektu: sx", false},
      {KodWyniku::Niewykonalne, "W1 Z2 Pociąg*", {"I Nie można wykonać polecenia: W1 Z2 Pociąg"},
       "Nie można wykonać polecenia: W1 Z2 Pociąg", false},
      {KodWyniku::BrakPotwierdzenia, "Z1 ksr*", {}, "Brak potwierdzenia polecenia specjalnego: Z1 ksr", true},
      {KodWyniku::BrakTransmisjiKod, "Z1 plus", {"I Brak transmisji - wysyłanie poleceń zablokowane"},
       "Brak transmisji - wysyłanie poleceń zablokowane", false},
      {KodWyniku::BrakTransmisjiKod, "Potwierdz", {}, "", false},
      {KodWyniku::Odrzucone, "S1 nwbl", {}, "", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst + " / " + std::to_string(p.Kod));
    // A new model for every row keeps the message and the redraw request of one code from being
    // taken for those of the next.
    Nastawnia m;
    m.Uslugi.Zegar = &zegar;
    m.ZadanieRysowania = 0;
    // The old text, the hint flag of 1 and the cleared redraw request are marks: whatever differs
    // afterwards was changed by the call.
    m.TekstStatusu = "dawny";
    m.StatusPodpowiedz = 1;
    EXPECT_EQ(ZakonczPolecenie(m, RozbierzPolecenie(m, p.Tekst), p.Kod), p.Wynik);
    Linie wpisy;
    // A stored line begins with a prefix that ends in ") ". Cutting after it leaves the letter and
    // the text, so the comparison does not depend on the clock.
    for (const std::string& l : m.memLogInfo) wpisy.push_back(l.substr(l.find(") ") + 2));
    EXPECT_EQ(wpisy, p.Wpisy);
    if (p.Komunikat.empty()) {
      EXPECT_EQ(m.TekstStatusu, "dawny");
    } else {
      EXPECT_EQ(m.TekstStatusu, p.Komunikat);
      EXPECT_EQ(m.CzasStatusu, 8000);
      EXPECT_EQ(m.StatusPodpowiedz, 0);
    }
    // A redraw is requested when the command was carried out or a message was shown. Odrzucone
    // meets neither condition, so its request stays 0.
    EXPECT_EQ(m.ZadanieRysowania, p.Kod == KodWyniku::Wykonane || !p.Komunikat.empty());
  }
}

TEST_F(Polecenia, UnacknowledgedAlarmKeepsTheMessageLineWhileTheRefusalIsRecorded) {
  // The alarm takes the message line first. The later refusal may not overwrite it before it is
  // acknowledged, but must still reach the log.
  Loguj(n, 'A', "Rozprucie zwrotnicy Z1");
  const std::string alarm = n.TekstStatusu;
  EXPECT_FALSE(WykonajPolecenie(n, "abc", false, TZrodloPolecenia::Operator));
  EXPECT_EQ(n.TekstStatusu, alarm);
  EXPECT_EQ(Wpisy().back(), "I Błędne polecenie: abc");
}

TEST_F(Polecenia, WithoutTheLinkOnlyTheDisplayKeywordsWork) {
  n.BrakTransmisji = 1;
  struct Przypadek {
    std::string Tekst;
    bool Wynik;
    Linie Wpisy;
  };
  // The empty text gets the link message here, although with a working link it is refused
  // silently; the link is therefore checked before the text is judged.
  const Przypadek przypadki[] = {
      {"Z1 Plus", false, {"I Brak transmisji - wysyłanie poleceń zablokowane"}},
      {"NN", false, {"I Brak transmisji - wysyłanie poleceń zablokowane"}},
      {"potwierdz", false, {}},
      {"", false, {"I Brak transmisji - wysyłanie poleceń zablokowane"}},
      {"wsiatka", true, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    n.memLogInfo.clear();
    EXPECT_EQ(WykonajPolecenie(n, p.Tekst, false, TZrodloPolecenia::Operator), p.Wynik);
    EXPECT_EQ(Wpisy(), p.Wpisy);
    // The check is stricter than the executor: without the link it rejects even "wsiatka", which
    // the executor has just carried out.
    EXPECT_FALSE(SprawdzPolecenie(n, p.Tekst));
  }
  EXPECT_EQ(n.PokazSiatke, 1);
}

TEST_F(Polecenia, DisplayKeywordsSetTheirFlagsWhateverTheCaseAndLeaveNoLine) {
  struct Przypadek {
    std::string Tekst;
    // A pointer to a member lets one loop check a different flag in each row; n.*p.Flaga reads
    // that flag from the model.
    uint8_t TStanModelu::*Flaga;
    uint8_t Wartosc;
  };
  const Przypadek przypadki[] = {
      {"ONUMERYZW", &TStanModelu::PokazNumeryZw, 0},    {"WNumeryZw*", &TStanModelu::PokazNumeryZw, 1},
      {"onumerytor", &TStanModelu::PokazNumeryTorow, 0}, {"wnumerytor", &TStanModelu::PokazNumeryTorow, 1},
      {"ONUMERYTM", &TStanModelu::PokazNumeryTm, 0},    {"WNUMERYTM", &TStanModelu::PokazNumeryTm, 1},
      {"wsiatka", &TStanModelu::PokazSiatke, 1},        {"osiatka", &TStanModelu::PokazSiatke, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    // Reset in each row, otherwise the request left by the previous keyword would satisfy the
    // check.
    n.ZadanieRysowania = 0;
    EXPECT_TRUE(WykonajPolecenie(n, p.Tekst, false, TZrodloPolecenia::Operator));
    EXPECT_EQ(n.*p.Flaga, p.Wartosc);
    EXPECT_EQ(n.ZadanieRysowania, 1);
    EXPECT_TRUE(SprawdzPolecenie(n, p.Tekst));
  }
  EXPECT_TRUE(n.memLogInfo.empty());
  // A display keyword has to be the whole text; with anything after it, it is no longer
  // recognised.
  EXPECT_FALSE(SprawdzPolecenie(n, "wsiatka x"));
}

TEST_F(Polecenia, OperatorCommandsLeaveTheirLineBeforeTheRefusal) {
  struct Przypadek {
    std::string Tekst;
    bool zKolejki;
    TZrodloPolecenia Zrodlo;
    Linie Wpisy;
  };
  using Z = TZrodloPolecenia;
  // A route taken from the queue leaves no "P" line, unlike the same text sent by the ANP source.
  // The source does not settle it alone: the executor's "Stoj" is logged while its "oawr" is not.
  const Przypadek przypadki[] = {
      {"abc", false, Z::Operator, {"P abc", "I Błędne polecenie: abc"}},
      {"Z1 Plus*", false, Z::Klikniecie, {"P Z1 Plus", "I Nie można wykonać polecenia: Z1 Plus"}},
      {"Z1 Plus", false, Z::Krok, {"P Z1 Plus", "I Nie można wykonać polecenia: Z1 Plus"}},
      {"S1 S2 pociag", false, Z::ANP, {"P S1 S2 pociag", "I Nie można wykonać polecenia: S1 S2 pociag"}},
      {"S1 S2 pociag", true, Z::KolejkaPrzebiegow, {"I Nie można wykonać polecenia: S1 S2 pociag"}},
      {"", false, Z::Operator, {}},
      // The SSP fault words are the report handler's and the executor's own; typed, they are commands
      // like any other.
      {"SSP1 awr", false, Z::Meldunek, {"I Nie znaleziono obiektu: ssp1"}},
      {"SSP1 oawr", false, Z::Wykonawca, {"I Nie znaleziono obiektu: ssp1"}},
      {"SSP1 AWR", false, Z::Operator, {"P SSP1 AWR", "I Nie znaleziono obiektu: ssp1"}},
      {"S1 Stoj", false, Z::Wykonawca, {"P S1 Stoj", "I Nie znaleziono obiektu: s1"}},
      {"L1 Dwbl", false, Z::Operator, {"P L1 Dwbl", "I Nie znaleziono obiektu: l1"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    n.memLogInfo.clear();
    EXPECT_FALSE(WykonajPolecenie(n, p.Tekst, p.zKolejki, p.Zrodlo));
    EXPECT_EQ(Wpisy(), p.Wpisy);
  }
}

TEST_F(Polecenia, ResolvedDirectionIndicationLeavesItsLineOnlyWhenTheOperatorGaveIt) {
  using Z = TZrodloPolecenia;
  const std::pair<Z, bool> przypadki[] = {
      {Z::Operator, true}, {Z::Klikniecie, true}, {Z::BlokLiniowy, false}, {Z::Wykonawca, false}};
  for (const auto& [zrodlo, linia] : przypadki) {
    n.memLogInfo.clear();
    TPolecenie p = RozbierzPolecenie(n, "L1 nwbl");
    p.Zrodlo = zrodlo;
    // Index 0 marks the command as already resolved to a line, which is the case where the source
    // decides about the "P" line.
    p.LiniaKierunku = 0;
    LogujPolecenie(n, p);
    LogujPolecenie(n, p);  // once per command
    EXPECT_EQ(Wpisy(), linia ? Linie{"P L1 nwbl"} : Linie{});
  }
}

// Long, broken and binary texts must all end in a refusal with at most two log lines: the command
// itself and the reason.
TEST_F(Polecenia, AnyBytesGiveAResultCodeAndItsMessage) {
  const std::string przypadki[] = {
      "",
      "   ",
      std::string(100000, 'a'),
      std::string(50000, ' ') + std::string(50000, ':'),
      std::string(100000, '*'),
      "\xff\xfe\x80 pociag",
      "Z1 \xc5",
      "\x01\x02 \x7f\x1b",
      std::string("A\0B plus", 8),
      "A B \xc4\x85 Numer:\xff|\x00",
      "\xc5\x81 L1 poc",
  };
  TBLin l;
  l.Nazwa = "L1";
  // The signal name is a byte that is not valid UTF-8, so replacing L1 in the last text puts
  // broken text into the key as well.
  l.SygnalPierwszy = "\xff";
  n.BLinie.push_back(l);
  for (const std::string& t : przypadki) {
    SCOPED_TRACE(t.substr(0, 40));
    n.memLogInfo.clear();
    EXPECT_FALSE(WykonajPolecenie(n, t, false, TZrodloPolecenia::Operator));
    // A route item is always offered: the executor decides on the chain.
    const bool trasa = t.ends_with(" pociag") || t.ends_with(" poc");
    // The check and the executor differ on purpose for train routes: the texts ending in a route
    // word are offered although the executor has just refused them.
    EXPECT_EQ(SprawdzPolecenie(n, t), trasa);
    const Linie w = Wpisy();
    ASSERT_LE(w.size(), 2u);
    if (!w.empty()) {
      const std::string& ostatni = w.back();
      EXPECT_TRUE(ostatni.starts_with("I Błędne polecenie: ") || ostatni.starts_with("I Nie można wykonać polecenia: "))
          << ostatni.substr(0, 60);
    }
  }
}

TEST_F(Polecenia, DebugWithoutASimulatorStartsTheGeneratorWithEveryCircuitFree) {
  // The generator starts if the link is down and no kind of link has been chosen, so this line is
  // a condition of the test.
  n.BrakTransmisji = 1;
  for (int i = 0; i < 11; ++i) {
    TOdcinek o;
    o.NazwaIT = "it" + std::to_string(i);
    n.Odcinki.push_back(o);
  }
  n.Odcinki.push_back(TOdcinek{});  // no circuit
  // A second section on it3 must not bring a second report for the same circuit.
  n.Odcinki.push_back(n.Odcinki[3]);
  // Of these switches, one adds something new: it3 is already known from the sections and the
  // empty name means no circuit, which leaves z1.
  for (const char* it : {"it3", "z1", ""}) {
    TZwWk z;
    z.NazwaIT = it;
    n.ZwrotniceWk.push_back(z);
  }
  n.NazwaStacji = "kolejowo";
  EXPECT_TRUE(WykonajPolecenie(n, "Debug", false, TZrodloPolecenia::Polaczenie));
  // The station's own ready report confirms the link.
  EXPECT_EQ(Wpisy(), (Linie{"I Tryb testowy", "I Włączono generator meldunków", "I Transmisja OK"}));
  EXPECT_EQ(n.BrakTransmisji, 0);
  EXPECT_EQ(n.GeneratorMeldunkow, 1);
  EXPECT_EQ(n.KontrolkiTestowe, 1);
  std::vector<std::pair<std::string, int32_t>> kolejka;
  for (const TKomunikatOp& k : n.MeldunkiGeneratora) kolejka.emplace_back(k.Tekst, k.Opoznienie);
  std::vector<std::pair<std::string, int32_t>> oczekiwana;
  // Each circuit is reported free once, sections before switches. The first ten reports, it0 to
  // it9, carry delay 0, and the next two, it10 and z1, carry 10.
  for (int i = 0; i < 11; ++i) oczekiwana.emplace_back("it" + std::to_string(i) + "_zwl", i < 10 ? 0 : 10);
  oczekiwana.emplace_back("z1_zwl", 10);
  EXPECT_EQ(kolejka, oczekiwana);
}

TEST_F(Polecenia, DebugAfterARealLinkWasChosenOnlyRecordsTheTestMode) {
  struct Przypadek {
    const char* Opis;
    TTrybLacza Tryb;
    uint8_t BrakTransmisji;
  };
  // The first three rows have a chosen kind of link that is lost; the last has none chosen but a
  // working link. Either fact is enough to keep the generator off.
  const Przypadek przypadki[] = {
      {"TD2 lost", {0, 1, 0}, 1},
      {"MaSzyna messages lost", {0, 0, 1}, 1},
      {"MaSzyna TCP lost", {1, 0, 0}, 1},
      {"test mode already confirmed", {0, 0, 0}, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    Nastawnia m;
    m.Uslugi.Zegar = &zegar;
    TOdcinek o;
    // With a circuit present, an empty report queue proves that the generator did not start, and
    // not merely that there was nothing to report.
    o.NazwaIT = "it1";
    m.Odcinki.push_back(o);
    m.TrybLacza = p.Tryb;
    m.BrakTransmisji = p.BrakTransmisji;
    EXPECT_TRUE(WykonajPolecenie(m, "debug", false, TZrodloPolecenia::Operator));
    // Exactly one line is expected, so "debug" leaves no "P" line even when the operator gives it.
    ASSERT_EQ(m.memLogInfo.size(), 1u);
    EXPECT_TRUE(m.memLogInfo[0].ends_with(" I Tryb testowy"));
    EXPECT_EQ(m.GeneratorMeldunkow, 0);
    EXPECT_TRUE(m.MeldunkiGeneratora.empty());
    EXPECT_EQ(m.BrakTransmisji, p.BrakTransmisji);
  }
}

}  // namespace
