#include "interlocking/blokada_pbl.h"

#include "console/rejestrator.h"
#include "link/pbl_td2.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// One move of the pair of block ends: in the states (s, sp) of the end and its partner, the command
// takes them to (nowy, nowyP); -1 leaves the partner as it is.
struct TRuchPBL {
  int32_t S, Sp, Polecenie;
  bool WolnyTor;        // the end's line must not be occupied
  bool BezNastawiania;  // no route into the block may be being set
  int32_t Nowy, NowyP;
  bool Koniec;          // end of the block: Przejechany cleared
  bool Odliczanie;      // both ends count 5000 ms down to the rest state
};

using namespace PolecenieBlokady;
constexpr TRuchPBL RuchyPBL[] = {
    {0, 0, WBL, true, false, 1, 7, false, false},
    {1, 7, oWBL, false, false, 0, 0, false, false},
    {7, 1, POZ, true, false, 8, 2, false, false},
    {2, 8, oWBL, false, true, 6, 14, false, false},
    {14, 6, oWBL, false, false, 13, 5, false, true},
    {2, 8, DPO, false, true, 4, 10, false, false},
    {10, 4, DKO, false, false, 11, -1, false, false},
    {12, 4, KO, true, false, 13, 5, true, true},
};

constexpr const char* PrzyciskiTD2[] = {"WBL", "-WBL", "POZ", "KO", "DPO", "DKO"};

}  // namespace

int32_t PartnerPBL(const Nastawnia& n, int32_t a) {
  if (a < 0 || a >= int32_t(n.PBLe.size())) return -1;
  int32_t wynik = -1;
  for (size_t b = 0; b < n.PBLe.size(); ++b)
    if (int32_t(b) != a && n.PBLe[b].Nazwa == n.PBLe[a].NazwaDrugiego &&
        n.PBLe[b].NazwaDrugiego == n.PBLe[a].Nazwa)
      wynik = int32_t(b);
  return wynik;
}

void ObsluzPoleceniePBL(Nastawnia& n, int32_t a, int32_t polecenie) {
  if (a < 0 || a >= int32_t(n.PBLe.size())) return;
  if (n.PBLe[a].Zewnetrzna) {
    if (n.TrybLacza.TD2TCP && n.pPBLTD2 && polecenie >= 1 && polecenie <= 6)
      n.pPBLTD2->WyslijPrzycisk(a, PrzyciskiTD2[polecenie - 1]);
    return;
  }
  const int32_t p = PartnerPBL(n, a);
  if (p < 0) {
    Loguj(n, 'A', "Błędne powiązanie blokady liniowej");
    return;
  }
  TPBL& e = n.PBLe[a];
  TPBL& d = n.PBLe[p];
  for (const TRuchPBL& r : RuchyPBL) {
    if (r.S != e.StanPBL || r.Sp != d.StanPBL || r.Polecenie != polecenie) continue;
    if ((r.WolnyTor && e.ZajetyTor) || (r.BezNastawiania && e.NastawianieDoBlokady)) continue;
    e.StanPBL = r.Nowy;
    if (r.NowyP >= 0) d.StanPBL = r.NowyP;
    if (r.Koniec) e.Przejechany = 0;
    if (r.Odliczanie) e.Odliczanie = d.Odliczanie = 5000;
    n.ZadanieRysowania = 1;
    return;
  }
  Loguj(n, 'A', "Błąd obsługi polecenia blokady liniowej");
}

bool SprawdzZajetosc(const Nastawnia& n, const std::string& nazwa) {
  const std::string klucz = KluczNazwy(n, nazwa);
  bool zajety = true;
  for (const TOdcinek& o : n.Odcinki)
    if (KluczNazwy(n, o.NazwaIT) == klucz) zajety = !o.NumerPociagu.empty();
  for (const TZwWk& z : n.ZwrotniceWk)
    if (KluczNazwy(n, z.NazwaIT) == klucz) zajety = !z.NumerPociagu.empty();
  return zajety;
}
