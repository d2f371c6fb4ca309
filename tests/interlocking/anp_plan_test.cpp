// The ANP plan file: its tokens, its keywords and counts, the definitions shared by route rules, and the
// time windows and train filters the rules are judged by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/anp_plan.h"
#include "interlocking/anp_program.h"
#include "interlocking/anp_przebiegi.h"
#include "model/nastawnia.h"

namespace {

using Tokeny = std::vector<std::string>;

TEST(TokenyPlanuANP, QuotesKeepBlanksAndFallAway) {
  struct Wiersz {
    const char* linia;
    Tokeny tokeny;
  } wiersze[] = {
      {"start \"Tor 1\" 12345", {"start", "Tor 1", "12345"}},
      {"start  T1\t  2", {"start", "T1\t", "2"}},  // runs of blanks split once; a tab is a character
      {"a \"", {"a", "\""}},                        // a token of one quote keeps it
      {"a \" b", {"a", " b"}},                      // a quote never closed holds the rest of the line
      {"a x\"y\"z", {"a", "x\"y\"z"}},               // only the outer quotes of a token fall
      {"a \"\"", {"a", ""}},
      {"a &space;b", {"a", "&space;b"}},           // taken as written when no blank was quoted
      {"", {}},
  };
  for (const Wiersz& w : wiersze) EXPECT_EQ(TokenyLiniiPlanuANP(w.linia), w.tokeny) << w.linia;
}

TEST(PlanANP, KeywordsCountsAndDefinitions) {
  const TPlanANP p = RozbierzPlanANP(
      "Przebieg - - - 0 T1 L A - J1 x x poc\n"        // capital P: not a keyword
      "przebieg - - - 0 T1 L A - J1 x x\n"            // 12 tokens
      "przebieg 1*** - - 0 WSPOLNE\n"                  // no definition yet: ignored
      "definiuj WSPOLNE \"T1|T2 L A,B - J1,J2 x x poc Zw1\"\r\n"
      "definiuj WSPOLNE \"T3 L C - K x x man\"\n"     // a second definition of the name does not hold
      "przebieg 2***,,3*** 08:00 09:00 1,5 WSPOLNE\n"
      "przebieg - - - x T9 P S - - x x manw a,b,c,d,e\n"
      "start \"Tor 1\" 4521 nadmiar\n"
      "zmiana T1,,T2 - - 2.5 100 200\n"
      "zmiana T1 - - 2.5 100\n");
  ASSERT_EQ(p.Przebiegi.size(), 2u);
  const TANPPrzebieg& r = p.Przebiegi[0];
  EXPECT_EQ(r.FiltrPociagow, "2***,3***");
  EXPECT_EQ(r.CzasOd, "08:00");
  EXPECT_EQ(r.CzasDo, "09:00");
  EXPECT_FLOAT_EQ(r.Postoj, 1.5f);
  EXPECT_EQ(r.OdcinkiWykrycia, Tokeny{"T1|T2"});
  EXPECT_EQ(r.Strona, "L");
  EXPECT_EQ(r.SygnalyPoczatkowe, (Tokeny{"A", "B"}));
  EXPECT_TRUE(r.PunktyPosrednie.empty());
  EXPECT_EQ(r.PunktyKoncowe, (Tokeny{"J1", "J2"}));
  EXPECT_EQ(r.RodzajPrzebiegu, "poc");
  EXPECT_EQ(r.OdcinekKolejnosci, "Zw1");
  EXPECT_TRUE(r.OdcinkiWarunku.empty());

  const TANPPrzebieg& w = p.Przebiegi[1];
  EXPECT_FLOAT_EQ(w.Postoj, 0);  // unreadable
  EXPECT_EQ(w.PunktyKoncowe, Tokeny{"-"});
  EXPECT_EQ(w.RodzajPrzebiegu, "manw");
  EXPECT_EQ(w.OdcinkiWarunku, (Tokeny{"a", "b", "c"}));
  EXPECT_EQ(w.OdcinekWarunku, "d");
  EXPECT_EQ(w.ParzystoscWarunku, "e");
  EXPECT_TRUE(w.OdcinekKolejnosci.empty());

  ASSERT_EQ(p.Starty.size(), 1u);
  EXPECT_EQ(p.Starty[0].Odcinek, "Tor 1");
  EXPECT_EQ(p.Starty[0].Numer, "4521");
  ASSERT_EQ(p.Zmiany.size(), 1u);
  EXPECT_EQ(p.Zmiany[0].OdcinkiZmiany, (Tokeny{"T1", "T2"}));
  EXPECT_FLOAT_EQ(p.Zmiany[0].Postoj, 2.5f);
  EXPECT_EQ(p.Zmiany[0].StaryNumer, "100");
  EXPECT_EQ(p.Zmiany[0].NowyNumer, "200");
}

TEST(PlanANP, ConditionOfTwoOrThreeItemsSetsNothing) {
  for (const char* c : {"a,b", "a,b,c"}) {
    const TPlanANP p = RozbierzPlanANP(std::string("przebieg - - - 0 T1 L A - J1 x x poc ") + c);
    ASSERT_EQ(p.Przebiegi.size(), 1u);
    EXPECT_TRUE(p.Przebiegi[0].OdcinkiWarunku.empty() && p.Przebiegi[0].OdcinekWarunku.empty() &&
                p.Przebiegi[0].OdcinekKolejnosci.empty())
        << c;
  }
}

double Godzina(int h, int m) { return (h * 60 + m) / 1440.0; }

TEST(OknoCzasoweANP, AcrossMidnightAndOpenEnds) {
  struct Wiersz {
    const char *od, *do_;
    double teraz;
    bool otwarte;
  } wiersze[] = {
      {"23:00", "01:00", Godzina(0, 30), true},   {"23:00", "01:00", Godzina(23, 30), true},
      {"23:00", "01:00", Godzina(1, 30), false},  {"23:00", "01:00", Godzina(12, 0), false},
      {"02:00", "22:00", Godzina(21, 0), true},   {"02:00", "22:00", Godzina(1, 0), false},
      {"-", "xx", Godzina(5, 0), true},           {"08:00", "-", Godzina(19, 0), true},
      {"08:00", "-", Godzina(7, 0), false},       {"08:00", "-", Godzina(21, 0), false},
      // A clock many days on: the distance is worked out, not looped day by day.
      {"23:00", "01:00", 4000.0 + Godzina(0, 30), true},
  };
  for (const Wiersz& w : wiersze)
    EXPECT_EQ(OknoCzasoweANP(w.od, w.do_, w.teraz), w.otwarte) << w.od << "-" << w.do_ << " at " << w.teraz;
}

TEST(FiltrPociagowANP, NumbersListsParityAndPatterns) {
  Nastawnia n;
  struct Wiersz {
    const char *filtr, *numer;
    bool sluzy;
  } wiersze[] = {
      {"P", "12344", true},       {"P", "12345", false},     {"P", "TEST", false},      {"N", "12345", true},
      {"1p*n", "1235", true},     {"1p*n", "1234", false},   {"1p*n", "12355", false},  {"1***,2***", "2500", true},
      {"1***,2***", "3500", false}, {"12345,23456", "23456", true}, {"12345,23456", "2345", false},
      {"-", "cokolwiek", true},   {"TEST", "TEST", true},    {"ABC", "ABD", false},
  };
  for (const Wiersz& w : wiersze) EXPECT_EQ(FiltrObslugujeNumer(n, w.filtr, w.numer), w.sluzy) << w.filtr << " " << w.numer;
  EXPECT_FALSE(SprawdzWzorzecNumeru(n, "1234", "1234")) << "a list without p, n or * is no pattern";
}

}  // namespace
