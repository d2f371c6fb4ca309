#include "model/laczenie.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/skrzyzowania.h"
#include "interlocking/tabele_przebiegow.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/pbl_td2.h"
#include "model/klucz.h"
#include "model/mapa_indeksow.h"
#include "model/nastawnia.h"
#include "model/numeracja_nazw.h"
#include "model/obwody_torowe.h"

namespace {

// Every step below loops over whole arrays in index order, as the rules are stated; the lookups by
// point or by name that the inner loops would be go through these maps, whose lists keep index order,
// so the last match still wins where a step stores an index.
using TIndeksy = std::vector<int32_t>;
using TLista = std::span<const int32_t>;

uint64_t KluczPunktu(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

class TMapaPunktow {
 public:
  void Dodaj(int32_t x, int32_t y, int32_t i) { m_.Dodaj(KluczPunktu(x, y), i); }
  TLista Pod(int32_t x, int32_t y) const { return m_.Pod(KluczPunktu(x, y)); }

 private:
  TMapaIndeksow<uint64_t> m_;
};

// Names of the elements: they do not change while linking, so the maps only view them. The hash is
// taken once per name, and the bytes of two names are compared only when their hashes are equal.
struct TNazwaZHaszem {
  size_t Hasz = 0;
  std::string_view Nazwa;
  TNazwaZHaszem() = default;
  TNazwaZHaszem(std::string_view nazwa) : Hasz(std::hash<std::string_view>{}(nazwa)), Nazwa(nazwa) {}
  TNazwaZHaszem(const std::string& nazwa) : TNazwaZHaszem(std::string_view(nazwa)) {}
  friend bool operator==(const TNazwaZHaszem& a, const TNazwaZHaszem& b) {
    return a.Hasz == b.Hasz && a.Nazwa == b.Nazwa;
  }
  friend uint64_t HaszKlucza(const TNazwaZHaszem& k) { return k.Hasz; }
};
using TMapaNazw = TMapaIndeksow<TNazwaZHaszem>;

// The look-ups several steps share, built once.
struct TMapyLaczenia {
  TMapaNazw sygnalyPoNazwie, odcinkiPoNazwie, zwrotnicePoNazwie;
  TMapaPunktow sygnalyPoz, sygnalyPrzed, sygnalyZa;
  TMapaPunktow odcinkiP;  // every section under its point 1 and its point 2
  TMapaPunktow zwrotnicePoz;

  explicit TMapyLaczenia(const Nastawnia& n) {
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      const TSygn& s = n.Sygnaly[i];
      sygnalyPoNazwie.Dodaj(s.Nazwa, int32_t(i));
      sygnalyPoz.Dodaj(s.PozycjaX, s.PozycjaY, int32_t(i));
      sygnalyPrzed.Dodaj(s.PrzedX, s.PrzedY, int32_t(i));
      sygnalyZa.Dodaj(s.ZaX, s.ZaY, int32_t(i));
    }
    for (size_t i = 0; i < n.Odcinki.size(); ++i) {
      const TOdcinek& o = n.Odcinki[i];
      odcinkiPoNazwie.Dodaj(o.NazwaIT, int32_t(i));
      odcinkiP.Dodaj(o.P1X, o.P1Y, int32_t(i));
      odcinkiP.Dodaj(o.P2X, o.P2Y, int32_t(i));
    }
    for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
      const TZwWk& z = n.ZwrotniceWk[i];
      zwrotnicePoNazwie.Dodaj(z.Nazwa, int32_t(i));
      zwrotnicePoz.Dodaj(z.PozycjaX, z.PozycjaY, int32_t(i));
    }
  }
};

// Sets a mark that only ever goes from 0 to 1, noting whether it changed; the repeated passes end when
// a whole round sets none.
void Oznacz(uint8_t& pole, bool& zmiana) {
  if (!pole) {
    pole = 1;
    zmiana = true;
  }
}

bool KonczySie(const std::string& t, std::string_view k) {
  return t.size() >= k.size() && t.compare(t.size() - k.size(), k.size(), k) == 0;
}

// 1. Sections of several circuit names and the single-name sections sharing the first of them.
void OdcinkiWielonazwowe(Nastawnia& n, const TMapyLaczenia& m) {
  const TMapaNazw& poNazwie = m.odcinkiPoNazwie;
  for (size_t a = 0; a < n.Odcinki.size(); ++a) {
    TOdcinek& A = n.Odcinki[a];
    if (A.InneNazwyIT.empty()) continue;
    for (int32_t b : poNazwie.Pod(A.NazwaIT)) {
      TOdcinek& B = n.Odcinki[b];
      if (size_t(b) == a || !B.InneNazwyIT.empty()) continue;
      B.CzescWielonazwowego = 1;
      if (!B.NazwaToru.empty()) A.MaWspolnyTor = 1;
    }
  }
}

// 2. A train number may be typed on every section of a circuit that shows one.
void NumeryDoWpisania(Nastawnia& n) {
  // How many sections that show train numbers each circuit key has; a section qualifies when such a
  // section other than itself shares its key. Each section's key is taken once.
  const size_t lo = n.Odcinki.size();
  std::vector<std::string> klucze(lo);
  std::vector<int32_t> numer(lo);
  TNumeracjaNazw numery(lo);
  for (size_t i = 0; i < lo; ++i) {
    klucze[i] = KluczNazwy(n, n.Odcinki[i].NazwaIT);
    numer[i] = numery.Numer(klucze[i]);
  }
  auto pokazuje = [](const TOdcinek& o) { return o.PokazNumerPociagu && !o.NazwaIT.empty(); };
  std::vector<int32_t> pokazujace(size_t(numery.Liczba()), 0);
  for (size_t i = 0; i < lo; ++i)
    if (pokazuje(n.Odcinki[i])) ++pokazujace[size_t(numer[i])];
  for (size_t i = 0; i < lo; ++i) {
    TOdcinek& b = n.Odcinki[i];
    if (pokazujace[size_t(numer[i])] - (pokazuje(b) ? 1 : 0) > 0) b.NumerDoWpisania = 1;
  }
}

// 3. The exit signal of every automatic block end.
void WyjazdyBlokow(Nastawnia& n, const TMapaNazw& sygnalyPoNazwie) {
  for (size_t l = 0; l < n.BLinie.size(); ++l) {
    TBLin& L = n.BLinie[l];
    for (int32_t s : sygnalyPoNazwie.Pod(L.SygnalPierwszy)) {
      TSygn& S = n.Sygnaly[s];
      L.SygnalWyjazdowy = s;
      S.IndeksBLin = int32_t(l);
      if (S.Typ <= 1) {
        L.SygnalGlowny = 1;
        S.GlownyBLin = 1;
      }
    }
  }
}

// 4. A through route ending at a block end ends at the signal the block end stands for.
void PrzebiegiDoBlokow(Nastawnia& n) {
  // The ends are compared in array order, each with the name as the earlier ones left it: from the last
  // end that matched, the next one of the current key is the next that can match.
  std::vector<std::string> kluczeB, kluczeP;
  TMapaNazw bloki, pble;
  for (const TBLin& b : n.BLinie) kluczeB.push_back(KluczNazwy(n, b.Nazwa));
  for (const TPBL& b : n.PBLe) kluczeP.push_back(KluczNazwy(n, b.Nazwa));
  for (size_t i = 0; i < kluczeB.size(); ++i) bloki.Dodaj(kluczeB[i], int32_t(i));
  for (size_t i = 0; i < kluczeP.size(); ++i) pble.Dodaj(kluczeP[i], int32_t(i));
  auto zastap = [&](std::string& nazwa, const TMapaNazw& konce, auto&& nowaNazwa) {
    int32_t od = -1;
    for (;;) {
      const TLista l = konce.Pod(KluczNazwy(n, nazwa));
      auto it = std::upper_bound(l.begin(), l.end(), od);
      if (it == l.end()) return;
      od = *it;
      nazwa = nowaNazwa(od);
    }
  };
  for (TPrzebiegBZ& p : n.PrzebiegiBZ) {
    if (p.Lancuch.empty()) continue;
    std::string& ostatni = p.Lancuch.back();
    zastap(ostatni, bloki, [&](int32_t i) { return n.BLinie[i].SygnalPierwszy; });
    zastap(ostatni, pble, [&](int32_t i) { return n.PBLe[i].SygnalKonca; });
  }
}

// 5. The two ends of one automatic block line become partners.
void PartnerzyBlokow(Nastawnia& n, const TMapaNazw& sygnalyPoNazwie) {
  TMapaNazw poNazwie;
  for (size_t i = 0; i < n.BLinie.size(); ++i) poNazwie.Dodaj(n.BLinie[i].Nazwa, int32_t(i));
  for (size_t a = 0; a < n.BLinie.size(); ++a) {
    for (int32_t ib : poNazwie.Pod(n.BLinie[a].NazwaDrugiego)) {
      const size_t b = size_t(ib);
      if (b <= a) continue;
      TBLin& A = n.BLinie[a];
      TBLin& B = n.BLinie[b];
      if (A.Nazwa != B.NazwaDrugiego) continue;
      A.Partner = int32_t(b);
      B.Partner = int32_t(a);
      A.PartnerTD2 = B.LiniaTD2;
      B.PartnerTD2 = A.LiniaTD2;
      if (A.ObiektSBL) {
        A.ObiektSBL->Partner = B.ObiektSBL;
        A.ObiektSBL->IndeksPartnera = int32_t(b);
      }
      if (B.ObiektSBL) {
        B.ObiektSBL->Partner = A.ObiektSBL;
        B.ObiektSBL->IndeksPartnera = int32_t(a);
      }
      if (A.ObiektSBL && B.ObiektSBL) {
        if (A.ObiektSBL->WariantAPO && B.ObiektSBL->WariantAPO) {
          for (const std::string* nazwa : {&A.SygnalPierwszy, &A.SygnalOstatni, &B.SygnalPierwszy, &B.SygnalOstatni})
            for (int32_t s : sygnalyPoNazwie.Pod(*nazwa)) n.Sygnaly[s].SygnalAPO = 1;
        }
      }
    }
  }
}

// 6. The signal at which exit routes towards a semi-automatic block end end.
void KonceBlokowPolsamoczynnych(Nastawnia& n, const TMapaNazw& sygnalyPoNazwie) {
  for (size_t p = 0; p < n.PBLe.size(); ++p)
    for (int32_t s : sygnalyPoNazwie.Pod(n.PBLe[p].SygnalKonca)) n.Sygnaly[s].IndeksPBL = int32_t(p);
}

// 7. Block signals standing back to back.
void SygnalyNaprzeciw(Nastawnia& n, const TMapyLaczenia& m) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    if (n.Sygnaly[i].Typ <= 1) continue;
    const int32_t x = n.Sygnaly[i].PozycjaX, y = n.Sygnaly[i].PozycjaY;
    for (const TMapaPunktow* mapa : {&m.sygnalyPrzed, &m.sygnalyZa})
      for (int32_t t : mapa->Pod(x, y))
        if (size_t(t) != i && n.Sygnaly[t].Typ > 1) {
          n.Sygnaly[i].NaprzeciwGlownego = 1;
          n.Sygnaly[t].NaprzeciwGlownego = 1;
        }
  }
}

// 8. The open line: the sections beyond the line signals, the To/Sp signals on it, and the ends at
// which a line signal stands. The three passes repeat until a whole round changes nothing; each pass
// reads the marks as earlier elements of the same pass left them.
void Szlak(Nastawnia& n, const TMapyLaczenia& m) {
  const TMapaPunktow &sygnalyPoz = m.sygnalyPoz, &sygnalyPrzed = m.sygnalyPrzed, &sygnalyZa = m.sygnalyZa;
  const TMapaNazw& odcinkiPoNazwie = m.odcinkiPoNazwie;
  TMapaPunktow odcS1, odcS2;  // sections of the track graph under their outer points
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    const TOdcinek& o = n.Odcinki[i];
    if (o.NazwaIT.empty()) continue;
    odcS1.Dodaj(o.S1X, o.S1Y, int32_t(i));
    odcS2.Dodaj(o.S2X, o.S2Y, int32_t(i));
  }
  auto liniowy = [&](const TSygn& s) { return s.Typ > 1 || s.OznaczonyStacyjny || s.IndeksBLin >= 0; };
  auto oznaczalny = [&](const TSygn& t) { return t.ToSp && !t.OznaczonyStacyjny && !t.StartPoc; };

  // The two ends of a section as pass b sees them: outer point (by map), inner point and the marks.
  struct KoniecOdcinka {
    const TMapaPunktow* mapa;
    int32_t TOdcinek::*px;
    int32_t TOdcinek::*py;
    uint8_t TOdcinek::*sygnalNaKoncu;
    uint8_t TOdcinek::*pojedynczy;
  };
  const KoniecOdcinka konce[2] = {
      {&odcS1, &TOdcinek::P1X, &TOdcinek::P1Y, &TOdcinek::SygnalNaKoncu1, &TOdcinek::SygnalNaKoncu1Pojedynczy},
      {&odcS2, &TOdcinek::P2X, &TOdcinek::P2Y, &TOdcinek::SygnalNaKoncu2, &TOdcinek::SygnalNaKoncu2Pojedynczy},
  };

  bool zmiana = true;
  while (zmiana) {
    zmiana = false;
    // a. To/Sp signals just beyond a line signal
    for (size_t l = 0; l < n.Sygnaly.size(); ++l) {
      const TSygn& L = n.Sygnaly[l];
      if (!liniowy(L)) continue;
      const int32_t zaX = L.ZaX, zaY = L.ZaY, przedX = L.PrzedX, przedY = L.PrzedY;
      const bool glowny = L.GlownyBLin != 0;
      auto oznacz = [&](TLista ts) {
        for (int32_t t : ts)
          if (oznaczalny(n.Sygnaly[t])) Oznacz(n.Sygnaly[t].OznaczonyStacyjny, zmiana);
      };
      if (!glowny) oznacz(sygnalyPoz.Pod(zaX, zaY));
      oznacz(sygnalyPoz.Pod(przedX, przedY));
    }
    // b. sections whose outer point is a line signal's position
    for (size_t l = 0; l < n.Sygnaly.size(); ++l) {
      const TSygn& L = n.Sygnaly[l];
      if (!liniowy(L)) continue;
      const bool naKoncu = !L.SygnalAPO && !L.OznaczonyStacyjny;
      for (const KoniecOdcinka& k : konce) {
        for (int32_t c : k.mapa->Pod(L.PozycjaX, L.PozycjaY)) {
          TOdcinek& C = n.Odcinki[c];
          if (!(L.PrzedX == C.*k.px && L.PrzedY == C.*k.py) && L.GlownyBLin) continue;
          Oznacz(C.OdcinekSzlakowy, zmiana);
          if (naKoncu) {
            Oznacz(C.*k.sygnalNaKoncu, zmiana);
            C.*k.pojedynczy = !L.NaprzeciwGlownego;
          }
        }
      }
    }
    // c. spread along the open line
    for (size_t c = 0; c < n.Odcinki.size(); ++c) {
      if (!n.Odcinki[c].OdcinekSzlakowy) continue;
      const TOdcinek& C = n.Odcinki[c];  // the loops below mark only other sections and signals
      for (const TMapaPunktow* m : {&sygnalyZa, &sygnalyPrzed})
        for (int32_t t : m->Pod(C.P1X, C.P1Y))
          if (oznaczalny(n.Sygnaly[t])) Oznacz(n.Sygnaly[t].OznaczonyStacyjny, zmiana);
      for (const TMapaPunktow* m : {&sygnalyZa, &sygnalyPrzed})
        for (int32_t t : m->Pod(C.P2X, C.P2Y))
          if (oznaczalny(n.Sygnaly[t])) Oznacz(n.Sygnaly[t].OznaczonyStacyjny, zmiana);
      for (const auto& [x, y] : {std::pair{C.S1X, C.S1Y}, std::pair{C.S2X, C.S2Y}})
        for (int32_t d : m.odcinkiP.Pod(x, y))
          if (size_t(d) != c && !n.Odcinki[d].NazwaIT.empty()) Oznacz(n.Odcinki[d].OdcinekSzlakowy, zmiana);
      if (!C.NazwaIT.empty())
        for (int32_t d : odcinkiPoNazwie.Pod(C.NazwaIT))
          if (size_t(d) != c && !n.Odcinki[d].OdcinekSzlakowy) Oznacz(n.Odcinki[d].OdcinekSzlakowy, zmiana);
    }
  }

  // Overview sections of the open line: a line end is where another circuit touches them.
  const TMapaPunktow& wszystkieP = m.odcinkiP;
  for (TOdcinek& C : n.Odcinki) {
    if (!C.OdcinekSzlakowy || !C.Pogladowy) continue;
    for (int32_t d : wszystkieP.Pod(C.S1X, C.S1Y))
      if (n.Odcinki[d].NazwaIT != C.NazwaIT) C.PogladNaKoncu1 = 1;
    for (int32_t d : wszystkieP.Pod(C.S2X, C.S2Y))
      if (n.Odcinki[d].NazwaIT != C.NazwaIT) C.PogladNaKoncu2 = 1;
    C.SygnalNaKoncu1 = C.PogladNaKoncu1;
    C.SygnalNaKoncu2 = C.PogladNaKoncu2;
  }
}

// 9. Double slips: a pair of switches named <stem>ab and <stem>cd with one branch at 40 km/h and the
// other faster.
bool PredkosciRkpd(const TZwWk& z) {
  return (z.Vplus == 40 && z.Vminus > 40) || (z.Vminus == 40 && z.Vplus > 40);
}

void RozjazdyPodwojne(Nastawnia& n) {
  TMapaNazw cdPoRdzeniu;
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const std::string& nazwa = n.ZwrotniceWk[i].Nazwa;
    if (KonczySie(nazwa, "cd")) cdPoRdzeniu.Dodaj(std::string_view(nazwa).substr(0, nazwa.size() - 2), int32_t(i));
  }
  for (size_t a = 0; a < n.ZwrotniceWk.size(); ++a) {
    const TZwWk& A = n.ZwrotniceWk[a];
    if (!KonczySie(A.Nazwa, "ab") || !PredkosciRkpd(A)) continue;
    for (int32_t b : cdPoRdzeniu.Pod(std::string_view(A.Nazwa).substr(0, A.Nazwa.size() - 2))) {
      const TZwWk& B = n.ZwrotniceWk[b];
      if (!PredkosciRkpd(B)) continue;
      TRkpdOdg r;
      r.ZwrotnicaAB = int32_t(a);
      r.ZwrotnicaCD = b;
      r.Plus40AB = A.Vplus == 40;
      r.Plus40CD = B.Vplus == 40;
      n.RozjazdyRkpd.push_back(r);
    }
  }
}

// 10. A switch circuit must be drawn by at least one section.
void ObwodyZwrotnic(Nastawnia& n, const TMapyLaczenia& m) {
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.NazwaIT.empty() || !m.odcinkiPoNazwie.Pod(z.NazwaIT).empty()) continue;
    Loguj(n, 'A', "Nieprawidłowo zobrazowany odcinek " + z.NazwaIT + " (sam obiekt zwr./Wk " + z.Nazwa + ")");
  }
}

// 11. Coupled switches name each other, and their circuits touch.
void Sprzezenia(Nastawnia& n, const TMapyLaczenia& m) {
  const TMapaNazw &poNazwie = m.zwrotnicePoNazwie, &odcinkiPoNazwie = m.odcinkiPoNazwie;

  auto punktyZwrotnicy = [&](const TZwWk& z) {
    return std::vector<uint64_t>{KluczPunktu(z.WspolnyX, z.WspolnyY), KluczPunktu(z.PlusX, z.PlusY),
                                 KluczPunktu(z.MinusX, z.MinusY)};
  };
  auto punktyObwodu = [&](const std::string& nazwa) {
    std::unordered_set<uint64_t> p;
    for (int32_t o : odcinkiPoNazwie.Pod(nazwa)) {
      p.insert(KluczPunktu(n.Odcinki[o].P1X, n.Odcinki[o].P1Y));
      p.insert(KluczPunktu(n.Odcinki[o].P2X, n.Odcinki[o].P2Y));
    }
    return p;
  };
  auto sasiaduja = [&](const TZwWk& A, const TZwWk& B) {
    const std::vector<uint64_t> pa = punktyZwrotnicy(A), pb = punktyZwrotnicy(B);
    const uint64_t pozA = KluczPunktu(A.PozycjaX, A.PozycjaY), pozB = KluczPunktu(B.PozycjaX, B.PozycjaY);
    for (uint64_t p : pb)
      if (p == pozA) return true;
    for (uint64_t p : pa)
      if (p == pozB) return true;
    const std::unordered_set<uint64_t> oa = punktyObwodu(A.NazwaIT), ob = punktyObwodu(B.NazwaIT);
    for (uint64_t p : pb)
      if (oa.count(p)) return true;
    for (uint64_t p : pa)
      if (ob.count(p)) return true;
    for (uint64_t p : oa)
      if (ob.count(p)) return true;
    return false;
  };

  for (size_t a = 0; a < n.ZwrotniceWk.size(); ++a) {
    const TZwWk& A = n.ZwrotniceWk[a];
    if (A.Sprzezona.empty()) continue;
    for (int32_t b : poNazwie.Pod(A.Sprzezona)) {
      if (size_t(b) <= a) continue;
      const TZwWk& B = n.ZwrotniceWk[b];
      if (B.Sprzezona != A.Nazwa) {
        Loguj(n, 'A', "Niezgodne sprzężenie zwr./Wk " + A.Nazwa + "/" + B.Nazwa);
      } else if (!A.NazwaIT.empty() && !B.NazwaIT.empty() && A.NazwaIT != B.NazwaIT && !sasiaduja(A, B)) {
        Loguj(n, 'A', "Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych " + A.Nazwa + "/" + B.Nazwa);
      }
    }
  }
}

// 12. A train route end with no tie to the next signal: the section at the last signal of the chain of
// To/Sp signals beyond it.
void LancuchyKoncow(Nastawnia& n, const TMapaPunktow& sygnalyPoz, const TMapaPunktow& odcinkiP) {
  TMapaPunktow toSpZa;
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    if (n.Sygnaly[i].ToSp) toSpZa.Dodaj(n.Sygnaly[i].ZaX, n.Sygnaly[i].ZaY, int32_t(i));
  for (size_t e = 0; e < n.Sygnaly.size(); ++e) {
    TSygn& E = n.Sygnaly[e];
    if (!E.KoniecPoc || !E.KoniecPocBezPowiazania || E.StartPoc) continue;
    const TLista startowe = sygnalyPoz.Pod(E.ZaX, E.ZaY);
    for (int32_t s : startowe) {
      std::vector<int32_t> lancuch{s};
      int32_t biezacy = s;
      for (;;) {
        TLista kolejne = toSpZa.Pod(n.Sygnaly[biezacy].PozycjaX, n.Sygnaly[biezacy].PozycjaY);
        if (kolejne.empty()) break;
        const int32_t nastepny = kolejne.back();
        bool byl = false;
        for (int32_t x : lancuch) byl = byl || x == nastepny;
        if (byl) break;
        lancuch.push_back(nastepny);
        biezacy = nastepny;
      }
      // each named section found is stored over the last: a chain that ends at no section keeps
      // what an earlier signal beyond the end found
      for (int32_t o : odcinkiP.Pod(n.Sygnaly[biezacy].PrzedX, n.Sygnaly[biezacy].PrzedY))
        if (!n.Odcinki[o].NazwaIT.empty()) E.OdcinekKoncaLancucha = o;
    }
  }
}

// 13. The line-block ends go to the TD2 line-block component, and each automatic block end learns the
// sections next to its own and its partner's signals.
void RejestracjaBlokow(Nastawnia& n, const TMapaNazw& sygnalyPoNazwie, const TMapaPunktow& odcinkiP) {
  if (!n.pPBLTD2) n.pPBLTD2 = std::make_unique<TPBLTD2>();
  for (size_t p = 0; p < n.PBLe.size(); ++p) n.pPBLTD2->DodajLinie(int32_t(p), n.PBLe[p].Nazwa, n.PBLe[p].NumerKonca);
  for (size_t b = 0; b < n.BLinie.size(); ++b)
    n.pPBLTD2->DodajLinie(int32_t(b) + 1000, n.BLinie[b].Nazwa, n.BLinie[b].NumerKonca);

  auto ostatniOdcinekPrzed = [&](int32_t sygnal) {
    TLista l = odcinkiP.Pod(n.Sygnaly[sygnal].PrzedX, n.Sygnaly[sygnal].PrzedY);
    return l.empty() ? -1 : l.back();
  };
  TMapaNazw bloki;
  for (size_t i = 0; i < n.BLinie.size(); ++i) bloki.Dodaj(n.BLinie[i].Nazwa, int32_t(i));
  for (size_t l = 0; l < n.BLinie.size(); ++l) {
    for (int32_t m : bloki.Pod(n.BLinie[l].NazwaDrugiego)) {
      TBLin& L = n.BLinie[l];
      const TBLin& M = n.BLinie[m];
      if (L.SygnalWyjazdowy >= 0) {
        const int32_t o = ostatniOdcinekPrzed(L.SygnalWyjazdowy);
        if (o >= 0) L.Odcinek1 = o;
      }
      if (M.SygnalWyjazdowy >= 0) {
        const TSygn& W = n.Sygnaly[M.SygnalWyjazdowy];
        TLista os = sygnalyPoNazwie.Pod(M.SygnalOstatni);
        const int32_t O = os.empty() ? -1 : os.back();
        // Over all sections: one at W's point before is the second section, else one at O's point
        // before the third; the last of each wins.
        TLista przyW = odcinkiP.Pod(W.PrzedX, W.PrzedY);
        if (!przyW.empty()) L.Odcinek2 = przyW.back();
        if (O >= 0) {
          TLista przyO = odcinkiP.Pod(n.Sygnaly[O].PrzedX, n.Sygnaly[O].PrzedY);
          for (auto c = przyO.rbegin(); c != przyO.rend(); ++c) {
            if (std::find(przyW.begin(), przyW.end(), *c) != przyW.end()) continue;
            L.Odcinek3 = *c;
            break;
          }
        }
      }
    }
  }
}

// 14. The signals listed by the shortened-braking-distance entries.
void ZnacznikiSDH(Nastawnia& n) {
  const int32_t ile = int32_t(n.Sygnaly.size());
  for (const auto& d : n.DefinicjeSDH) {
    if (!d) continue;
    for (int32_t s : d->SygnalyOd)
      if (s >= 0 && s < ile) n.Sygnaly[s].SDHOd = 1;
    for (int32_t s : d->SygnalyDo)
      if (s >= 0 && s < ile) n.Sygnaly[s].SDHDo = 1;
  }
}

// 15. Train route ends standing head to head with a train start signal, drawn by the Ie-104 rule.
void KonceNaprzeciw(Nastawnia& n, const TMapaPunktow& sygnalyPoz) {
  if (!n.SymbSygnKPIe104) return;
  for (TSygn& E : n.Sygnaly) {
    if (!E.KoniecPoc || E.StartPoc || E.Zastepczy || E.StartMan) continue;
    for (int32_t s : sygnalyPoz.Pod(E.ZaX, E.ZaY)) {
      const TSygn& S = n.Sygnaly[s];
      if (S.StartPoc && !S.StartMan && S.ZaX == E.PozycjaX && S.ZaY == E.PozycjaY) E.NaprzeciwKonca = 1;
    }
  }
}

// 16. Skews spread between sections and switches that touch at a vertical end; a skewed switch's
// diverging branch point moves along its row.
void Skosy(Nastawnia& n, const TMapyLaczenia& m) {
  const TMapaPunktow& zwrotnicePoz = m.zwrotnicePoz;
  bool zmiana = true;
  while (zmiana) {
    zmiana = false;
    for (TOdcinek& C : n.Odcinki)
      if (C.Skos12 || C.Skos13) Oznacz(C.PrzyZwrotnicySkosnej, zmiana);
    for (TOdcinek& C : n.Odcinki) {
      if (C.S1X != C.P1X && C.S2X != C.P2X) continue;
      for (const auto& [x, y] : {std::pair{C.S1X, C.S1Y}, std::pair{C.S2X, C.S2Y}}) {
        for (int32_t z : zwrotnicePoz.Pod(x, y)) {
          TZwWk& Z = n.ZwrotniceWk[z];
          if (C.Skos12 || C.Skos13 || C.PrzyZwrotnicySkosnej)
            Oznacz(Z.PrzyOdcinkuSkosnym, zmiana);
          else if (Z.Skos12 || Z.Skos13 || Z.PrzyOdcinkuSkosnym)
            Oznacz(C.PrzyZwrotnicySkosnej, zmiana);
        }
        if (C.S1X == C.S2X && C.S1Y == C.S2Y) break;  // one cell: its switches once
      }
    }
  }
  for (TZwWk& Z : n.ZwrotniceWk) {
    if (!Z.Skos12 && !Z.Skos13) continue;
    if (Z.Vplus == 0 || Z.Vminus == 0) {  // a derailer is never drawn skewed
      Z.Skos12 = 0;
      Z.Skos13 = 0;
      continue;
    }
    const int32_t d = Z.Skos12 ? 8 : 10;
    const int32_t kierunek = Z.WspolnyX < Z.PozycjaX ? -1 : (Z.WspolnyX > Z.PozycjaX ? 1 : 0);
    // the offsets come from the layout as they were written: an absurd one stays at the end of the range
    auto przesun = [&](int32_t& x) {
      x = int32_t(std::clamp<int64_t>(int64_t(x) + kierunek * d, INT32_MIN, INT32_MAX));
    };
    if (Z.WspolnyY == Z.PozycjaY && Z.PlusY == Z.PozycjaY)
      przesun(Z.PrzesuniecieMinus.X);
    else if (Z.WspolnyY == Z.PozycjaY && Z.MinusY == Z.PozycjaY)
      przesun(Z.PrzesunieciePlus.X);
  }
}

}  // namespace

void PolaczPoWczytaniu(Nastawnia& n) {
  const TMapyLaczenia m(n);
  OdcinkiWielonazwowe(n, m);
  NumeryDoWpisania(n);
  WyjazdyBlokow(n, m.sygnalyPoNazwie);
  PrzebiegiDoBlokow(n);
  PartnerzyBlokow(n, m.sygnalyPoNazwie);
  KonceBlokowPolsamoczynnych(n, m.sygnalyPoNazwie);
  SygnalyNaprzeciw(n, m);
  Szlak(n, m);
  RozjazdyPodwojne(n);
  ObwodyZwrotnic(n, m);
  Sprzezenia(n, m);
  LancuchyKoncow(n, m.sygnalyPoz, m.odcinkiP);
  RejestracjaBlokow(n, m.sygnalyPoNazwie, m.odcinkiP);
  ZnacznikiSDH(n);
  KonceNaprzeciw(n, m.sygnalyPoz);
  Skosy(n, m);

  // The track never moves after this point: index it and find its crossings once for every walk.
  n.IndeksToru.Zbuduj(n);
  ZbudujGeometrieSkrzyzowan(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  ZbudujOdcinkiIT(n);
}
