#include "interlocking/droga_szlakowa.h"

#include <string>

#include "interlocking/nadzor.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/sygnalizacja.h"
#include "interlocking/utwierdzenia.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

bool Stacyjny(const TSygn& s) { return s.Typ == 0 || s.Typ == 1; }

// A block signal leaves automatic working; the signals whose route ends at it go to stop.
void ZwolnijSygnalBlokowy(Nastawnia& n, int32_t b) {
  TSygn& B = n.Sygnaly[size_t(b)];
  B.SamoczynnySBL = 0;
  if (!B.ToSp) {
    B.WjazdSBL = 0;
    B.PredkoscPrzebiegu = B.PredkoscNastepnego = B.PredkoscWyslana = B.PredkoscNastWyslana = 0;
    UzbrojKontrole(B);
    const std::string rozkaz = B.Nazwa + (B.SygnalAPO ? "_s1" : "_wyg");
    WyslijRozkaz(n, rozkaz);
  } else {
    B.PredkoscPrzebiegu = B.PredkoscWyslana = 0;
    B.Ostrzegawczy = B.WolnaDrogaPoc;
    B.WolnaDrogaPoc = 0;
  }
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    if (n.Sygnaly[i].NastepnySygnal == b && n.Sygnaly[i].WolnaDrogaPoc) UstawStoj(n, int32_t(i));
}

// A block signal starts automatic working; one that also works as a distant signal and showed its
// distant aspect takes the line's proceed at once. Its route is locked as a plain train route: only
// the step's own re-lock of an automatic signal marks the route as kept by the automatic mode.
void WlaczSygnalBlokowy(Nastawnia& n, int32_t b) {
  TSygn& B = n.Sygnaly[size_t(b)];
  B.SamoczynnySBL = 1;
  if (!B.ToSp) return;
  if (B.Ostrzegawczy) {
    B.WolnaDrogaPoc = 1;
    ObsluzUtwierdzenie(n, b, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, false);
    TSygn& s = n.Sygnaly[size_t(b)];
    s.PredkoscPrzebiegu = 160;
    s.PredkoscWyslana = 160;
    UstawSygnalyOstrzegawcze(n, b);
  }
  n.Sygnaly[size_t(b)].Ostrzegawczy = 0;
}

void Dzialaj(Nastawnia& n, int32_t b, bool wlaczenie, bool zwolnienie) {
  if (wlaczenie) WlaczSygnalBlokowy(n, b);
  if (zwolnienie) ZwolnijSygnalBlokowy(n, b);
}

}  // namespace

bool PrzejdzDrogePrzebiegu(Nastawnia& n, int32_t sygnal, int32_t kierunek, bool wlaczenie, bool zwolnienie,
                           bool /*test*/, bool zajeteDozwolone) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return false;
  bool wynik = true;
  {
    const TSygn& S = n.Sygnaly[size_t(sygnal)];
    if (wlaczenie && !S.SamoczynnySBL && S.StartPoc) WlaczSygnalBlokowy(n, sygnal);
    else if (zwolnienie && S.SamoczynnySBL && S.StartPoc) ZwolnijSygnalBlokowy(n, sygnal);
  }
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);

  const TSledzenieToru tor(n);
  std::span<const TWejscie> w = tor.Wejscia(tor.OdSygnalu(sygnal, kierunek == 0));
  // Each element is passed at most once: an open line that closes into a loop ends the walk too.
  const size_t limit = n.Odcinki.size() + n.ZwrotniceWk.size() + n.Sygnaly.size();
  for (size_t krok = 0; !w.empty() && krok <= limit; ++krok) {
    const TWejscie e = w.front();
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: {
        TOdcinek& o = n.Odcinki[size_t(e.Indeks)];
        if (!o.OdcinekSzlakowy) return wynik;
        if (zwolnienie) {
          o.UtwierdzonyPoc = 0;
          WyczyscPareElementow(o.PowiazaneElementy);
          o.Zarezerwowany = 0;
          o.IndeksSygnalu = -1;
        }
        if (!o.NumerPociagu.empty() && !zajeteDozwolone) wynik = false;
        w = tor.Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1);
        break;
      }
      case TRodzajElementu::Zwrotnica: {
        TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        if (e.Strona == TStrona::Minus) return false;
        if (e.Strona == TStrona::Wspolna && (!z.LezyPlus || z.ZnacznikMinus || z.Vplus == 0)) return false;
        if (wlaczenie) z.Zatrzymana = 1;
        if (zwolnienie) {
          z.UtwierdzonaPoc = 0;
          WyczyscPareElementow(z.PowiazaneElementy);
          z.UlozonaDoPrzebiegu = 0;
          z.IndeksSygnalu = -1;
          n.ZmianaStanu = 1;
        }
        if (!z.NumerPociagu.empty() && !zajeteDozwolone) wynik = false;
        w = tor.Dalej(e, e.Strona == TStrona::Wspolna ? TStrona::Plus : TStrona::Wspolna);
        break;
      }
      case TRodzajElementu::Sygnal: {
        const TSygn& x = n.Sygnaly[size_t(e.Indeks)];
        const bool blokowyStart = !Stacyjny(x) && x.StartPoc;
        if (e.Strona == TStrona::Przed) {
          if (Stacyjny(x) && x.KoniecPoc) return wynik;
          if (blokowyStart && kierunek == 0) Dzialaj(n, e.Indeks, wlaczenie, zwolnienie);
        } else if (blokowyStart && kierunek == 1) {
          Dzialaj(n, e.Indeks, wlaczenie, zwolnienie);
        }
        w = tor.Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed);
        break;
      }
    }
  }
  return wynik;
}
