/*
 * Passes changes of track occupancy on to the line blocks. For the BLinie entries it informs the
 * block object and, on connected TD2 lines, sends the simulator a command when a train leaves or
 * arrives. For the PBLe entries it advances the block state and recomputes the line's occupied
 * flag.
 */
#include "interlocking/zajetosc_blokow.h"

#include "interlocking/blokada_pbl.h"
#include "interlocking/obj_sbl.h"
#include "link/pbl_td2.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// An index outside the table counts as not free.
bool Wolny(const Nastawnia& n, int32_t odcinek) {
  return odcinek >= 0 && odcinek < int32_t(n.Odcinki.size()) && n.Odcinki[odcinek].NumerPociagu.empty();
}

}  // namespace

void ObsluzZajetoscDlaSBL(Nastawnia& n, int32_t odcinek, bool zajety) {
  for (size_t i = 0; i < n.BLinie.size(); ++i) {
    const TBLin& b = n.BLinie[i];
    if (b.Odcinek1 == odcinek && b.ObiektSBL) b.ObiektSBL->UstawZajetosc(zajety);
    // The object's reaction may run commands; the end is read afresh.
    const TBLin& l = n.BLinie[i];
    if (!l.LiniaTD2 || l.Niepolaczony || !l.ObiektSBL || !n.pPBLTD2) continue;
    const int32_t id = 1000 + int32_t(i);
    if (l.Odcinek1 == odcinek && zajety && l.ObiektSBL->Wyjazd && !l.SygnalGlowny) {
      // A train leaving into the line: the simulator's block is told the line is taken.
      n.pPBLTD2->WyslijPrzycisk(id, "/bl sblfix");
    } else if (((l.Odcinek2 == odcinek && !zajety) ||
                (l.Odcinek3 == odcinek && zajety && l.Odcinek2 >= 0 && Wolny(n, l.Odcinek2))) &&
               l.ObiektSBL->Przyjazd) {
      // A train arrived off the line: the line is handed back to the simulator.
      n.pPBLTD2->WyslijPrzycisk(id, "/bl rozłącz");
    }
  }
}

void ObsluzZajetoscDlaPBL(Nastawnia& n, const std::string& nazwa, bool zajety) {
  const std::string klucz = KluczNazwy(n, nazwa);
  if (klucz.empty() || klucz == KluczNazwy(n, "none")) return;
  for (TPBL& e : n.PBLe) {
    if (KluczNazwy(n, e.NazwaIT1) == klucz) {
      // Entering NazwaIT1 records the passage and brings state 11 back to 10. Clearing it with
      // NazwaIT2 occupied then moves 10 to 12.
      if (zajety && ((e.StanPBL == 10 && e.PrzebiegWjazdowy) || e.StanPBL == 11)) {
        e.Przejechany = 1;
        e.PrzebiegWjazdowy = 0;
        if (e.StanPBL == 11) e.StanPBL = 10;
        n.ZadanieRysowania = 1;
      } else if (!zajety && e.StanPBL == 10 && e.Przejechany && SprawdzZajetosc(n, e.NazwaIT2)) {
        e.StanPBL = 12;
        n.ZadanieRysowania = 1;
      }
      continue;
    }
    bool naSzlaku = false;
    for (const std::string& o : e.OdcinkiSzlaku) naSzlaku = naSzlaku || KluczNazwy(n, o) == klucz;
    if (!naSzlaku) continue;
    // Recomputed from every line section, so freeing one keeps the flag while another is occupied.
    e.ZajetyTor = 0;
    for (const std::string& o : e.OdcinkiSzlaku)
      if (SprawdzZajetosc(n, o)) e.ZajetyTor = 1;
  }
}
