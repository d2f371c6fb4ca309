// Signal commands: route start and end selection, stop and the operator's hold, the automatic mode, the
// substitution signal, timed and immediate route release, and on automatic block signals the block's
// switching on and off.
#include <algorithm>
#include <string>
#include <vector>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "console/rejestrator.h"
#include "interlocking/droga_szlakowa.h"
#include "interlocking/przebiegi.h"
#include "interlocking/sygnalizacja.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

bool MozeStartowac(const TSygn& s) { return s.StartPoc || s.StartMan || s.Zastepczy; }

// The route selections of the whole station, as the start and end keywords need them.
struct TWybory {
  bool Cokolwiek = false;  // a start, an end or a route being set anywhere
  bool Koniec = false, StartPoc = false, StartMan = false;
};
TWybory Wybory(const Nastawnia& n) {
  TWybory w;
  for (const TSygn& s : n.Sygnaly) {
    w.Cokolwiek = w.Cokolwiek || s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec || s.NastawianiePoc ||
                  s.NastawianieMan || s.NastawianieKoniec;
    w.Koniec = w.Koniec || s.WybranyKoniec;
    w.StartPoc = w.StartPoc || s.WybranyStartPoc;
    w.StartMan = w.StartMan || s.WybranyStartMan;
  }
  return w;
}

// The station signal the command names: one that starts or ends routes, below the block types; "stop"
// also reaches a signal of a TD2 line, "ostop" any. The check takes the last of the name and does not
// ask for the route abilities.
int32_t SygnalStacyjny(const Nastawnia& n, const TPolecenie& p) {
  auto pasuje = [&](const TSygn& s) {
    const bool typ = s.Typ < 2 || (p.Slowo == "stop" && s.SygnalAPO) || p.Slowo == "ostop";
    return typ && (p.Sprawdzanie || MozeStartowac(s) || s.KoniecPoc || s.KoniecMan) && MaKlucz(n, s.Nazwa, p.KluczObiektu);
  };
  return p.Sprawdzanie ? Ostatni(n.Sygnaly, pasuje) : Pierwszy(n.Sygnaly, pasuje);
}

int32_t SygnalBlokowy(const Nastawnia& n, const TPolecenie& p) {
  return Pierwszy(n.Sygnaly, [&](const TSygn& s) { return s.Typ > 1 && MaKlucz(n, s.Nazwa, p.KluczObiektu); });
}

bool MozeBycStartem(const Nastawnia& n, int32_t i, bool pociag) {
  const TSygn& s = n.Sygnaly[i];
  return !s.Zastopowany && !s.ZakazZaleznosci && SprawdzStartSygnalu(n, i, pociag, !pociag, false, false) &&
         (pociag ? s.StartPoc : s.StartMan) && !Wybory(n).Cokolwiek;
}

bool MozeBycKoncem(const Nastawnia& n, int32_t i) {
  const TSygn& s = n.Sygnaly[i];
  const TWybory w = Wybory(n);
  if (w.Koniec) return false;
  return ((s.KoniecPoc || s.WolnaDrogaPoc) && w.StartPoc && (s.Typ < 2 || s.SamoczynnySBL)) ||
         (s.KoniecMan && w.StartMan);
}

bool MozeZastepczy(const TSygn& s, bool w24) {
  return s.Zastepczy && !s.Zastopowany && !s.ZakazZaleznosci && (!w24 || s.W24);
}

bool MaZaleznoscStartowa(const TSygn& s) { return s.ZaleznoscZWTOm || s.ZaleznoscZWTO; }

void Wyslij(Nastawnia& n, int32_t i, const std::string& przyrostek, bool ostatni = true) {
  const std::string rozkaz = n.Sygnaly[i].Nazwa + przyrostek;
  if (ostatni) n.Sygnaly[i].OstatniRozkaz = rozkaz;
  WyslijRozkaz(n, rozkaz);
}

// The automatic mode of a station signal ends: what it held is given back.
void KoniecAutomatu(Nastawnia& n, int32_t i) {
  for (TOdcinek& o : n.Odcinki)
    if (o.IndeksSygnalu == i) o.IndeksSygnalu = -1;
  for (TZwWk& z : n.ZwrotniceWk)
    if (z.IndeksSygnalu == i) z.IndeksSygnalu = -1;
  n.Sygnaly[i].SamoczynnySBL = 0;
}

void KoniecAutomatuStacyjnego(Nastawnia& n, int32_t i) {
  if (n.Sygnaly[i].Typ == 1 && n.Sygnaly[i].SamoczynnySBL) KoniecAutomatu(n, i);
}

// The release walk from the signal: timed ("zcz"), cancelled ("ozcz") or immediate ("zdp").
void Zwolnij(Nastawnia& n, int32_t i, int32_t kierunek, bool czasowe, bool anuluj, bool natychmiast) {
  ObsluzUtwierdzenie(n, i, kierunek, false, false, czasowe, anuluj, false, natychmiast, StartOdSygnalu, false);
}

// Keeps the stop propagation flag set for one propagation, whatever the nested commands do.
struct TPropagacja {
  Nastawnia& n;
  explicit TPropagacja(Nastawnia& m) : n(m) { n.PropagacjaStopu = 1; }
  ~TPropagacja() { n.PropagacjaStopu = 0; }
};

// "stop" and "ostop" on a signal of a TD2 line go to the other signals of the line: the far end's
// signals of a line this signal leaves by, and the later signals of a line it ends. Each signal is
// commanded once, and never the signal itself, so that lines naming each other cannot loop.
void Propaguj(Nastawnia& n, int32_t i, const std::string& slowo) {
  if (!n.Sygnaly[i].SygnalAPO || n.PropagacjaStopu) return;
  TPropagacja propagacja(n);
  const std::string nazwa = n.Sygnaly[i].Nazwa;
  std::vector<int32_t> cele;
  auto dodaj = [&](const std::string& wzor, int32_t od) {
    for (size_t j = size_t(od); j < n.Sygnaly.size(); ++j) {
      if (int32_t(j) == i || !MaKlucz(n, n.Sygnaly[j].Nazwa, KluczNazwy(n, wzor))) continue;
      if (std::find(cele.begin(), cele.end(), int32_t(j)) == cele.end()) cele.push_back(int32_t(j));
    }
  };
  for (const TBLin& b : n.BLinie) {
    if (b.SygnalPierwszy == nazwa) dodaj(b.SygnalOstatni, 0);
    if (b.SygnalOstatni == nazwa) dodaj(b.SygnalPierwszy, i + 1);
  }
  for (int32_t j : cele) {
    const std::string tekst = n.Sygnaly[j].Nazwa + " " + slowo;
    WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Wykonawca);
  }
}

// "stop", after the signal was put to stop: what it still shows is taken back, and a signal that
// starts routes is held at stop until "ostop".
void Stop(Nastawnia& n, int32_t i) {
  TSygn& s = n.Sygnaly[i];
  if (s.WolnaDrogaPoc || (s.WolnaDrogaMan && s.StartPoc)) {
    UstawSygnal(n, i, 0, 0, false);
    TSygn& t = n.Sygnaly[i];
    t.PredkoscPrzebiegu = t.PredkoscNastepnego = t.PredkoscWyslana = t.PredkoscNastWyslana = t.PredkoscW21 = 0;
    t.W24Zadany = 0;
    UzbrojGdyZero(t.CzasKontroli, 15000);
  } else if (s.WolnaDrogaMan) {
    UstawSygnal(n, i, 0, 0, false);
    Wyslij(n, i, "_ms1");
    UzbrojGdyZero(n.Sygnaly[i].CzasKontroli, 15000);
  }
  if (n.Sygnaly[i].ZastepczyWlaczony) {
    Wyslij(n, i, "_osz");
    TSygn& t = n.Sygnaly[i];
    t.W24ZZastepczym = 0;
    UzbrojGdyZero(t.CzasKontroli, 15000);
    t.CzasZastepczego = 0;
  }
  if (MozeStartowac(n.Sygnaly[i])) n.Sygnaly[i].Zastopowany = 1;
  Propaguj(n, i, "stop");
}

// "sz" / "nsz": the substitution signal, with the W24 indicator for "nsz".
void Zastepczy(Nastawnia& n, int32_t i, bool w24) {
  if (w24) {
    n.Sygnaly[i].W24ZZastepczym = 1;
    if (!n.Sygnaly[i].W24Wlaczony) {
      n.Sygnaly[i].W24Wlaczony = 1;
      Wyslij(n, i, "_w24", false);
    }
  }
  Wyslij(n, i, "_sz");
  TSygn& s = n.Sygnaly[i];
  s.ZastepczyWlaczony = 1;
  s.CzasZastepczego = 90000;
  UzbrojGdyZero(s.CzasKontroli, 15000);
}

// "zdp": the immediate release, from the start when the route has left it, else from the end, else
// both ways.
void ZwolnijNatychmiast(Nastawnia& n, int32_t i) {
  UstawStoj(n, i);
  KoniecAutomatuStacyjnego(n, i);
  if (n.Sygnaly[i].OdcinekZaStartem != -1) {
    Zwolnij(n, i, KierunekZa, true, false, true);
  } else if (n.Sygnaly[i].OdcinekPrzedKoncem != -1) {
    n.Sygnaly[i].CzasZwolnienia = 1;
    Zwolnij(n, i, KierunekPrzed, true, false, true);
  } else {
    Zwolnij(n, i, KierunekZa, true, false, true);
    n.Sygnaly[i].CzasZwolnienia = 1;
    Zwolnij(n, i, KierunekPrzed, true, false, true);
  }
}

// The station signal keywords; the code stays 3 when a requirement fails.
void KomendaStacyjna(Nastawnia& n, TPolecenie& p, int32_t i, int32_t& kod) {
  const std::string& k = p.Slowo;
  const TSygn& s = n.Sygnaly[i];
  const bool sprawdz = p.Sprawdzanie;
  auto gotowe = [&] { kod = KodWyniku::Wykonane; };
  auto specjalne = [&] {
    if (PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::Sygnal, i})) return true;
    kod = KodWyniku::BrakPotwierdzenia;
    return false;
  };
  if (k == "ppoc" || k == "pman") {
    const bool pociag = k == "ppoc";
    if (!MozeBycStartem(n, i, pociag)) return;
    gotowe();
    if (!sprawdz) (pociag ? n.Sygnaly[i].WybranyStartPoc : n.Sygnaly[i].WybranyStartMan) = 1;
  } else if (k == "koniec") {
    if (!MozeBycKoncem(n, i)) return;
    if (sprawdz) return gotowe();
    n.Sygnaly[i].WybranyKoniec = 1;
    // A refused route has recorded why; the command adds no message of its own.
    kod = NastawPrzebieg(n, "", false, true, false) ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
  } else if (k == "stoj" || k == "stój" || k == "stop") {
    if (sprawdz) {
      if (MozeStartowac(s)) gotowe();
      return;
    }
    UstawStoj(n, i);
    if (k == "stop") Stop(n, i);
    gotowe();
  } else if (k == "ostop") {
    if (!MozeStartowac(s)) return;
    gotowe();
    if (sprawdz) return;
    n.Sygnaly[i].Zastopowany = 0;
    Propaguj(n, i, "ostop");
  } else if (k == "sm") {
    if (s.Typ != 1 || s.PredkoscPrzebiegu <= 0 || !s.TrybSm || s.SamoczynnySBL) return;
    gotowe();
    if (sprawdz) return;
    ObsluzUtwierdzenie(n, i, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, true);
    n.Sygnaly[i].SamoczynnySBL = 1;
  } else if (k == "osm") {
    if (s.Typ != 1 || !s.SamoczynnySBL) return;
    gotowe();
    if (!sprawdz) KoniecAutomatu(n, i);
  } else if (k == "sz" || k == "nsz") {
    if (!MozeZastepczy(s, k == "nsz")) return;
    if (sprawdz) return gotowe();
    if (!specjalne()) return;
    Zastepczy(n, i, k == "nsz");
    gotowe();
  } else if (k == "zcz" || k == "ozcz") {
    if (!MaZaleznoscStartowa(s)) return;
    gotowe();
    if (sprawdz) return;
    if (k == "ozcz") return Zwolnij(n, i, KierunekZa, false, true, false);
    KoniecAutomatuStacyjnego(n, i);
    UstawStoj(n, i);
    if (n.Sygnaly[i].OdcinekZaStartem != -1) Zwolnij(n, i, KierunekZa, true, false, false);
  } else if (k == "zdp") {
    gotowe();
    if (sprawdz || !specjalne()) return;
    ZwolnijNatychmiast(n, i);
  }
  // "osz" is offered but does nothing: the substitution signal goes out with "stop".
}

// The line walk's tests before the block is switched off (both ways) or on (the way out).
bool DrogaWolna(Nastawnia& n, int32_t i, bool obaKierunki, bool zajeteDozwolone) {
  if (obaKierunki && !PrzejdzDrogePrzebiegu(n, i, KierunekPrzed, false, false, true, zajeteDozwolone)) return false;
  return PrzejdzDrogePrzebiegu(n, i, KierunekZa, false, false, true, zajeteDozwolone);
}

// The keywords of an automatic block signal: the end of a route, and the block switched off ("nzwbl")
// or on ("nwbl") along the line the direction indication resolved.
void KomendaBlokowa(Nastawnia& n, TPolecenie& p, int32_t i, int32_t& kod) {
  const std::string& k = p.Slowo;
  if (k == "koniec") {
    if (!MozeBycKoncem(n, i)) return;
    if (p.Sprawdzanie) {
      kod = KodWyniku::Wykonane;
      return;
    }
    n.Sygnaly[i].WybranyKoniec = 1;
    kod = NastawPrzebieg(n, "", false, true, false) ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
    return;
  }
  const bool wylacz = k == "nzwbl";
  const bool automat = n.Sygnaly[i].SamoczynnySBL != 0;
  if (automat != wylacz) return;
  if (p.Sprawdzanie) {
    if (DrogaWolna(n, i, true, false)) kod = KodWyniku::Wykonane;
    return;
  }
  const int32_t linia = p.LiniaKierunku;
  if (linia < 0 || linia >= int32_t(n.BLinie.size())) return;
  kod = KodWyniku::Wykonane;
  const bool d = p.WskazanieBezKontroli;
  if (wylacz) {
    if (!DrogaWolna(n, i, true, d)) {
      Loguj(n, 'I', "Brak spełnienia warunków zwolnienia blokady");
      kod = KodWyniku::Odrzucone;
      return;
    }
    PrzejdzDrogePrzebiegu(n, i, KierunekPrzed, false, true, false, d);
    PrzejdzDrogePrzebiegu(n, i, KierunekZa, false, true, false, d);
    UstawKierunekLinii(n, linia, 0, CzasPoZwolnieniu(n, linia));
  } else {
    if (!DrogaWolna(n, i, false, false)) {
      Loguj(n, 'I', "Brak spełnienia warunków włączenia blokady");
      kod = KodWyniku::Odrzucone;
      return;
    }
    PrzejdzDrogePrzebiegu(n, i, KierunekZa, true, false, false, false);
    UstawKierunekLinii(n, linia, 1, 3000);
  }
}

}  // namespace

void PolecenieSygnalu(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  const int32_t i = SygnalStacyjny(n, p);
  if (i >= 0) {
    KomendaStacyjna(n, p, i, kod);
    return;
  }
  const std::string& k = p.Slowo;
  const int32_t b = k == "koniec" || k == "nwbl" || k == "nzwbl" ? SygnalBlokowy(n, p) : -1;
  if (b < 0) {
    kod = p.Sprawdzanie ? KodWyniku::Odrzucone : KodWyniku::BrakObiektu;
    return;
  }
  KomendaBlokowa(n, p, b, kod);
}
