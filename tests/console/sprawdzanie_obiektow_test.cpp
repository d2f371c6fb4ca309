// What the feasibility check answers for the element commands, where it differs from what the command
// itself does.
#include <gtest/gtest.h>

#include <string>

#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

TEST_F(Obiekty, CheckAnswersWithoutEffectAndByItsOwnRules) {
  const int32_t z = Zwrotnica("Z1", "It1");
  n.ZwrotniceWk[z].NumerPociagu.clear();
  const int32_t c = Zwrotnica("Z9", "ct");
  n.ZwrotniceWk[c].NumerPociagu.clear();
  n.ZwrotniceWk[c].LezyPlus = 0;
  n.ZwrotniceWk[c].LezyMinus = 1;
  const int32_t o = Odcinek("It2");
  n.Odcinki[o].NumerDoWpisania = 1;
  const int32_t s = Sygnal("S1");
  n.Sygnaly[s].Zastepczy = 1;
  TPrzejazdSz ssp;
  ssp.Opis = "Ssp1";
  ssp.LiczbaTorow = 2;
  n.PrzejazdySz.push_back(ssp);
  TPrzejazd prz;
  prz.Opis = "km 3";
  prz.Sterowany = 1;
  n.Przejazdy.push_back(prz);
  TPBL b;
  b.Nazwa = "P1";
  n.PBLe.push_back(b);

  struct Przypadek {
    std::string Tekst;
    bool Wykonalne;
  };
  const Przypadek przypadki[] = {
      {"Z1 plus", false},      // lies plus already: the item is not offered, though typed it succeeds
      {"Z1 minus", true},      {"Z1 ksr", true},        {"Z1 zds", true},
      {"Z9 plusbz", false},    // no circuit of its own
      {"Z9 plus", true},       {"It2 Numer:1", true},   // occupied ("????") and open for a number
      {"It2 zmk", true},       {"It2 orez", true},      {"S1 ppoc", true},
      {"S1 stop", true},       {"S1 zdp", true},        {"S1 osz", false},
      {"S1 sz", true},         {"S1 zcz", false},       {"Ssp1 zeruj", true},
      {"Ssp1 wlct2", true},    {"Ssp1 wylct3", false},  {"Ssp1 awssp1p", false},
      {"km 3 zamk", true},     {"km 4 zamk", false},    {"P1 wbl", true},
      {"P1 poz", false},       {"S1 Q9 pociag", true},  // a route is the command's to decide
      {"anp", false},          {"anuluj", true},        {"czas 12:00", true},
      {"czas jutro", false},
      {"Z1 minusbz", true},    // as "minus": the permission with the occupied circuit allowed
      {"S1 ostop", true},      {"S1 koniec", false},    // no start is selected
      {"km 3 wluz", true},     // offered, though the command itself does nothing
      {"Ssp1 awr", true},      {"Ssp2 oawr", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    EXPECT_EQ(SprawdzPolecenie(n, p.Tekst), p.Wykonalne);
  }
  EXPECT_TRUE(n.memLogInfo.empty());
  EXPECT_TRUE(potwierdzenie.Pytania.empty());
  EXPECT_EQ(n.Sygnaly[s].WybranyStartPoc, 0);

  // Without the setting voltage the check offers no throw and no "ksr"; typed, "ksr" still works.
  n.NapiecieNastawcze = 0;
  EXPECT_FALSE(SprawdzPolecenie(n, "Z1 minus"));
  EXPECT_FALSE(SprawdzPolecenie(n, "Z1 ksr"));
  EXPECT_TRUE(SprawdzPolecenie(n, "Z1 stop"));
  EXPECT_TRUE(Wykonaj("Z1 ksr"));
}

}  // namespace
