// The block symbols of line-block ends: which lamps light in which colour, blinking, the pennant's side,
// the label and its mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interlocking/krok.h"
#include "interlocking/obj_sbl.h"
#include "panel/bloki_rys.h"
#include "panel/kolory.h"
#include "tests/panel/scena_pulpitu.h"

namespace {

using Kolory = std::vector<uint32_t>;
constexpr uint32_t Sz = KolorSzary, Zo = KolorZolty, Cz = KolorCzerwony, Ze = KolorZielony, Pu = KolorPurpurowy;

// One block end at cell (10, 10); the lamps are the filled polygons, in the drawing order L2, L1, L3, L4.
struct SymbolBlokady : ::testing::Test, TScenaPulpitu {
  Kolory Lampy() {
    Kolory k;
    for (const TOperacjaPlotna& op : L().Tylko(TRodzajOperacji::Wielokat)) k.push_back(op.Pedzel.Kolor);
    return k;
  }
  std::vector<TOperacjaPlotna> Wielokaty() { return L().Tylko(TRodzajOperacji::Wielokat); }
};

struct BlokadaSBL : SymbolBlokady {
  TObjSBL* o = nullptr;
  TObjSBL* partner = nullptr;
  void SetUp() override {
    for (int i = 0; i < 2; ++i) n.ObiektySBL.push_back(std::make_unique<TObjSBL>());
    o = n.ObiektySBL[0].get();
    partner = n.ObiektySBL[1].get();
    o->Partner = partner;
    TBLin b;
    b.Nazwa = "st_KolLip", b.PozycjaX = 10, b.PozycjaY = 10, b.ObiektSBL = o;
    n.BLinie.push_back(b);
  }
};

TEST_F(BlokadaSBL, TheLastMatchingRowWinsWithinTheKinds) {
  struct Przypadek {
    const char* Opis;
    int32_t Rodzaj;
    bool P, W, SW, SWPartnera, S, ZO, A;
    Kolory Lampy;  // L2, L1, L3, L4 as drawn (background lamps are not drawn)
  };
  const Przypadek przypadki[] = {
      {"no direction", 0, 0, 0, 0, 0, 0, 0, 0, {Sz, Sz, Sz}},
      {"no direction, kind 2 stopped", 2, 0, 0, 0, 0, 1, 0, 0, {Pu, Pu, Pu}},
      {"no direction, kind 0 stopped", 0, 0, 0, 0, 0, 1, 0, 0, {Sz, Sz, Sz}},
      {"departure", 1, 0, 1, 0, 0, 0, 0, 0, {Zo, Zo}},
      {"departure, line free at the partner", 1, 0, 1, 0, 1, 0, 0, 0, {Zo, Zo, Ze}},
      {"departure stopped over line free", 1, 0, 1, 1, 0, 1, 0, 0, {Pu, Pu}},
      {"arrival, line free", 0, 1, 0, 1, 0, 0, 0, 0, {Zo, Zo, Ze}},
      {"arrival stopped, kind 1", 1, 1, 0, 0, 0, 1, 0, 0, {Pu, Pu}},
      {"arrival stopped, kind 0", 0, 1, 0, 0, 0, 1, 0, 0, {Zo, Zo}},
      {"request received, emergency, kind 2", 2, 1, 0, 0, 0, 0, 1, 1, {Cz}},  // L3 blinks dark in phase on
  };
  n.FazaMigania = 1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    o->Rodzaj = p.Rodzaj;
    o->Przyjazd = p.P, o->Wyjazd = p.W, o->SzlakWolny = p.SW, o->Stop = p.S, o->ZadanieOdebrane = p.ZO,
    o->Awaryjne = p.A;
    partner->SzlakWolny = p.SWPartnera;
    Rysuj();
    EXPECT_EQ(Lampy(), p.Lampy);
  }
}

TEST_F(BlokadaSBL, BlinkingLampsAreDarkInThePhaseOnAndTheGreenPennantPointsAlong) {
  o->Wyjazd = true;
  o->ZgodaOtrzymana = true;  // row 6: L1 blinks yellow
  n.FazaMigania = 1;
  Rysuj();
  EXPECT_EQ(Lampy(), Kolory{Zo});
  EXPECT_TRUE(n.MiganieSBL);
  n.FazaMigania = 0;
  Rysuj();
  EXPECT_EQ(Lampy(), (Kolory{Zo, Zo}));

  // The green pennant stands at the L1 end (right of the centre at orientation 0), any other at L3.
  o->ZgodaOtrzymana = false;
  o->SzlakWolny = true;
  Rysuj();
  EXPECT_FALSE(n.MiganieSBL);
  const int32_t srodek = 16 * 10 + 8;
  ASSERT_EQ(Wielokaty().size(), 3u);
  const auto zielony = Wielokaty();
  for (const TPunktCalk& p : zielony[2].Punkty) EXPECT_GT(p.X, srodek);
  o->Rodzaj = 0;
  o->Wyjazd = false;
  o->Przyjazd = true;
  o->ZgodaWydana = true;  // row 12: a yellow pennant
  Rysuj();
  const auto zolty = Wielokaty();
  ASSERT_EQ(zolty.size(), 3u);
  EXPECT_EQ(zolty[2].Pedzel.Kolor, Zo);
  for (const TPunktCalk& p : zolty[2].Punkty) EXPECT_LT(p.X, srodek);
}

// Every window's paint clears the flag the step repaints blinking lamps by, and windows paint in any
// order: a paint whose view does not show the blinking end must not stop the blinking in another.
TEST_F(BlokadaSBL, ABlinkingEndOutsideTheViewStillAsksForTheBlinkRepaints) {
  o->Wyjazd = true;
  o->ZgodaOtrzymana = true;  // row 6: L1 blinks
  n.BrakTransmisji = 0;      // nothing else blinks
  Rysuj();                   // the window that shows it
  widok.OriginX = 64;        // then one showing the next screen, where the end at (10, 10) is not
  Rysuj();
  EXPECT_TRUE(Lampy().empty());
  EXPECT_TRUE(n.MiganieSBL);
  EXPECT_TRUE(CosMiga(n)) << "the step repaints at the next blink phase";
  o->ZgodaOtrzymana = false;
  Rysuj();
  EXPECT_FALSE(n.MiganieSBL);
  EXPECT_FALSE(CosMiga(n));
  // An end whose partner is worked through TD2 is drawn nowhere.
  o->ZgodaOtrzymana = true;
  n.BLinie[0].PartnerTD2 = 1;
  Rysuj();
  EXPECT_FALSE(n.MiganieSBL);
}

TEST_F(BlokadaSBL, LabelMarkAndEndsWithoutAnObjectOrShownByThePartner) {
  n.TrybLacza.TD2TCP = 1;
  n.BLinie[0].LiniaTD2 = 1;
  n.BLinie[0].NazwaPolaczenia = "Lipno / L3";
  o->Wyjazd = true;
  Rysuj();
  EXPECT_EQ(L().Teksty(), std::vector<std::string>{"KolLip (Lipno / L3)!"});
  o->StanTD2 = 3;
  Rysuj();
  EXPECT_EQ(L().Teksty(), std::vector<std::string>{"KolLip (Lipno / L3)"});
  // An end without its object shows a dark symbol; one whose partner is worked through TD2 none.
  n.BLinie[0].ObiektSBL = nullptr;
  o->Partner = nullptr;
  Rysuj();
  EXPECT_TRUE(Lampy().empty());
  n.BLinie[0].PartnerTD2 = 1;
  Rysuj();
  EXPECT_TRUE(L().Teksty().empty());
}

TEST_F(SymbolBlokady, EverySemiAutomaticStateInThePhaseOnAndOff) {
  TPBL b;
  b.Nazwa = "BorKol", b.PozycjaX = 10, b.PozycjaY = 10;
  n.PBLe.push_back(b);
  // L2, L1, L3, L4 of states 0..14 with the blink phase on; then which of them go dark in the phase off.
  struct Przypadek {
    int32_t Stan;
    Kolory Wlaczona, Wylaczona;
  };
  const Przypadek przypadki[] = {
      {0, {Sz, Sz, Sz}, {Sz, Sz, Sz}},  {1, {Zo, Zo}, {Zo}},        {2, {Zo, Zo}, {Zo, Zo}},
      {3, {Cz, Zo}, {Cz, Zo}},          {4, {Cz, Cz}, {Cz, Cz}},    {5, {Zo, Zo}, {Zo}},
      {6, {Zo, Zo}, {Zo}},              {7, {Zo, Zo}, {Zo}},        {8, {Zo, Zo}, {Zo, Zo}},
      {9, {Cz, Zo}, {Cz, Zo}},          {10, {Cz, Cz}, {Cz, Cz}},   {11, {Cz, Cz, Zo}, {Cz, Cz}},
      {12, {Cz, Cz, Ze}, {Cz, Cz, Ze}}, {13, {Zo, Zo}, {Zo}},       {14, {Zo, Zo}, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE("state " + std::to_string(p.Stan));
    n.PBLe[0].StanPBL = p.Stan;
    n.FazaMigania = 1;
    Rysuj();
    EXPECT_EQ(Lampy(), p.Wlaczona);
    n.FazaMigania = 0;
    Rysuj();
    EXPECT_EQ(Lampy(), p.Wylaczona);
  }
  // The pennant of a semi-automatic end stands at the L3 end also when green.
  n.PBLe[0].StanPBL = 12;
  Rysuj();
  const auto lampy = Wielokaty();
  for (const TPunktCalk& p : lampy.back().Punkty) EXPECT_LT(p.X, 16 * 10 + 8);
  EXPECT_EQ(L().Teksty(), std::vector<std::string>{"BorKol"});
}

TEST_F(SymbolBlokady, TurnedPlatesHaveOrderedCorners) {
  for (int32_t orientacja = 0; orientacja < 4; ++orientacja) {
    SCOPED_TRACE("orientation " + std::to_string(orientacja));
    n.PBLe.clear();
    TPBL b;
    b.Nazwa = "P", b.PozycjaX = 10, b.PozycjaY = 10, b.Orientacja = orientacja, b.Wyrozniony = 1;
    n.PBLe.push_back(b);
    n.WybranyPBL = "P";
    Rysuj();
    const auto prostokaty = L().Tylko(TRodzajOperacji::Prostokat);
    ASSERT_GE(prostokaty.size(), 2u);
    for (const TOperacjaPlotna& r : prostokaty) {
      EXPECT_LT(r.Punkty[0].X, r.Punkty[1].X);
      EXPECT_LT(r.Punkty[0].Y, r.Punkty[1].Y);
    }
  }
}

}  // namespace
