#include "link/pbl_zdarzenia.h"

#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

// The local state of a TD2-served semi-automatic end for each state the simulator reports, in its
// numbering. States 1 and 5 keep a local state that already means the same and otherwise depend on it.
struct TWierszStanuPBL {
  int32_t Stan;
  int32_t Nowy;      // -1: decided by the current state below
};
constexpr TWierszStanuPBL StanyPBL[] = {
    {0, 0}, {1, -1}, {2, 2}, {3, 3}, {4, 4}, {5, -1}, {6, 8}, {7, 9}, {8, 10}, {9, 12}, {10, 11},
};

bool TrybTD2(const Nastawnia& n) { return n.TrybLacza.TD2TCP != 0; }

bool KoniecPBLTD2(const Nastawnia& n, int32_t i) {
  return i >= 0 && i < int32_t(n.PBLe.size()) && n.PBLe[i].Zewnetrzna;
}

bool KoniecSBLTD2(const Nastawnia& n, int32_t i) {
  return i >= 0 && i < int32_t(n.BLinie.size()) && n.BLinie[i].LiniaTD2;
}

// The neighbour's name goes into the first status text of the end, or, when there is none, into the
// end's own caption.
void PokazPolaczenie(Nastawnia& n, const std::string& nazwa, const std::string& td2szlak,
                     std::string& nazwaPolaczenia) {
  const std::string klucz = "statusszl_" + nazwa;
  bool jest = false;
  for (TObiekt& o : n.Obiekty) {
    if (o.KluczStatusu != klucz) continue;
    o.Tekst = jest ? std::string() : td2szlak;
    jest = true;
  }
  nazwaPolaczenia = jest ? std::string() : td2szlak;
}

}  // namespace

int32_t NowyStanPBL(int32_t s, int32_t stan) {
  for (const TWierszStanuPBL& w : StanyPBL) {
    if (w.Stan != stan) continue;
    if (w.Nowy >= 0) return w.Nowy;
    if (stan == 1) return s == 1 || s == 5 || s == 6 ? s : s == 0 ? 1 : s == 2 ? 6 : 5;
    return s == 7 || s == 13 || s == 14 ? s : s == 0 ? 7 : s == 8 ? 14 : 13;
  }
  return s;
}

void PBLOnTxKom(Nastawnia& n, const std::string& str) { WyslijRozkaz(n, str); }

void PBLOnStan(Nastawnia& n, int32_t linia, int32_t stan) {
  if (!TrybTD2(n)) return;
  if (KoniecPBLTD2(n, linia)) {
    n.PBLe[linia].StanPBL = NowyStanPBL(n.PBLe[linia].StanPBL, stan);
    n.ZadanieRysowania = 1;
  }
  if (KoniecSBLTD2(n, linia - 1000) && n.BLinie[linia - 1000].ObiektSBL) {
    n.BLinie[linia - 1000].ObiektSBL->UstawStanTD2(stan);
    n.ZadanieRysowania = 1;
  }
}

void PBLOnPolaczenie(Nastawnia& n, int32_t linia, const std::string& td2szlak) {
  if (!TrybTD2(n)) return;
  if (KoniecPBLTD2(n, linia)) {
    TPBL& p = n.PBLe[linia];
    p.Niepolaczony = td2szlak.empty();
    PokazPolaczenie(n, p.Nazwa, td2szlak, p.NazwaPolaczenia);
    n.ZadanieRysowania = 1;
  }
  const int32_t b = linia - 1000;
  if (KoniecSBLTD2(n, b)) {
    n.BLinie[b].Niepolaczony = td2szlak.empty();
    if (n.BLinie[b].ObiektSBL) n.BLinie[b].ObiektSBL->UstawPolaczenie(!td2szlak.empty());
    // The object's reaction may run commands; the line is looked up again after it.
    TBLin& l = n.BLinie[b];
    PokazPolaczenie(n, l.Nazwa, td2szlak, l.NazwaPolaczenia);
    n.ZadanieRysowania = 1;
  }
}

void PBLOnLog(Nastawnia& n, const std::string& str) { Loguj(n, 'I', "PBLTD2: " + str); }

void PodlaczZdarzeniaPBL(Nastawnia& n) {
  TPBLTD2& pbl = *n.pPBLTD2;
  pbl.OnTxKom = [&n](const std::string& s) { PBLOnTxKom(n, s); };
  pbl.OnStan = [&n](int32_t linia, int32_t stan) { PBLOnStan(n, linia, stan); };
  pbl.OnPolaczenie = [&n](int32_t linia, const std::string& s) { PBLOnPolaczenie(n, linia, s); };
  pbl.OnLog = [&n](const std::string& s) { PBLOnLog(n, s); };
  pbl.OnLaczeGotowe = [&n] { return !n.BrakTransmisji; };
}
