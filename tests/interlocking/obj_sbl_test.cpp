// The automatic line-block end's command state machine, on two bare objects whose events are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interlocking/obj_sbl.h"

namespace {

using Zdarzenia = std::vector<std::string>;

// Two partner ends A and B; every event is written as "A nwbl", "B stop", "A WBL" (a button), and the
// permission of every indication is given unless the test says otherwise.
struct Para : ::testing::Test {
  TObjSBL a, b;
  Zdarzenia zdarzenia;
  bool pozwolenie = true;

  void SetUp() override {
    a.Partner = &b;
    b.Partner = &a;
    Podlacz(a, "A");
    Podlacz(b, "B");
  }
  void Podlacz(TObjSBL& o, const std::string& nazwa) {
    o.OnKomunikat = [this, nazwa](TObjSBL&, const std::string& t) { zdarzenia.push_back(nazwa + " " + t); };
    o.OnPozwolenie = [this](TObjSBL&, const std::string&) { return pozwolenie; };
    o.OnPrzycisk = [this, nazwa](TObjSBL&, const std::string& k) { zdarzenia.push_back(nazwa + " " + k); };
    o.OnAlarm = [this, nazwa](TObjSBL&, const std::string& t) { zdarzenia.push_back(nazwa + " alarm: " + t); };
  }
  Zdarzenia Wez() {
    Zdarzenia z;
    z.swap(zdarzenia);
    return z;
  }
};

// The flags of one end, in the rule table's order.
struct Flagi {
  bool P, W, ZW, ZO, S;
};

TEST_F(Para, TheFirstRuleThatFitsDecides) {
  struct Przypadek {
    const char* Polecenie;
    int32_t Rodzaj;
    Flagi f;
    bool SzlakWolny, Pozwolenie;
    bool Przyjete;
  };
  const Przypadek przypadki[] = {
      {"wbl", 0, {0, 0, 0, 0, 0}, false, true, true},     // rule 1
      {"WBL", 1, {0, 0, 0, 0, 0}, false, true, true},     // lower-cased first
      {"wbl", 0, {0, 0, 0, 0, 0}, false, false, false},   // rule 1 without the permission
      {"wbl", 2, {0, 0, 0, 0, 1}, false, true, false},    // rule 1 decides and refuses kind 2 with Stop
      {"wbl", 0, {1, 0, 0, 0, 1}, false, true, true},     // rule 14 for kind 0
      {"wbl", 2, {1, 0, 0, 0, 0}, true, true, true},      // rule 2 with the line free
      {"wbl", 2, {1, 0, 0, 0, 0}, false, true, false},    // rule 2, line not free
      {"zkb", 1, {1, 0, 0, 0, 0}, true, true, true},      // rule 3
      {"zkb", 0, {1, 0, 0, 0, 0}, true, true, false},     // no rule for kind 0
      {"owbl", 0, {0, 0, 1, 0, 0}, false, true, true},    // rule 4
      {"owbl", 1, {1, 0, 1, 0, 0}, false, true, false},   // rule 5 is kind 2 only
      {"ozkb", 1, {1, 0, 1, 0, 0}, false, true, true},    // rule 6
      {"pzk", 0, {0, 0, 0, 1, 0}, false, true, true},     // rule 7
      {"pzk", 2, {0, 0, 0, 1, 0}, false, true, false},    // kind 2 grants with "poz"
      {"poz", 2, {0, 0, 0, 1, 0}, false, false, false},   // rule 8 without the permission
      {"zwbl", 0, {1, 0, 0, 0, 0}, true, true, true},     // rule 10
      {"zwbl", 0, {1, 0, 0, 0, 1}, true, true, false},    // Stop set
      {"stop", 0, {0, 1, 0, 0, 0}, false, true, true},    // rule 11
      {"stop", 0, {0, 0, 0, 0, 0}, false, true, false},   // kind 0 stops only a sending end
      {"stop", 2, {0, 0, 0, 0, 0}, false, true, true},    // rule 12
      {"ostop", 0, {0, 0, 0, 0, 1}, false, true, false},  // no "ostop" for kind 0
      {"ostop", 1, {0, 1, 0, 0, 1}, false, true, true},   // rule 13
      {"azk", 1, {0, 1, 0, 0, 0}, false, true, true},     // rule 15
      {"awbl", 2, {1, 0, 0, 0, 0}, false, true, true},    // rule 16
      {"poza", 2, {1, 1, 0, 1, 0}, false, true, true},    // rule 17
      {"azwbl", 2, {1, 0, 0, 0, 0}, false, true, true},   // rule 18
      {"xyz", 0, {0, 0, 0, 0, 0}, false, true, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.Polecenie) + " kind " + std::to_string(p.Rodzaj));
    TObjSBL o, partner;
    o.Partner = &partner;
    partner.Partner = &o;
    o.OnPozwolenie = partner.OnPozwolenie = [&](TObjSBL&, const std::string&) { return p.Pozwolenie; };
    o.Rodzaj = partner.Rodzaj = p.Rodzaj;
    o.Przyjazd = p.f.P, o.Wyjazd = p.f.W, o.ZadanieWyslane = p.f.ZW, o.ZadanieOdebrane = p.f.ZO, o.Stop = p.f.S;
    o.SzlakWolny = p.SzlakWolny;
    EXPECT_EQ(o.Sprawdz(p.Polecenie), p.Przyjete);
    // The check has no effect: the command is taken the same way afterwards.
    EXPECT_EQ(o.Wykonaj(p.Polecenie), p.Przyjete);
  }
}

TEST_F(Para, AnEndWithoutAPartnerKeepsOnlyItsOwnStopRules) {
  struct Przypadek {
    const char* Polecenie;
    int32_t Rodzaj;
    Flagi f;
    bool Przyjete;
  };
  const Przypadek przypadki[] = {
      {"wbl", 0, {0, 0, 0, 0, 0}, false},  {"owbl", 0, {0, 0, 1, 0, 0}, false}, {"pzk", 0, {0, 0, 0, 1, 0}, false},
      {"zwbl", 2, {1, 0, 0, 0, 0}, false}, {"azk", 0, {0, 1, 0, 0, 0}, false},  {"azwbl", 2, {1, 0, 0, 0, 0}, false},
      {"stop", 1, {0, 1, 0, 0, 0}, false}, {"ostop", 1, {0, 1, 0, 0, 1}, false},  // kind 1 stops the partner too
      {"stop", 0, {0, 1, 0, 0, 0}, true},  {"stop", 2, {0, 0, 0, 0, 0}, true},
      {"ostop", 2, {0, 0, 0, 0, 1}, true}, {"wbl", 0, {1, 0, 0, 0, 1}, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.Polecenie) + " kind " + std::to_string(p.Rodzaj));
    TObjSBL o;
    Podlacz(o, "S");
    o.Rodzaj = p.Rodzaj;
    o.Przyjazd = p.f.P, o.Wyjazd = p.f.W, o.ZadanieWyslane = p.f.ZW, o.ZadanieOdebrane = p.f.ZO, o.Stop = p.f.S;
    o.SzlakWolny = true;
    EXPECT_EQ(o.Wykonaj(p.Polecenie), p.Przyjete);
    if (!p.Przyjete) EXPECT_TRUE(Wez().empty());
    Wez();
    // Nor does a TD2 reaction reach out to the missing partner.
    o.Polaczony = true;
    o.ZadanieWyslane = true;
    o.UstawStanTD2(2);
    o.StanTD2 = 0;
    o.UstawStanTD2(5);
    o.UstawZajetosc(true);
    Wez();
  }
}

TEST_F(Para, EffectsOfTheRequestTheGrantAndTheStop) {
  // B (receiving) asks, A grants: the indication is raised for B.
  a.Wyjazd = true;
  b.Przyjazd = false;
  ASSERT_TRUE(b.Wykonaj("wbl"));
  EXPECT_TRUE(b.ZadanieWyslane && a.ZadanieOdebrane);
  EXPECT_EQ(Wez(), Zdarzenia{"B ostop"});  // kind 0 frees its exit signal with the request
  a.Wyjazd = false;
  ASSERT_TRUE(a.Wykonaj("pzk"));
  EXPECT_EQ(Wez(), Zdarzenia{"B nwbl"});
  EXPECT_TRUE(a.ZgodaWydana && b.ZgodaOtrzymana);
  EXPECT_FALSE(a.ZadanieOdebrane || b.ZadanieWyslane);

  // Kind 1 stops both ends; the emergency grant of a sending end turns the line round unchecked.
  a.Rodzaj = b.Rodzaj = 1;
  a.Wyjazd = true;
  ASSERT_TRUE(a.Wykonaj("stop"));
  EXPECT_EQ(Wez(), (Zdarzenia{"A stop", "B stop"}));
  EXPECT_TRUE(a.Stop && b.Stop);
  a.Stop = b.Stop = false;
  a.Polaczony = true;
  ASSERT_TRUE(a.Wykonaj("azk"));
  EXPECT_EQ(Wez(), (Zdarzenia{"B dzwbl", "B dwbl", "B stop", "A POZ"}));
  EXPECT_TRUE(a.Awaryjne && b.Awaryjne && b.Stop);

  // A kind-0 end clears its Stop with the request and says so.
  TObjSBL c, d;
  c.Partner = &d, d.Partner = &c;
  Podlacz(c, "C");
  c.Stop = true;
  ASSERT_TRUE(c.Wykonaj("wbl"));
  EXPECT_EQ(Wez(), Zdarzenia{"C ostop"});
  EXPECT_FALSE(c.Stop);
}

TEST_F(Para, TD2StatesDriveTheEnd) {
  a.Rodzaj = b.Rodzaj = 2;
  a.Polaczony = b.Polaczony = true;
  // 0 -> 5 at an arriving end whose partner's first section is free: "POZ" at once.
  a.Przyjazd = true;
  a.UstawStanTD2(5);
  EXPECT_EQ(Wez(), Zdarzenia{"A POZ"});
  // 6 -> 5 takes the request back; 9 ends the block.
  a.UstawStanTD2(6);
  a.UstawStanTD2(5);
  EXPECT_EQ(Wez(), Zdarzenia{"A -WBL"});
  a.UstawStanTD2(9);
  EXPECT_EQ(Wez(), Zdarzenia{"A KO"});
  a.UstawStanTD2(9);
  EXPECT_TRUE(Wez().empty());
  // Not connected: states are not taken.
  a.UstawPolaczenie(false);
  EXPECT_EQ(a.StanTD2, 0);
  a.UstawStanTD2(5);
  EXPECT_EQ(a.StanTD2, 0);
  // Reconnected while a request is pending: "WBL" is sent again.
  a.ZadanieWyslane = true;
  a.UstawPolaczenie(true);
  EXPECT_EQ(Wez(), Zdarzenia{"A WBL"});
  // A sending end connected by the popup re-sends "WBL" once.
  b.Polaczony = false;
  b.Wyjazd = true;
  b.PonowWBL = true;
  b.UstawPolaczenie(true);
  EXPECT_EQ(Wez(), Zdarzenia{"B WBL"});
  EXPECT_FALSE(b.PonowWBL);
}

TEST_F(Para, AnEmergencyGrantMadeOnTheSimulatorsWordIsRecorded) {
  // A asked; TD2 reports state 2 and B, which can grant only in the emergency form, grants.
  a.Rodzaj = b.Rodzaj = 2;
  a.Polaczony = true;
  a.ZadanieWyslane = true;
  b.ZadanieOdebrane = true;
  b.Przyjazd = b.Wyjazd = true;  // neither "poz" rule fits, "poza" does
  a.UstawStanTD2(2);
  const Zdarzenia z = Wez();
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.back(), "B alarm: pozwolenie awaryjne na żądanie TD2");
  EXPECT_TRUE(b.ZgodaWydana && a.ZgodaOtrzymana);
  // The ordinary grant leaves no alarm.
  TObjSBL c, d;
  c.Partner = &d, d.Partner = &c;
  Podlacz(c, "C");
  Podlacz(d, "D");
  c.Rodzaj = d.Rodzaj = 2;
  c.Polaczony = true;
  c.ZadanieWyslane = d.ZadanieOdebrane = true;
  c.UstawStanTD2(2);
  EXPECT_EQ(Wez(), Zdarzenia{"C nwbl"});
}

TEST_F(Para, AWaitingReactionRetriedFromInsideItsOwnCommandsEnds) {
  // A waits (TD2 state 5, arriving, B's entry occupied). B, receiving too, takes neither "wbl" nor
  // "zkb"; its "zwbl" is refused while its line is not free, and A waits.
  a.Polaczony = true;
  a.Przyjazd = true;
  b.Przyjazd = true;
  b.WjazdZajety = true;
  int wejscia = 0;
  b.OnKomunikat = [&](TObjSBL&, const std::string& t) {
    zdarzenia.push_back("B " + t);
    // The command language turns the line round and tells both ends: A is re-entered from inside.
    if (++wejscia < 50) a.UstawKierunek(true, false, false);
  };
  a.UstawStanTD2(5);
  EXPECT_TRUE(a.Oczekuje);
  EXPECT_TRUE(Wez().empty());
  // Now B's line is free: the retry releases the direction once, and A, re-entered by the
  // indication, does not start the same attempt again from inside it.
  b.SzlakWolny = true;
  b.UstawZajetosc(true);
  EXPECT_EQ(wejscia, 1);
  EXPECT_EQ(Wez(), Zdarzenia{"B nzwbl"});
  EXPECT_TRUE(b.ZwolnienieWydane && a.ZwolnienieOtrzymane);
  EXPECT_TRUE(a.Oczekuje);  // it waits for the next change
}

TEST_F(Para, DirectionAndMarkers) {
  a.Stop = true;
  a.UstawKierunek(true, false, true);
  EXPECT_TRUE(a.SzlakWolny);
  EXPECT_FALSE(a.Stop);
  EXPECT_EQ(Wez(), Zdarzenia{"A ostop"});
  a.UstawKierunek(false, true, true);
  EXPECT_FALSE(a.SzlakWolny);  // only a receiving end's line is free for handing back
  a.ZgodaWydana = a.ZgodaOtrzymana = a.ZwolnienieOtrzymane = a.ZwolnienieWydane = a.Awaryjne = true;
  a.CzasMinal();
  EXPECT_FALSE(a.ZgodaWydana || a.ZgodaOtrzymana || a.ZwolnienieOtrzymane || a.ZwolnienieWydane || a.Awaryjne);
}

}  // namespace
