// Incoming report translation: every suffix rule of both dialects, the held reports, the whole-text
// reports, MaSzyna's clock and pause, and the window-message records with their bounds.
#include "link/meldunki.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "link/obsluga_meldunkow.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

// What became of one report: the text the handler got at once (empty: none), or the text held back
// with its delay.
struct Wynik {
  std::string Przekazany;
  std::string Przytrzymany;
  // Counted in milliseconds. It stays 0 when nothing was held, so table rows with an empty
  // przytrzymany must expect 0 here.
  int32_t Opoznienie = 0;
};

// With the generator on the handler records every report it gets, so the recorder shows both the
// report as received and the translation the handler was given.
Wynik Tlumacz(Tryb t, int32_t kod, const std::string& tekst, Linie* meldunki = nullptr) {
  // A fresh core for each report, so neither the recorder nor the queue of held reports carries
  // anything over from an earlier row.
  RdzenLacza r(t);
  r.n.GeneratorMeldunkow = 1;
  OdbierzMeldunek(r.n, kod, tekst);
  Wynik w;
  const Linie m = Teksty(r.n.memLogMeld);
  // The first recorded line is the report as it came in, the second the handler's own. For "S1:S1"
  // under TD2 that gives "M S1:S1" first, and the second yields "S1_KNSTOJ" once its two-character
  // prefix is cut. A single line means the report was held or dropped.
  if (m.size() >= 2) w.Przekazany = m[1].substr(2);
  // One report can be held at most once here, so looking at the first entry is enough. The queue
  // is read before any countdown step, so Opoznienie is the full delay the translation chose.
  if (!r.n.OpoznioneMeldunki.empty()) {
    w.Przytrzymany = r.n.OpoznioneMeldunki[0].Tekst;
    w.Opoznienie = r.n.OpoznioneMeldunki[0].Opoznienie;
  }
  // Overwrites the caller's list even when nothing was recorded. MaSzynaCodes reuses one list and
  // relies on this to see it become empty.
  if (meldunki) *meldunki = m;
  return w;
}

// One row of the dialect tables. With przekazany and przytrzymany both empty the row says that the
// report is recorded but goes no further.
struct Przypadek {
  std::string tekst;
  std::string przekazany;    // passed on at once
  std::string przytrzymany;  // held back
  int32_t opoznienie;
};

// TD2 puts the element's name before the colon and its state after it. For crossing sensors the
// first digit after the underscore is the track, the second picks the sensor pair and ct1 or ct2
// the member of the pair: "P7_43:ct2" is track 4, pair 3, second member, hence P7_WJ2T4. Clock,
// server, Ready and digest texts must be recognised before any suffix: "Ready: Nowa:w" ends like a
// cleared circuit, yet has to pass whole.
TEST(Meldunki, TD2Words) {
  const Przypadek przypadki[] = {
      {"Zw3:+", "", "Zw3_KNPL", 1},        {"Zw3:-", "", "Zw3_KNMI", 1},
      {"Wk2:Zmk", "", "Wk2:Zmk", 1},       {"Wk2:otw", "", "Wk2:otw", 1},
      {"P1:zamkniete", "", "", 0},         {"P1:otwarte", "", "", 0},
      {"P1:posredni", "", "", 0},          {"P1:otwieraj", "", "", 0},
      {"P1:zamykaj", "", "", 0},           {"S1:S1", "S1_KNSTOJ", "", 0},
      {"S1:Ms1", "S1_KNSTOJ", "", 0},      {"S1:S2", "S1_KNPOC", "", 0},
      {"S1:S9", "S1_KNPOC", "", 0},        {"S1:S10", "S1_KNPOC", "", 0},
      {"S1:S13", "S1_KNPOC", "", 0},       {"S1:S10a", "S1_KNPOC", "", 0},
      {"S1:S13a", "S1_KNPOC", "", 0},      {"S1:Ms2", "S1_KNMAN", "", 0},
      {"S1:Sz", "S1_KNSZ", "", 0},         {"S1:Os1", "S1_KNOS", "", 0},
      {"S1:Sp1", "S1_KNOS", "", 0},        {"S1:Os2", "S1_KNDW", "", 0},
      {"S1:Os4", "S1_KNDW", "", 0},        {"S1:Sp3", "S1_KNDW", "", 0},
      {"S1:Off", "S1_KNWYG", "", 0},       {"K5:z", "K5_ZAJ", "", 0},
      {"K5:Z", "K5_ZAJ", "", 0},           {"K5:w", "K5_ZWL", "", 0},
      {"K5:11", "K5_ZAJ", "", 0},          {"K5:10", "K5_ZWL", "", 0},
      {"P7_11:ct1", "P7_WJ1T1", "", 0},    {"P7_11:ct2", "P7_OWJ1T1", "", 0},
      {"P7_22:ct1", "P7_ZW1T2", "", 0},    {"P7_22:ct2", "P7_ZW2T2", "", 0},
      {"P7_33:ct1", "P7_OWJ2T3", "", 0},   {"P7_43:ct2", "P7_WJ2T4", "", 0},
      {"P7_21:ct1", "P7_WJ1T2", "", 0},    {"P7_51:ct1", "", "", 0},  // no track 5: dropped
      {"P7:ct2", "", "", 0},               {"K12:numer=4521", "K12_zaj:4521", "", 0},
      {"K12:NUMER=1", "K12_zaj:1", "", 0}, {"X1:foo", "X1:foo", "", 0},
      {"czas_14:10", "czas_14:10", "", 0}, {"CZAS_14:10", "CZAS_14:10", "", 0},
      {"/TXT a:z", "/TXT a:z", "", 0},     {"Ready: Nowa:w", "Ready: Nowa:w", "", 0},
      {"/SHA2", "/SHA2", "", 0},
  };
  for (const Przypadek& p : przypadki) {
    Linie m;
    const Wynik w = Tlumacz(Tryb::TD2, 0, p.tekst, &m);
    // Stops the test here if nothing was recorded, because m[0] on the next line would read past
    // an empty list.
    ASSERT_FALSE(m.empty()) << p.tekst;
    EXPECT_EQ(m[0], "M " + p.tekst) << "recorded as received";
    EXPECT_EQ(w.Przekazany, p.przekazany) << p.tekst;
    EXPECT_EQ(w.Przytrzymany, p.przytrzymany) << p.tekst;
    EXPECT_EQ(w.Opoznienie, p.opoznienie) << p.tekst;
  }
}

// MaSzyna's words follow an underscore or sit directly on the name. Switch answers wait 3000 ms
// and crossing answers 8000 ms, while a forced switch move goes through at once with an R added.
// Case matters for some words and not for others: "zw3:FORCED-" is accepted but "wk2Z" is dropped.
// Sensor tracks end at 4, so "ssp1_wj1t5" is dropped as well.
TEST(Meldunki, MaSzynaWords) {
  const Przypadek przypadki[] = {
      {"zw3+", "", "zw3_KNPL", 3000},          {"zw3-", "", "zw3_KNMI", 3000},
      {"zw3:forced+", "zw3_KNPLR", "", 0},     {"zw3:FORCED-", "zw3_KNMIR", "", 0},
      {"wk2z", "wk2z", "", 0},                 {"a_wk1o", "a_wk1o", "", 0},
      {"wk2Z", "", "", 0},                     {"s1_s1", "s1_KNSTOJ", "", 0},
      {"s1_ms1", "s1_KNSTOJ", "", 0},          {"s1_s9", "s1_KNPOC", "", 0},
      {"s1_s11", "s1_KNPOC", "", 0},           {"s1_s10a", "s1_KNPOC", "", 0},
      {"s1_ms2", "s1_KNMAN", "", 0},           {"s1_sz1", "s1_KNSZ", "", 0},
      {"s1_os1", "s1_KNOS", "", 0},            {"s1_sp1", "s1_KNOS", "", 0},
      {"s1_os3", "s1_KNDW", "", 0},            {"s1_sp4", "s1_KNDW", "", 0},
      {"s1_wyg", "s1_KNWYG", "", 0},           {"p2_zamykaj", "", "p2_KNZMK", 8000},
      {"p2_otwieraj", "", "p2_KNOTW", 8000},   {"ssp1_wj1", "ssp1_WJ1", "", 0},
      {"ssp1_wj2", "ssp1_WJ2", "", 0},         {"ssp1_owj1", "ssp1_OWJ1", "", 0},
      {"ssp1_owj2", "ssp1_OWJ2", "", 0},       {"ssp1_zw", "ssp1_ZW", "", 0},
      {"ssp1_zw1", "ssp1_ZW1", "", 0},         {"ssp1_zw2", "ssp1_ZW2", "", 0},
      {"ssp1_wj1t1", "ssp1_WJ1T1", "", 0},     {"ssp1_wj2t4", "ssp1_WJ2T4", "", 0},
      {"ssp1_owj1t2", "ssp1_OWJ1T2", "", 0},   {"ssp1_owj2t3", "ssp1_OWJ2T3", "", 0},
      {"ssp1_zwt1", "ssp1_ZWT1", "", 0},       {"ssp1_zw1t3", "ssp1_ZW1T3", "", 0},
      {"ssp1_zw2t4", "ssp1_ZW2T4", "", 0},     {"k1_zaj:12", "k1_zaj:12", "", 0},
      {"gotow_nowa", "gotow_nowa", "", 0},     {"czas_1405", "czas_1405", "", 0},
      {"k1_foo", "", "", 0},                   {"ssp1_wj1t5", "", "", 0},
  };
  // Both MaSzyna connections must translate alike, so the same table runs through each. Code 2 is
  // the one that carries a report as text.
  for (Tryb t : {Tryb::MaszynaWM, Tryb::MaszynaTCP}) {
    for (const Przypadek& p : przypadki) {
      Linie m;
      const Wynik w = Tlumacz(t, 2, p.tekst, &m);
      ASSERT_FALSE(m.empty()) << p.tekst;
      EXPECT_EQ(m[0], "M " + p.tekst);
      EXPECT_EQ(w.Przekazany, p.przekazany) << p.tekst;
      EXPECT_EQ(w.Przytrzymany, p.przytrzymany) << p.tekst;
      EXPECT_EQ(w.Opoznienie, p.opoznienie) << p.tekst;
    }
  }
}

// Codes 11 and 10 carry only the circuit's name, and the code itself says occupied or clear. The
// suffix is added before recording, unlike with code 2, where the raw text is recorded.
TEST(Meldunki, MaSzynaCodes) {
  Linie m;
  EXPECT_EQ(Tlumacz(Tryb::MaszynaWM, 11, "k5", &m).Przekazany, "k5_ZAJ");
  EXPECT_EQ(m[0], "M k5_ZAJ");  // recorded as translated
  EXPECT_EQ(Tlumacz(Tryb::MaszynaWM, 10, "k5", &m).Przekazany, "k5_ZWL");
  Tlumacz(Tryb::MaszynaWM, 7, "k5", &m);
  EXPECT_TRUE(m.empty()) << "an unknown code is not even recorded";
  // An empty text leaves no trace even under the valid code 2. The list was already empty from the
  // line before, and Tlumacz assigns it again.
  Tlumacz(Tryb::MaszynaWM, 2, "", &m);
  EXPECT_TRUE(m.empty());
}

// CzasSymulacji is a fraction of a day, so 18:00:00 gives 18 / 24 = 0.75. A trailing "p" stops the
// clock by setting MnoznikCzasu to 0 and "o" sets it back to 1. An hour of 25 is refused and the
// start value 0.25 stays.
TEST(Meldunki, MaSzynaClockAndPause) {
  struct {
    std::string tekst;
    double czas;
    int32_t mnoznik;
  } przypadki[] = {
      {"synchro 12:00:00 p", 0.5, 0}, {"synchro o", 0.25, 1},     {"synchro 06:00:00", 0.25, 1},
      {"synchro 25:00:00 o", 0.25, 1}, {"synchro 18:00:00 o", 0.75, 1}, {"synchrox", 0.25, 1},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::MaszynaWM);
    r.n.CzasSymulacji = 0.25;
    // Only the bare "synchro o" starts from a stopped clock, otherwise its change to 1 could not
    // be seen. The other rows start at 1, which lets "p" show its drop to 0.
    r.n.MnoznikCzasu = p.tekst == "synchro o" ? 0 : 1;
    OdbierzMeldunek(r.n, 5, p.tekst);
    EXPECT_DOUBLE_EQ(r.n.CzasSymulacji, p.czas) << p.tekst;
    EXPECT_EQ(r.n.MnoznikCzasu, p.mnoznik) << p.tekst;
    // The text is recorded even when it changes nothing, as with "synchrox" or the impossible
    // hour.
    EXPECT_EQ(Teksty(r.n.memLogMeld), Linie{"M " + p.tekst});
  }
}

// OdbierzMeldunek only queues a switch answer; each OdliczOpoznioneMeldunki takes one step off its
// delay and hands the report to the handler when the delay runs out. The switch starts in minus,
// so its move to plus marks the moment of delivery.
TEST(Meldunki, HeldReportsReachTheHandlerLater) {
  RdzenLacza r(Tryb::TD2);
  TZwWk z;
  z.Nazwa = "Zw3";
  z.NazwaIT = "Zw3";
  z.LezyPlus = 0;
  z.LezyMinus = 1;
  // The switch must be empty: a plus report under a train, with no order awaited, would mark it as
  // trailed instead of moving it.
  z.NumerPociagu.clear();
  r.n.ZwrotniceWk.push_back(z);
  OdbierzMeldunek(r.n, 0, "Zw3:+");
  EXPECT_TRUE(r.n.ZwrotniceWk[0].LezyMinus) << "not within the report's own handling";
  // TD2's delay of 1 runs out on the very first step.
  OdliczOpoznioneMeldunki(r.n);
  EXPECT_TRUE(r.n.ZwrotniceWk[0].LezyPlus);
  EXPECT_TRUE(r.n.OpoznioneMeldunki.empty());

  // MaSzyna's switch takes 3000 ms: sixty steps of 50 ms.
  RdzenLacza m(Tryb::MaszynaWM);
  m.n.ZwrotniceWk.push_back(z);
  OdbierzMeldunek(m.n, 2, "zw3+");
  // 59 steps count off 2950 ms, which leaves 50 ms, so the switch still has to lie in minus.
  for (int i = 0; i < 59; ++i) OdliczOpoznioneMeldunki(m.n);
  EXPECT_TRUE(m.n.ZwrotniceWk[0].LezyMinus);
  OdliczOpoznioneMeldunki(m.n);
  EXPECT_TRUE(m.n.ZwrotniceWk[0].LezyPlus);
}

// The text ends in ":10", which after a circuit's name, as in "K5:10", means clear. The clock
// prefix has to win, and 14:10 becomes 850 / 1440 of a day.
TEST(Meldunki, TD2ClockTextIsNotACircuit) {
  RdzenLacza r(Tryb::TD2);
  OdbierzMeldunek(r.n, 0, "czas_14:10");
  EXPECT_NEAR(r.n.CzasSymulacji, (14 * 60 + 10) / 1440.0, 1e-9);
}

// Builds a record as it arrives: the mark and the code as four bytes each, lowest byte first, then
// the payload. Shifting the values out keeps the bytes the same whatever the byte order of the
// machine running the test.
std::string Rekord(uint32_t kod, const std::string& reszta, uint32_t magia = 0x37305545) {
  std::string d;
  for (uint32_t v : {magia, kod})
    for (int i = 0; i < 4; ++i) d.push_back(char(v >> (8 * i)));
  return d + reszta;
}

// One 32-bit payload word, lowest byte first. Floats go through std::bit_cast so that their exact
// bits are stored, not a converted number.
std::string Slowo32(uint32_t v) {
  std::string d;
  for (int i = 0; i < 4; ++i) d.push_back(char(v >> (8 * i)));
  return d;
}

// Text records hold a length byte and then the text. Clock records hold three words: flags, the
// time as a float fraction of a day, and the pause state. Flag 1 says the time is given and flag 2
// the pause state, so flags of 1 ignore the third word and give no letter, while flags of 2 give
// "synchro o" without a time. A pause state of 2 becomes "p", and 0 and 1 become "o".
TEST(Meldunki, WindowMessageRecords) {
  struct {
    std::string dane;
    Linie meldunki;
  } przypadki[] = {
      {Rekord(2, std::string("\x04zw3+", 5)), {"M zw3+"}},
      {Rekord(11, std::string("\x02k5", 3)), {"M k5_ZAJ"}},
      {Rekord(10, std::string("\x02k5", 3)), {"M k5_ZWL"}},
      {Rekord(11, std::string("\x02k5xyz", 6)), {"M k5_ZAJ"}},  // bytes after the text are not read
      {Rekord(5, Slowo32(3) + Slowo32(std::bit_cast<uint32_t>(0.5f)) + Slowo32(2)), {"M synchro 12:00:00 p"}},
      {Rekord(5, Slowo32(2) + Slowo32(0) + Slowo32(0)), {"M synchro o"}},
      {Rekord(5, Slowo32(1) + Slowo32(std::bit_cast<uint32_t>(0.75f)) + Slowo32(2)), {"M synchro 18:00:00"}},
      {Rekord(5, Slowo32(3) + Slowo32(0x7FC00000) + Slowo32(1)), {"M synchro 00:00:00 o"}},  // not a number
      {Rekord(7, std::string("\x02k5", 3)), {}},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::MaszynaWM);
    // The second argument is the message's own tag, checked apart from the mark inside the record.
    EXPECT_TRUE(ObsluzWMCopyData(r.n, 0x37305545, p.dane));
    EXPECT_EQ(Teksty(r.n.memLogMeld), p.meldunki);
    // Even the unknown code 7 is not counted as malformed, because its record is whole.
    EXPECT_TRUE(r.n.memLogInfo.empty());
  }
}

// True tells the caller that the message needs no further handling, although nothing was done with
// it. Neither a wrong tag nor a wrong mark may reach the count of malformed records.
TEST(Meldunki, ForgedRecordsAreIgnoredSilently) {
  RdzenLacza r(Tryb::MaszynaWM);
  const std::string dobry = Rekord(11, std::string("\x02k5", 3));
  EXPECT_TRUE(ObsluzWMCopyData(r.n, 0x12345678, dobry));
  // The tag has to be checked before the length, or this one-byte message would be counted as a
  // short record.
  EXPECT_TRUE(ObsluzWMCopyData(r.n, 0x12345678, "x")) << "another program's short message";
  EXPECT_TRUE(ObsluzWMCopyData(r.n, 0x37305545, Rekord(11, std::string("\x02k5", 3), 0x37304544)));  // "DE07"
  EXPECT_TRUE(r.n.memLogMeld.empty());
  EXPECT_TRUE(r.n.memLogInfo.empty());
}

TEST(Meldunki, ShortRecordsAreCountedOnceASecond) {
  // The last two rows claim more text than they bring: 10 bytes where 4 follow, and 255 where 200
  // follow. The length byte has to be read as unsigned, since 0xFF taken as a signed value would
  // be -1 and slip under a plain comparison.
  const std::string krotkie[] = {
      "",
      std::string("\x45\x55\x30\x37\x02\x00\x00", 7),       // no whole header
      Rekord(5, Slowo32(3) + Slowo32(0) + std::string(3, '\0')),  // 19 bytes of clock
      Rekord(2, ""),                                        // no length byte
      Rekord(2, std::string("\x0Azw3+", 5)),                // a length past the end
      Rekord(2, std::string("\xFF", 1) + std::string(200, 'a')),
  };
  // A new core for each record starts the count from zero, so each one must report exactly 1.
  for (const std::string& d : krotkie) {
    RdzenLacza r(Tryb::MaszynaWM);
    EXPECT_TRUE(ObsluzWMCopyData(r.n, 0x37305545, d));
    EXPECT_TRUE(r.n.memLogMeld.empty());
    EXPECT_EQ(Teksty(r.n.memLogInfo), Linie{"I Odrzucono niepoprawne komunikaty WM_COPYDATA: 1"});
  }

  RdzenLacza r(Tryb::MaszynaWM);
  // The first of the thousand writes its line at once with the count 1, and the other 999 only add
  // to the count.
  for (int i = 0; i < 1000; ++i) ObsluzWMCopyData(r.n, 0x37305545, "x");
  r.zegar.Tick = 999;
  ObsluzWMCopyData(r.n, 0x37305545, "x");
  EXPECT_EQ(r.n.memLogInfo.size(), 1u) << "a flood writes one line a second";
  // A full second has passed, so a line may be written again. It counts the rejections since the
  // last line: 999 from the flood, one at tick 999 and this one, 1001 together.
  r.zegar.Tick = 1000;
  ObsluzWMCopyData(r.n, 0x37305545, "x");
  EXPECT_EQ(Teksty(r.n.memLogInfo), (Linie{"I Odrzucono niepoprawne komunikaty WM_COPYDATA: 1",
                                           "I Odrzucono niepoprawne komunikaty WM_COPYDATA: 1001"}));
}

// False leaves the message to the window's ordinary handling, and a well-formed record is not even
// recorded.
TEST(Meldunki, RecordsInAnotherModeGoToTheWindow) {
  RdzenLacza r(Tryb::TD2);
  EXPECT_FALSE(ObsluzWMCopyData(r.n, 0x37305545, Rekord(11, std::string("\x02k5", 3))));
  EXPECT_TRUE(r.n.memLogMeld.empty());
}

// Runs odd texts through each mode and code: empty names, a text of a mebibyte, an embedded zero
// byte, bytes that are not UTF-8 and words cut short. The results are not compared; the texts must
// get through translation and handling without a crash, and no held report may be left over.
TEST(Meldunki, AnyBytesAreTranslatedOrIgnored) {
  const std::string teksty[] = {"", ":", "_", ":ct1", "_1:ct1", std::string(1 << 20, 'z') + ":+",
                                std::string("k\0_zaj:1", 8), "\xc5\x81k:S1", "\xa3k1_s1", "zaj:", "+", "-",
                                "czas_", "czas_1", "synchro", "synchro 99:99:99 p", "ready:", "/TXT ", "wk1"};
  for (Tryb t : {Tryb::TD2, Tryb::MaszynaWM, Tryb::MaszynaTCP})
    for (int32_t kod : {0, 2, 5, 10, 11, -1, 0x7FFFFFFF})
      for (const std::string& s : teksty) {
        RdzenLacza r(t);
        OdbierzMeldunek(r.n, kod, s);
        // 200 steps of 50 ms make 10 seconds, more than the 8000 ms a crossing's answer is held,
        // so whatever was queued also reaches the handler.
        for (int i = 0; i < 200; ++i) OdliczOpoznioneMeldunki(r.n);
        EXPECT_TRUE(r.n.OpoznioneMeldunki.empty());
      }
}

}  // namespace
