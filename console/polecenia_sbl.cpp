// Automatic line block (SBL): the block commands on a line end, handed to the end's object, and the
// direction indications the objects raise, which turn the line's direction round or hand the command
// on to the block signal at the end.
#include <string>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "interlocking/blokada_sbl.h"
#include "interlocking/obj_sbl.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

bool Awaryjne(const std::string& slowo) {
  return slowo == "azk" || slowo == "poza" || slowo == "awbl" || slowo == "azwbl";
}

bool MaPartnera(const Nastawnia& n, int32_t i) {
  const int32_t partner = n.BLinie[i].Partner;
  return partner >= 0 && partner < int32_t(n.BLinie.size());
}

// Whether the direction of the end may be handed back now, as the object is told it.
void OdswiezMozliwoscZmiany(Nastawnia& n, int32_t i) {
  const std::string tekst = n.BLinie[i].Nazwa + " nzwbl";
  const bool mozna = SprawdzPolecenie(n, tekst);
  n.BLinie[i].MoznaZmienicKierunek = mozna;
}

}  // namespace

// The direction of the line end i and its partner: k on the end, the opposite on the partner, the
// display time on both, and both objects told the new state.
void obiekty::UstawKierunekLinii(Nastawnia& n, int32_t i, int32_t kierunek, int32_t czas) {
  const int32_t partner = MaPartnera(n, i) ? n.BLinie[i].Partner : -1;
  n.BLinie[i].KierunekSBL = kierunek;
  n.BLinie[i].CzasSygnalizacji = czas;
  if (partner >= 0) {
    n.BLinie[partner].KierunekSBL = kierunek == 1 ? 2 : kierunek == 2 ? 1 : 0;
    n.BLinie[partner].CzasSygnalizacji = czas;
  }
  for (int32_t k : {i, partner}) {
    if (k < 0 || !n.BLinie[k].ObiektSBL) continue;
    const TBLin& b = n.BLinie[k];
    const int32_t modul = b.KierunekSBL < 0 ? -b.KierunekSBL : b.KierunekSBL;
    n.BLinie[k].ObiektSBL->UstawKierunek(modul == 2, modul == 1, b.KierunekSBL == 2 && b.MoznaZmienicKierunek);
  }
}

int32_t obiekty::CzasPoZwolnieniu(const Nastawnia& n, int32_t i) {
  const TObjSBL* o = n.BLinie[i].ObiektSBL;
  return o && o->Rodzaj == 0 ? 6000 : 3000;
}

TKoniecPolecenia PolecenieLiniiSBL(Nastawnia& n, TPolecenie& p) {
  for (size_t i = 0; i < n.BLinie.size(); ++i) {
    if (!MaKlucz(n, n.BLinie[i].Nazwa, p.KluczObiektu)) continue;
    if (p.Sprawdzanie) {
      // The first end of the name decides, whoever works it.
      TObjSBL* o = n.BLinie[i].ObiektSBL;
      const bool wynik = n.BLinie[i].CzasSygnalizacji == 0 && o && o->Sprawdz(p.Slowo);
      return wynik ? TKoniecPolecenia::Prawda : TKoniecPolecenia::Falsz;
    }
    // While the direction change is still shown, and on a line worked together with TD2 unless Ctrl is
    // held, the command is not the line's.
    if (n.BLinie[i].CzasSygnalizacji != 0 || (n.BLinie[i].PartnerTD2 && !CtrlWcisniety(n))) continue;
    if (Awaryjne(p.Slowo) && !PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::LiniaSBL, int32_t(i)}))
      return TKoniecPolecenia::Falsz;
    OdswiezMozliwoscZmiany(n, int32_t(i));
    if (MaPartnera(n, int32_t(i))) OdswiezMozliwoscZmiany(n, n.BLinie[i].Partner);
    TObjSBL* o = n.BLinie[i].ObiektSBL;
    if (o && o->Wykonaj(p.Slowo)) {
      LogujPolecenie(n, p);
      n.ZadanieRysowania = 1;
      return TKoniecPolecenia::Prawda;
    }
  }
  return TKoniecPolecenia::Dalej;
}

TKoniecPolecenia WskazanieKierunkuSBL(Nastawnia& n, TPolecenie& p) {
  const bool bezKontroli = p.Slowo == "dwbl" || p.Slowo == "dzwbl";
  if (bezKontroli) p.Slowo = p.Slowo == "dwbl" ? "nwbl" : "nzwbl";
  const bool wlacz = p.Slowo == "nwbl";
  const int32_t i = Ostatni(n.BLinie, [&](const TBLin& b) { return MaKlucz(n, b.Nazwa, p.KluczObiektu); });
  if (i < 0) return TKoniecPolecenia::Dalej;
  if (!MaPartnera(n, i)) {
    // An end without a partner is no line end here; the check refuses the direction change outright.
    return p.Sprawdzanie && !bezKontroli ? TKoniecPolecenia::Falsz : TKoniecPolecenia::Dalej;
  }
  const std::string sygnal = wlacz ? n.BLinie[i].SygnalPierwszy : n.BLinie[i].SygnalOstatni;
  p.Obiekt = sygnal;
  p.KluczObiektu = KluczNazwy(n, sygnal);
  const int32_t partner = n.BLinie[i].Partner;
  // A typed indication has left its "P" line in the frame; one raised by a line end leaves none.
  if (!bezKontroli && !(SprawdzZmianeKierunku(n, i) && SprawdzZmianeKierunku(n, partner)))
    return TKoniecPolecenia::Falsz;
  const TBLin& b = n.BLinie[i];
  if (wlacz && b.SygnalGlowny) {
    if (!p.Sprawdzanie) UstawKierunekLinii(n, i, 1, 3000);
    return TKoniecPolecenia::Prawda;
  }
  if (!wlacz && (b.SygnalOstatni.empty() || b.SygnalOstatni == "none")) {
    if (!p.Sprawdzanie) UstawKierunekLinii(n, i, 0, CzasPoZwolnieniu(n, i));
    return TKoniecPolecenia::Prawda;
  }
  // The block signal at the end takes it in the signal group.
  p.LiniaKierunku = i;
  p.WskazanieBezKontroli = bezKontroli;
  return TKoniecPolecenia::Dalej;
}
