#include "interlocking/przejazdy_krok.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/vu_teksty.h"
#include "console/rejestrator.h"
#include "interlocking/przebiegi_wspolne.h"
#include "interlocking/ssp.h"
#include "interlocking/zaleznosci.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t CzasKontroliPrzejazdu = 40000;  // ms the field has to report a crossing closed or open
constexpr int32_t DlugieZamkniecie = 600000;      // ms an SSP may stand closed before the alarm

bool Sygnal(const Nastawnia& n, int32_t s) { return s >= 0 && size_t(s) < n.Sygnaly.size(); }
bool Odcinek(const Nastawnia& n, int32_t o) { return o >= 0 && size_t(o) < n.Odcinki.size(); }

// A report of the opposite movement still waiting for its delay is stale once the crossing is ordered
// the other way: it is emptied, and the queue drops empty reports.
void PorzucMeldunki(Nastawnia& n, const std::string& tekst) {
  for (TKomunikatOp& m : n.OpoznioneMeldunki)
    if (VUSameTextNoCase(m.Tekst, tekst)) m.Tekst.clear();
}

// One order towards the field for a station crossing or an SSP, watched by the feedback countdown.
template <class P>
void Wysteruj(Nastawnia& n, P& p, const std::string& koncowka, const std::string& porzucany) {
  p.OstatniRozkaz = p.Nazwa + koncowka;
  const std::string rozkaz = p.OstatniRozkaz;
  WyslijRozkaz(n, rozkaz);
  PorzucMeldunki(n, p.Nazwa + porzucany);
  if (p.CzasKontroli == 0) p.CzasKontroli = CzasKontroliPrzejazdu;
}

// The activity of an SSP as the step sees it: trains counted and routes switched on, and a held track
// with nothing else on it still counts.
int32_t AktywnoscKroku(const TPrzejazdSz& c) {
  int32_t a = 0;
  for (size_t t = 0; t < 4; ++t) {
    const int32_t tor = c.LiczbaPociagow1[t] + c.LiczbaPociagow2[t] + (c.Wjazd1[t] ? 1 : 0) + (c.Wjazd2[t] ? 1 : 0);
    a += tor;
    if (c.TorAktywny[t] && c.LiczbaPociagow1[t] == 0 && c.LiczbaPociagow2[t] == 0 && !c.Wjazd1[t] && !c.Wjazd2[t])
      a = 1;
  }
  return a;
}

// The warning signal of one track and direction follows the crossing: "_OSP2" while a train is
// announced, "_OSP1" with a fault or the detectors off, dark otherwise.
void UstawTOP(Nastawnia& n, size_t c, size_t t, bool kierunek1, int32_t a) {
  TPrzejazdSz& p = n.PrzejazdySz[c];
  const std::string nazwa = p.TOP[2 * t + (kierunek1 ? 0 : 1)];
  if (nazwa.empty()) return;
  const int32_t liczba = kierunek1 ? p.LiczbaPociagow1[t] : p.LiczbaPociagow2[t];
  const int32_t wjazd = (kierunek1 ? p.Wjazd1[t] : p.Wjazd2[t]) ? 1 : 0;
  const bool potrzeba = liczba + wjazd > 0 || (a > 0 && p.WszystkieTOP);
  const uint8_t stan = (potrzeba && p.Usterka) || p.CzujnikiWylaczone[t] ? 1 : potrzeba ? 2 : 0;
  uint8_t& zapisany = kierunek1 ? p.StanTOP1[t] : p.StanTOP2[t];
  if (stan == zapisany) return;
  zapisany = stan;
  static constexpr const char* Koncowki[] = {"_WYG", "_OSP1", "_OSP2"};
  WyslijRozkaz(n, nazwa + Koncowki[stan]);
}

}  // namespace

void WlaczSSPPoZmianieSygnalu(Nastawnia& n, int32_t sygnal) {
  if (!Sygnal(n, sygnal)) return;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  if (!Sygnal(n, s.NastepnySygnal)) return;
  const bool aktywuj = s.OdcinekStartowy == -1 ||
                       (Odcinek(n, s.OdcinekStartowy) && przebiegi::Zajety(n.Odcinki[size_t(s.OdcinekStartowy)]));
  const int64_t opoznienie = int64_t(WyswSygnZbl(n, sygnal, s.NastepnySygnal, aktywuj)) * 1000;
  // The aspect transmission switches the crossings on itself and waits their closing delay; when it
  // was held back (orders to this signal still spaced) this pass switches them on first, and the
  // signal must then wait here, or its proceed aspect would go out before the crossing is closed.
  TSygn& g = n.Sygnaly[size_t(sygnal)];
  if (opoznienie > 0 && g.WolnaDrogaPoc && g.PredkoscWyslana == 0)
    g.CzasOczekiwaniaSSP = int32_t(std::clamp<int64_t>(std::max<int64_t>(opoznienie, g.CzasOczekiwaniaSSP), 0,
                                                       std::numeric_limits<int32_t>::max()));
}

void WlaczSSPPrzedSygnalami(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    TSygn& s = n.Sygnaly[i];
    if (!Odcinek(n, s.OdcinekStartowy) || !s.WolnaDrogaPoc) continue;
    const uint8_t zajety = przebiegi::Zajety(n.Odcinki[size_t(s.OdcinekStartowy)]) ? 1 : 0;
    if (zajety == s.ZnacznikKroku2) continue;
    s.ZnacznikKroku2 = zajety;
    if (zajety && Sygnal(n, s.NastepnySygnal)) WyswSygnZbl(n, int32_t(i), s.NastepnySygnal, true);
  }
}

void NadzorujZamkniecieSSP(Nastawnia& n, int32_t dt) {
  for (TPrzejazdSz& c : n.PrzejazdySz) {
    if (!c.Zamkniety) {
      c.CzasZamkniecia = 0;
      continue;
    }
    if (c.CzasZamkniecia >= DlugieZamkniecie) continue;
    c.CzasZamkniecia = int32_t(std::min<int64_t>(int64_t(c.CzasZamkniecia) + std::max(dt, 0), DlugieZamkniecie));
    if (c.CzasZamkniecia == DlugieZamkniecie) Loguj(n, 'A', "Długi czas zamknięcia " + c.Opis);
  }
}

void ZamknijPrzejazdyPrzebiegowe(Nastawnia& n) {
  przebiegi::PrzygotujTor(n);
  for (size_t ci = 0; ci < n.Przejazdy.size(); ++ci) {
    bool potrzeba = n.Przejazdy[ci].ZamknietyRecznie;
    bool u = false;
    {
      const TPrzejazd& c = n.Przejazdy[ci];
      if (c.Uzalezniony) {
        for (int32_t k : n.Skrzyzowania.OdcinkiPrzejazdow[ci]) {
          if (!Odcinek(n, k)) continue;
          const TOdcinek& o = n.Odcinki[size_t(k)];
          if (o.NazwaIT.empty()) continue;
          const bool trzyma = (przebiegi::Zajety(o) && !c.Otwarty && !c.WylaczonyCzujnik) || o.UtwierdzonyPoc ||
                              o.UtwierdzonyMan || o.Zarezerwowany;
          if (!trzyma) continue;
          if (c.ZamykaniePrzebiegowe) potrzeba = true;
          if (o.Zarezerwowany) u = true;
        }
      }
      for (const auto& d : n.DefinicjeSygnDZ) {
        if (!d || std::find(d->PrzejazdyZal.begin(), d->PrzejazdyZal.end(), int32_t(ci)) == d->PrzejazdyZal.end())
          continue;
        if (!DefinicjaDZAktywna(n, *d)) continue;
        if (c.ZamykaniePrzebiegowe) potrzeba = true;
        u = true;
      }
    }
    TPrzejazd& c = n.Przejazdy[ci];  // orders never resize the station's arrays
    c.ZamykanieWToku = u;
    if (c.ZamykanieWToku != c.ZnacznikKroku) {
      c.ZnacznikKroku = c.ZamykanieWToku;
      // A crossing the interlocking does not work itself is only told that a route depends on it.
      if (!c.Sterowany) WyslijRozkaz(n, c.Nazwa + (u ? ":utw" : ":zwl"));
    }
    if (!c.ZadanieZamkniecia && potrzeba) {
      // The operator's opening past a standing train lasts until the crossing closes again; cleared
      // when the opening is ordered, the train would close it again on the next step, before the
      // barriers have even reported.
      c.WylaczonyCzujnik = 0;
      c.ZadanieZamkniecia = 1;
      Wysteruj(n, c, "_zamykaj", "_KNOTW");
    } else if (c.ZadanieZamkniecia && !potrzeba && !u) {
      c.ZadanieZamkniecia = 0;
      Wysteruj(n, c, "_otwieraj", "_KNZMK");
    }
  }
}

void ObsluzZamykanieSSP(Nastawnia& n, int32_t dt) {
  for (size_t ci = 0; ci < n.PrzejazdySz.size(); ++ci) {
    const int32_t a = AktywnoscKroku(n.PrzejazdySz[ci]);
    TPrzejazdSz& c = n.PrzejazdySz[ci];
    if (!c.ZamykanieZlecone && a > 0) {
      c.ZamykanieZlecone = 1;
      Wysteruj(n, c, "_zamykaj", "_KNOTW");
      n.ZadanieRysowania = 1;
    } else if (c.ZamykanieZlecone && a == 0) {
      c.ZamykanieZlecone = 0;
      Wysteruj(n, c, "_otwieraj", "_KNZMK");
      n.ZadanieRysowania = 1;
    }
    if (c.CzasWygaszenia > 0) {
      c.CzasWygaszenia = std::max(0, c.CzasWygaszenia - std::max(dt, 0));
      continue;
    }
    for (size_t t = 0; t < 4; ++t) {
      UstawTOP(n, ci, t, true, a);
      UstawTOP(n, ci, t, false, a);
    }
  }
}
