// The example station's tracks meet its switches: every section that runs from a switch leg starts
// exactly where that leg is drawn to, so no leg shows a gap at any switch position.
#include <gtest/gtest.h>

#include <ostream>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "panel/odcinki_rys.h"
#include "panel/zwrotnice_rys.h"

// Points in failure messages.
void PrintTo(const TPunktJ& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

namespace {

struct TNoga {
  int32_t X, Y;
  TPunkt Przesuniecie;
};

// The end of section i drawn at its end 1 (koniec1) or end 2, after switch offsets and skew.
TPunktJ Koniec(const Nastawnia& n, int32_t i, bool koniec1) {
  const TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
  const TKawalkiOdcinka k = LiczKoniecOdcinka(n, i, KoniecOdcinka1(o), KoniecOdcinka2(o));
  return koniec1 ? k.A1 : k.Liczba == 2 ? k.B2 : k.B1;
}

TEST(PrzykladNogi, EverySectionAtASwitchLegStartsAtThatLegsMidpoint) {
  Nastawnia n;
  WczytajPulpit(n, std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx");
  ASSERT_TRUE(n.memLogAlarmy.empty()) << n.memLogAlarmy.front();
  int32_t spotkania = 0;
  for (const TZwWk& z : n.ZwrotniceWk) {
    if (z.Vplus == 0 || z.Vminus == 0) continue;  // derailers draw their own track line
    const TNoga nogi[] = {{z.WspolnyX, z.WspolnyY, z.PrzesuniecieWspolnego},
                          {z.PlusX, z.PlusY, z.PrzesunieciePlus},
                          {z.MinusX, z.MinusY, z.PrzesuniecieMinus}};
    for (const TNoga& noga : nogi) {
      for (int32_t i = 0; i < static_cast<int32_t>(n.Odcinki.size()); ++i) {
        const TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
        for (bool koniec1 : {true, false}) {
          const int32_t sx = koniec1 ? o.S1X : o.S2X, sy = koniec1 ? o.S1Y : o.S2Y;
          const int32_t px = koniec1 ? o.P1X : o.P2X, py = koniec1 ? o.P1Y : o.P2Y;
          if (sx != z.PozycjaX || sy != z.PozycjaY || px != noga.X || py != noga.Y) continue;
          ++spotkania;
          EXPECT_EQ(Koniec(n, i, koniec1), SrodekNogi(z, noga.X, noga.Y, noga.Przesuniecie))
              << "switch " << z.Nazwa << ", leg (" << noga.X << "," << noga.Y << "), section " << i;
        }
      }
    }
  }
  EXPECT_GE(spotkania, 12) << "the diverging legs are among them";
}

}  // namespace
