// The command language's frame: the split of a text, the link rule, the "P" line and the messages of
// every result code.
#include "console/polecenia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"

namespace {

struct Polecenia : ::testing::Test {
  Nastawnia n;
  ZegarTestowy zegar;
  KlawiaturaTestowa klawiatura;

  void SetUp() override {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Klawiatura = &klawiatura;
    n.BrakTransmisji = 0;
  }

  // The recorder's command pane without the two time stamps: "P W1 pociag", "I ...".
  std::vector<std::string> Wpisy() const {
    std::vector<std::string> w;
    for (const std::string& l : n.memLogInfo) w.push_back(l.substr(l.find(") ") + 2));
    return w;
  }
};

using Linie = std::vector<std::string>;

TEST_F(Polecenia, TextSplitsAtTheLastBlankBeforeTheFirstColon) {
  struct Przypadek {
    std::string Tekst, T, Obiekt, Klucz, Slowo;
    bool Podzial;
  };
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
    EXPECT_EQ(w.MaPodzial, p.Podzial);
  }
}

TEST_F(Polecenia, WithTheCaseOptionTheObjectKeyKeepsItsCapitals) {
  n.RozrWielZn = 1;
  const TPolecenie w = RozbierzPolecenie(n, "CZAS 12:00");
  EXPECT_EQ(w.KluczObiektu, "CZAS");
  EXPECT_EQ(w.L, "czas 12:00");
}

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

}  // namespace
