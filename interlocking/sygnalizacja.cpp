#include "interlocking/sygnalizacja.h"

#include <array>
#include <string>

#include "common/vu_polskie.h"
#include "interlocking/nadzor.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/zaleznosci.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

// The main family's train aspects: rows by route speed class, columns by the speed at the next signal.
struct TWierszAspektu {
  int32_t Klasa;
  std::array<const char*, 4> Sufiks;  // next 160 | 100 to 159 | 40 to 99 | below 40 (0 = stop)
};
constexpr TWierszAspektu AspektyGlowne[] = {
    {160, {"_s2", "_s3", "_s4", "_s5"}},
    {100, {"_s6", "_s7", "_s8", "_s9"}},
    {60, {"_s10a", "_s11a", "_s12a", "_s13a"}},
    {40, {"_s10", "_s11", "_s12", "_s13"}},
};

int KolumnaNastepnego(int32_t v) { return v >= 160 ? 0 : v >= 100 ? 1 : v >= 40 ? 2 : 3; }

// The speed class an aspect can show; a speed between the classes shows the class below it.
int32_t KlasaPredkosci(int32_t v) {
  if (v == 160 || v == 100 || v == 60 || v == 40) return v;
  return v > 100 ? 100 : v > 60 ? 60 : 40;
}

bool Glowna(const TSygn& s) { return s.RodzajSygnalizatora != 0 && s.RodzajSygnalizatora != 1; }

// A signal that is no start and no end of train routes shows shunting stop and proceed by "_m", an end
// of train routes by "_z".
std::string SufiksManewrowy(const TSygn& s, bool wolna) {
  if (!s.KoniecPoc || s.StartPoc) return wolna ? "_m2" : "_m1";
  return wolna ? "_z2" : "_z1";
}

std::string RozkazGlowny(TSygn& s, int32_t v, int32_t vn, bool manewrowy) {
  s.PredkoscW21 = 0;
  if (v > 0) {
    const int32_t klasa = KlasaPredkosci(v);
    if (klasa != v) s.PredkoscW21 = v;
    return s.Nazwa + SufiksSygnaluGlownego(klasa, vn);
  }
  if (manewrowy) return s.Nazwa + "_ms2";
  if (s.KoniecPoc || s.StartPoc)
    return s.Nazwa + (s.NaprzeciwGlownego && !s.SamoczynnySBL && !s.SygnalAPO ? "_wyg" : "_s1");
  return s.Nazwa + "_ms1";
}

std::string RozkazRodziny1(const TSygn& s, int32_t v, int32_t vn, bool manewrowy) {
  const std::string& t = s.NazwaTarczy;
  if (v > 0) {
    if (t.empty()) return s.Nazwa + (v == 160 ? "_sr2" : "_sr3");
    if (s.RodzajTarczy) return t + (vn >= 160 ? "_os2" : vn >= 100 ? "_os3" : vn >= 40 ? "_os4" : "_os1");
    if (s.Czterostawny) return t + (vn >= 160 ? "_ot2" : vn > 0 ? "_ot3" : "_ot1");
    return t + (vn > 0 ? "_od2" : "_od1");
  }
  if (manewrowy) return s.Nazwa + SufiksManewrowy(s, true);
  if (t.empty()) return s.Nazwa + (s.StartPoc ? "_sr1" : s.KoniecPoc ? "_z1" : "_m1");
  return t + (s.RodzajTarczy ? "_wyg" : s.Czterostawny ? "_ot1" : "_od1");
}

std::string RozkazRodziny0(const TSygn& s, int32_t v, bool manewrowy) {
  const std::string& t = s.NazwaTarczy;
  if (v > 0) return s.Nazwa + (v == 160 ? "_sr2" : "_sr3");
  if (manewrowy) {
    if (!t.empty()) return t + (s.RodzajTarczy ? "_ms2" : "_m2");
    return s.Nazwa + SufiksManewrowy(s, true);
  }
  if (t.empty()) return s.Nazwa + (s.StartPoc ? "_sr1" : s.KoniecPoc ? "_z1" : "_m1");
  return t + (s.RodzajTarczy ? "_ms1" : "_m1");
}

const char* SufiksPowtarzacza(int32_t v) { return v >= 160 ? "_sp2" : v >= 100 ? "_sp3" : v >= 40 ? "_sp4" : "_sp1"; }

// The repeater objects listed on the signal: names beginning with "To" or ending with "_To" are
// distant-signal objects and take "_os" where the others take "_sp".
void UstawPowtarzaczeSp(Nastawnia& n, int32_t sygnal, int32_t v) {
  if (n.Sygnaly[sygnal].NazwySp.empty()) return;
  const std::string sufiks = SufiksPowtarzacza(v);
  if (sufiks == n.Sygnaly[sygnal].OstatniRozkazSp) return;
  n.Sygnaly[sygnal].OstatniRozkazSp = sufiks;
  const TVUArrayOfString nazwy = n.Sygnaly[sygnal].NazwySp;  // orders may run commands: no reference kept
  for (const std::string& nazwa : nazwy) {
    const bool to = nazwa.starts_with("To") || nazwa.ends_with("_To");
    WyslijRozkaz(n, nazwa + (to ? "_os" + sufiks.substr(3) : sufiks));
  }
}

// A signal with "To/Sp" that cannot start train routes is a repeater when its name marks it so.
bool NazwaPowtarzacza(const std::string& nazwa) {
  const std::string l = "_" + VUPolishLowerCase(nazwa);
  for (const char* w : {"_sp", "_isp", "_iisp", "_iiisp", "_opr"})
    if (l.find(w) != std::string::npos) return true;
  return false;
}

const char* SufiksOstrzegawczy(const TSygn& x, int32_t v) {
  if (x.RodzajSygnalizatora != 0) return v >= 160 ? "_OS2" : v >= 100 ? "_OS3" : v >= 40 ? "_OS4" : "_OS1";
  const bool klasa = v == 40 || v == 60 || v == 100 || v == 160;
  if (!x.Czterostawny) return klasa ? "_OD2" : "_OD1";
  return v == 160 ? "_OT2" : klasa ? "_OT3" : "_OT1";
}

const char* SufiksOstrzegawczySBL(int32_t v) {
  return v == 160 ? "_S2" : v == 100 ? "_S3" : v == 40 || v == 60 ? "_S4" : "_S5";
}

const char* SufiksPowtarzaczaDuzy(int32_t v) { return v >= 160 ? "_SP2" : v >= 100 ? "_SP3" : v >= 40 ? "_SP4" : "_SP1"; }

// An approach signal's own order. It is also the order its feedback countdown repeats when the field
// stays silent, so it is kept as the signal's last order: a stale stop or nothing would be repeated.
void WyslijOstrzegawczemu(Nastawnia& n, TSygn& X, const char* sufiks) {
  X.OstatniRozkaz = X.Nazwa + sufiks;
  UzbrojKontrole(X);
  const std::string rozkaz = X.OstatniRozkaz;
  WyslijRozkaz(n, rozkaz);
}

// One approach signal met from its departure side; true when the walk ends there.
bool UstawOstrzegawczy(Nastawnia& n, int32_t s, int32_t x, int32_t v, bool wolnoPoSzybkim, bool w20, bool wolne) {
  TSygn& X = n.Sygnaly[x];
  if (X.StartPoc && (!X.ToSp || X.SamoczynnySBL)) {
    if (X.WolnaDrogaPoc && X.PredkoscPrzebiegu > 0) {
      if (X.Czterostawny && Glowna(X) && wolnoPoSzybkim) v = 100;
      X.W19Zadany = w20;
      X.PredkoscNastepnego = v;
      if (X.PredkoscOstrzegawcza > 0) X.PredkoscPrzebiegu = X.PredkoscOstrzegawcza;
      int32_t predkosc = X.PredkoscPrzebiegu;
      const bool sdh = LiczPredkoscWgSDH(n, x, s, predkosc, v);
      n.Sygnaly[x].PredkoscPrzebiegu = predkosc;
      n.Sygnaly[x].W20Zadany = sdh;
    }
    return true;
  }
  if (X.StartPoc) {
    if (X.Czterostawny && wolnoPoSzybkim) v = 100;
    X.W19Zadany = w20;
    if (X.PredkoscNastWyslana != v) {
      X.PredkoscNastWyslana = v;
      if (wolne) {
        X.WjazdSBL = 0;
        WyslijOstrzegawczemu(n, X, SufiksOstrzegawczySBL(v));
      }
    }
    return true;
  }
  if (!X.ToSp) return false;
  if (!NazwaPowtarzacza(X.Nazwa)) {
    X.W19Zadany = w20;
    if (X.PredkoscNastWyslana != v) {
      X.PredkoscNastWyslana = v;
      WyslijOstrzegawczemu(n, X, SufiksOstrzegawczy(X, v));
    }
    return true;
  }
  if (X.PredkoscNastWyslana != v) {
    X.PredkoscNastWyslana = v;
    WyslijOstrzegawczemu(n, X, SufiksPowtarzaczaDuzy(v));
  }
  return false;
}

}  // namespace

const char* SufiksSygnaluGlownego(int32_t klasa, int32_t predkoscNastepnego) {
  for (const TWierszAspektu& w : AspektyGlowne)
    if (w.Klasa == klasa) return w.Sufiks[size_t(KolumnaNastepnego(predkoscNastepnego))];
  return nullptr;
}

void UstawSygnal(Nastawnia& n, int32_t sygnal, int32_t predkosc, int32_t predkoscNastepnego, bool manewrowy) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return;
  TSygn& s = n.Sygnaly[sygnal];
  s.OstatniRozkaz.clear();
  std::string rozkaz;
  if (Glowna(s)) {
    rozkaz = RozkazGlowny(s, predkosc, predkoscNastepnego, manewrowy);
  } else if (s.RodzajSygnalizatora == 1) {
    rozkaz = RozkazRodziny1(s, predkosc, predkoscNastepnego, manewrowy);
  } else {
    rozkaz = RozkazRodziny0(s, predkosc, manewrowy);
  }
  s.OstatniRozkaz = rozkaz;
  UzbrojKontrole(s);
  std::string w21;
  if (s.PredkoscW21 != s.PredkoscW21Wyslana) {
    s.PredkoscW21Wyslana = s.PredkoscW21;
    w21 = s.Nazwa + "_w21_" + std::to_string(s.PredkoscW21 / 10);
  }
  s.WjazdSBL = 0;
  // The element is not touched once the orders go: an order may run the report handler.
  WyslijRozkaz(n, rozkaz);
  if (!w21.empty()) WyslijRozkaz(n, w21);
}

void UstawSygnalyOstrzegawcze(Nastawnia& n, int32_t sygnal) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return;
  const TSygn& S = n.Sygnaly[sygnal];
  const int32_t v = S.WolnaDrogaPoc ? S.PredkoscWyslana : 0;
  // Fast then slow: a four-aspect signal in front announces 100 instead of 160. Taken from the speed S
  // shows, not from its last order alone: S at stop is announced as stop whatever it was last ordered.
  const bool wolnoPoSzybkim = S.PredkoscNastWyslana < 100 && v == 160;
  const bool w20 = S.W20Zadany;
  const bool bezPowiazania = S.KoniecPocBezPowiazania;
  UstawPowtarzaczeSp(n, sygnal, v);
  if (bezPowiazania) return;
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);

  const TSledzenieToru tor(n);
  std::span<const TWejscie> w = tor.Wejscia(tor.OdSygnalu(sygnal, false));
  bool wolne = true;
  // Every element side is passed at most once: a track that closes into a loop ends the walk too.
  const size_t limit = n.Odcinki.size() + n.ZwrotniceWk.size() + n.Sygnaly.size();
  for (size_t krok = 0; !w.empty() && krok <= limit; ++krok) {
    const TWejscie e = w.front();
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek:
        if (!n.Odcinki[size_t(e.Indeks)].NumerPociagu.empty()) wolne = false;
        w = tor.Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1);
        break;
      case TRodzajElementu::Zwrotnica: {
        const TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        if (!z.NumerPociagu.empty()) wolne = false;
        TStrona wyjscie = TStrona::Wspolna;
        if (e.Strona == TStrona::Wspolna) {
          if (z.LezyPlus) wyjscie = TStrona::Plus;
          else if (z.LezyMinus) wyjscie = TStrona::Minus;
          else return;
        }
        w = tor.Dalej(e, wyjscie);
        break;
      }
      case TRodzajElementu::Sygnal:
        if (e.Strona == TStrona::Za && UstawOstrzegawczy(n, sygnal, e.Indeks, v, wolnoPoSzybkim, w20, wolne)) return;
        w = tor.Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed);
        break;
    }
  }
}

void UstawStoj(Nastawnia& n, int32_t sygnal) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return;
  TSygn& S = n.Sygnaly[sygnal];
  if ((S.WolnaDrogaPoc || (S.WolnaDrogaMan && S.StartPoc)) && S.Typ <= 1) {
    if (S.SamoczynnySBL) {
      for (TOdcinek& o : n.Odcinki)
        if (o.IndeksSygnalu == sygnal) o.IndeksSygnalu = -1;
      for (TZwWk& z : n.ZwrotniceWk)
        if (z.IndeksSygnalu == sygnal) z.IndeksSygnalu = -1;
      S.SamoczynnySBL = 0;
    }
    UstawSygnal(n, sygnal, 0, 0, false);
    TSygn& s = n.Sygnaly[sygnal];
    s.PredkoscPrzebiegu = s.PredkoscNastepnego = s.PredkoscWyslana = s.PredkoscNastWyslana = s.PredkoscW21 = 0;
    s.W24Zadany = 0;
    UzbrojKontrole(s);
  } else if (S.WolnaDrogaMan) {
    UstawSygnal(n, sygnal, 0, 0, false);
  }
  TSygn& s = n.Sygnaly[sygnal];
  if (s.ZastepczyWlaczony) {
    // Kept as the last order, as everywhere else the substitution signal is put out: the feedback
    // countdown would otherwise repeat the "_sz" that lit it.
    s.OstatniRozkaz = s.Nazwa + "_osz";
    s.W24ZZastepczym = 0;
    UzbrojKontrole(s);
    s.CzasZastepczego = 0;
    const std::string rozkaz = s.OstatniRozkaz;
    WyslijRozkaz(n, rozkaz);
  }
}
