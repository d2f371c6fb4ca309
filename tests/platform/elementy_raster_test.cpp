// The element drawings on the QPainter canvas: the colours a real paint leaves at the pixels where
// the block lamps, the switch legs, the signal heads and frames and the crossings' roads lie.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aplikacja.h"
#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/poprawki_pikseli.h"
#include "panel/rysowanie_pulpitu.h"
#include "platform/plotno_qt.h"

namespace {

class ElementyRaster : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ZapewnijAplikacje(); }

  ElementyRaster() {
    WypelnijPoprawkiPikseli(n);
    n.PierwszeRysowanie = 0;
    n.PokazNumeryZw = 0;
  }

  // The colour at a pixel of the layout bitmap (16 px per cell), found in the paint box.
  uint32_t Kolor(int32_t x, int32_t y) {
    PrzeliczNaEkran(n.WysokoscPaskaStanu, pole.Szerokosc(), pole.Wysokosc(), widok, x, y);
    return KolorZQt(pole.Obraz().pixel(x, y));
  }
  // The pixels around (x, y), one letter a colour, for failure messages.
  std::string Okolica(int32_t x, int32_t y) {
    std::string s;
    for (int32_t j = y - 8; j <= y + 8; ++j) {
      for (int32_t i = x - 12; i <= x + 12; ++i) {
        const uint32_t k = Kolor(i, j);
        s += i == x && j == y ? '@'
             : k == KolorTla ? '.'
             : k == KolorSzary ? 'g'
             : k == KolorCzerwony ? 'R'
             : k == KolorZielony ? 'G'
             : k == KolorZolty ? 'Y'
             : k == KolorPurpurowy ? 'M'
             : k == KolorBlekitny ? 'C'
             : k == KolorBialy ? 'W'
                               : '?';
      }
      s += '\n';
    }
    return s;
  }
  // How many pixels of a colour lie in the rectangle of layout-bitmap pixels (x1, y1)..(x2, y2).
  int32_t Ile(uint32_t kolor, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t ile = 0;
    for (int32_t y = y1; y <= y2; ++y)
      for (int32_t x = x1; x <= x2; ++x) ile += Kolor(x, y) == kolor;
    return ile;
  }
  void Rysuj(bool faza) {
    n.FazaMigania = faza;
    RysujPulpit(n, pole, bufory, widok);
  }

  Nastawnia n;
  TPlotnoQt pole{1224, 756};
  TBuforyPulpitu bufory;
  TWidokRysowania widok;
};

struct TPiksel {
  const char* Opis;
  int32_t X, Y;
  uint32_t Kolor;
};

#define SPRAWDZ_PIKSELE(lista, kontekst)                                                          \
  for (const TPiksel& p : lista)                                                                  \
  EXPECT_EQ(Kolor(p.X, p.Y), p.Kolor) << kontekst << ": " << p.Opis << "\n" << Okolica(p.X, p.Y)

// A semi-automatic end at cell (10, 10) facing +x, its centre X = (168, 168): L2 the bar X-5..X+5,
// L3 the arrow X-10..X-4 against the direction, L4 the pennant above the L3 end, L1 the dark arrow.
TEST_F(ElementyRaster, BlockLampsLightWhereTheirShapesLieAndTheSemiAutomaticOnesBlinkLitInThePhaseOn) {
  TPBL b;
  b.Nazwa = "st_KolBor", b.PozycjaX = 10, b.PozycjaY = 10, b.StanPBL = 12;
  n.PBLe.push_back(b);
  Rysuj(true);
  const TPiksel stan12[] = {
      {"L2, the middle bar", 168, 168, KolorCzerwony}, {"L3, against the direction", 159, 168, KolorCzerwony},
      {"L1 is dark", 176, 168, KolorTla},             {"the pennant at the L3 end", 159, 162, KolorZielony},
      {"nothing at the L1 end", 177, 162, KolorTla},
  };
  SPRAWDZ_PIKSELE(stan12, "state 12");

  n.PBLe[0].StanPBL = 11;  // the pennant blinks yellow
  Rysuj(true);
  EXPECT_EQ(Kolor(159, 162), KolorZolty) << Okolica(159, 162);
  Rysuj(false);
  EXPECT_EQ(Kolor(159, 162), KolorTla) << Okolica(159, 162);
  EXPECT_EQ(Kolor(168, 168), KolorCzerwony) << "steady lamps stay lit";
}

// A switch at (20, 10): common leg to (19, 10), plus to (21, 10), minus up to (21, 9). Its leg midpoints
// are M(common) (320, 168), M(plus) (336, 168), M(minus) (336, 160); the minus stub is the last quarter.
TEST_F(ElementyRaster, SwitchLegsAndStubsShowTheStateAndTheTrailedSwitchDisappearsInThePhaseOff) {
  TZwWk z;
  z.NazwaIT = "iz1", z.Nazwa = "1";
  z.PozycjaX = 20, z.PozycjaY = 10, z.WspolnyX = 19, z.WspolnyY = 10;
  z.PlusX = 21, z.PlusY = 10, z.MinusX = 21, z.MinusY = 9;
  z.Vplus = 100, z.Vminus = 40;
  z.LezyPlus = 1;
  z.NumerPociagu = "1234";
  n.ZwrotniceWk.push_back(z);
  Rysuj(true);
  const TPiksel zajeta[] = {
      {"the plus leg", 328, 168, KolorCzerwony},
      {"the minus stub", 335, 161, KolorCzerwony},
      {"the minus leg's first three quarters", 324, 165, KolorTla},
  };
  SPRAWDZ_PIKSELE(zajeta, "occupied, lying plus");

  n.ZwrotniceWk[0].NumerPociagu.clear();
  Rysuj(true);
  EXPECT_EQ(Kolor(328, 168), KolorSzary);
  EXPECT_EQ(Kolor(335, 161), KolorSzary) << Okolica(335, 161);

  n.ZwrotniceWk[0].Rozpruta = 1;
  Rysuj(true);
  EXPECT_EQ(Kolor(328, 168), KolorCzerwony);
  EXPECT_EQ(Kolor(324, 165), KolorCzerwony) << "both legs in the phase on\n" << Okolica(324, 165);
  Rysuj(false);
  EXPECT_EQ(Kolor(328, 168), KolorTla);
  EXPECT_EQ(Kolor(324, 165), KolorTla) << Okolica(324, 165);
}

// A train signal at (30, 10) facing +x: its wedge covers (488, 167); its cell square (481, 161) to
// (496, 176) carries the state frame.
TEST_F(ElementyRaster, ASignalHeadShowsItsAspectAndARouteBeingSetBlinksItsFrameCyan) {
  TSygn s;
  s.Nazwa = "A", s.PozycjaX = 30, s.PozycjaY = 10, s.PrzedX = 29, s.PrzedY = 10, s.ZaX = 31, s.ZaY = 10;
  s.StartPoc = 1, s.WolnaDrogaPoc = 1;
  n.Sygnaly.push_back(s);
  Rysuj(true);
  EXPECT_EQ(Kolor(488, 167), KolorZielony) << Okolica(488, 167);
  EXPECT_EQ(Kolor(481, 168), KolorTla) << "no frame";

  n.Sygnaly[0].CzasOczekiwaniaSSP = 5000;  // waiting for an SSP crossing to close
  Rysuj(true);
  EXPECT_EQ(Kolor(488, 167), KolorSzary) << Okolica(488, 167);

  n.Sygnaly[0].WolnaDrogaPoc = 0;
  n.Sygnaly[0].NastawianiePoc = 1;
  Rysuj(true);
  EXPECT_EQ(Kolor(481, 168), KolorBlekitny) << Okolica(481, 168);
  EXPECT_EQ(Kolor(495, 168), KolorBlekitny) << Okolica(495, 168);
  Rysuj(false);
  EXPECT_EQ(Kolor(481, 168), KolorTla) << Okolica(481, 168);
  n.Sygnaly[0].CzasNastawiania = 120000;  // the setting alarm: red in the phase off
  Rysuj(false);
  EXPECT_EQ(Kolor(481, 168), KolorCzerwony) << Okolica(481, 168);
}

// The Ie-104 train end of a signal at (30, 20) facing +x: a dotted outline from x 484 to 491 and y 322
// to 333 around R = (487.51, 327.51), not filled.
TEST_F(ElementyRaster, TheIe104TrainEndIsADottedOutlineAroundAnEmptyInside) {
  n.SymbSygnKPIe104 = 1;
  TSygn s;
  s.Nazwa = "A5", s.PozycjaX = 30, s.PozycjaY = 20, s.PrzedX = 29, s.PrzedY = 20, s.ZaX = 31, s.ZaY = 20;
  s.KoniecPoc = 1;
  n.Sygnaly.push_back(s);
  Rysuj(true);
  const int32_t lewa = Ile(KolorSzary, 483, 322, 484, 333), prawa = Ile(KolorSzary, 490, 322, 491, 333);
  EXPECT_GT(lewa, 4) << Okolica(487, 327);
  EXPECT_LT(lewa, 24) << "dotted, not a solid edge\n" << Okolica(487, 327);
  EXPECT_GT(prawa, 4);
  EXPECT_LT(prawa, 24);
  EXPECT_EQ(Ile(KolorSzary, 486, 324, 488, 331), 0) << "the inside stays empty\n" << Okolica(487, 327);
}

// A station crossing from (40, 5) down to (40, 12), road at x 647..648, with a track crossing it at
// (648, 168); an SSP from (50, 5) down to (50, 12) with its track-1 sensor at (808, 168).
TEST_F(ElementyRaster, CrossingRoadsAreCutWhereTracksCrossThemAndSspSensorsShowTheirTrack) {
  TPrzejazd p;
  p.Opis = "km_1", p.Koniec1X = 40, p.Koniec1Y = 5, p.Koniec2X = 40, p.Koniec2Y = 12;
  p.PunktyPrzeciecia.push_back({648, 168});
  n.Przejazdy.push_back(p);
  TPrzejazdSz ssp;
  ssp.Opis = "km_2", ssp.Koniec1X = 50, ssp.Koniec1Y = 5, ssp.Koniec2X = 50, ssp.Koniec2Y = 12;
  ssp.NumeryTorow = {"1"};
  ssp.PunktyCzujnikow.push_back({808, 168, "1"});
  n.PrzejazdySz.push_back(ssp);
  Rysuj(true);
  const TPiksel otwarty[] = {
      {"the open road", 648, 150, KolorPurpurowy},
      {"the gap where the track crosses", 648, 168, KolorTla},
      {"the gap's edge", 648, 163, KolorTla},
      {"the SSP road", 808, 150, KolorSzary},
      {"the sensor's gap", 808, 168, KolorTla},
      {"a sensor dot of track 1", 806, 163, KolorSzary},
  };
  SPRAWDZ_PIKSELE(otwarty, "open");

  n.PrzejazdySz[0].CzujnikiWylaczone[0] = 1;
  Rysuj(true);
  EXPECT_EQ(Kolor(806, 163), KolorBialy) << "the sensors of track 1 are off\n" << Okolica(806, 163);
  n.PrzejazdySz[0].CzujnikiWylaczone[0] = 0;
  n.PrzejazdySz[0].WlaczonyRecznie[0] = 1;
  Rysuj(true);
  EXPECT_EQ(Kolor(806, 163), KolorCzerwony) << "track 1 held by hand\n" << Okolica(806, 163);
}

// A section from (2, 5) to (8, 5), its axis at y 88 from x 32 to 144: the train number centred at
// (88, 87), the track name's plate around its label point (88, 76). A plate and a screen link as
// texts, and the no-electrification sign in cell (40, 20).
TEST_F(ElementyRaster, NumbersPlatesAndTextsShowTheirColoursAndTheNoElectrificationSignIsStruckRed) {
  TOdcinek o;
  o.NazwaIT = "it1", o.NazwaToru = "1", o.NumerPociagu = "123", o.PokazNumerPociagu = 1, o.StykSygnalu = 1;
  o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
  n.Odcinki.push_back(o);
  n.PokazNumeryTorow = 1;
  TObiekt tabliczka;
  tabliczka.Tekst = "Uwaga", tabliczka.Tabliczka = 1, tabliczka.PozycjaX = 20, tabliczka.PozycjaY = 20;
  TObiekt lacze;
  lacze.Tekst = "obraz:Lipno", lacze.PozycjaX = 30, lacze.PozycjaY = 20;
  TObiekt znak;
  znak.Typ = 38, znak.PozycjaX = 40, znak.PozycjaY = 20;
  n.Obiekty = {tabliczka, lacze, znak};
  Rysuj(true);

  EXPECT_GT(Ile(KolorCzerwony, 78, 80, 98, 94), 20) << "the number's box\n" << Okolica(88, 87);
  EXPECT_GT(Ile(KolorBialy, 78, 80, 98, 94), 5) << "the number's digits\n" << Okolica(88, 87);
  EXPECT_EQ(Kolor(78, 70), KolorPomaranczowy) << "the joint's plate\n" << Okolica(78, 70);
  EXPECT_EQ(Kolor(98, 82), KolorPomaranczowy) << Okolica(98, 82);
  EXPECT_EQ(Kolor(100, 76), KolorTla) << "the plate ends 11.2 units beside the label point";

  // The plate is a box as large as its text, black on orange; the link white on dark blue.
  EXPECT_GT(Ile(0x00A0FF, 308, 317, 348, 337), 40) << Okolica(328, 327);
  EXPECT_GT(Ile(KolorCzarny, 318, 322, 338, 332), 5);
  EXPECT_GT(Ile(0x802000, 468, 317, 508, 337), 40) << Okolica(488, 327);
  EXPECT_GT(Ile(KolorBialy, 468, 317, 508, 337), 5);

  EXPECT_EQ(Kolor(647, 330), KolorCzerwony) << "the red stroke (3, 6)-(12, 15)\n" << Okolica(647, 330);
  EXPECT_EQ(Kolor(649, 330), KolorSzary) << "the lightning's stroke (4, 10)-(10, 10)\n" << Okolica(649, 330);
}

}  // namespace
