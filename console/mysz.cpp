/*
 * Turns mouse events on a panel into plate edits, route clicks, popups and commands. A handler
 * takes a point already converted by PrzeliczMysz, runs the hit tests over the model's arrays in a
 * fixed order and acts on the first hit. The route routines are given only the Nastawnia, so the
 * element's name is written into the matching Wybrany field before they are called. A plate drag
 * spans two handlers: the press records the index and starting cell, and the release moves the
 * plate.
 */
#include "console/mysz.h"

#include <algorithm>
#include <cmath>

#include "common/vu_dialogi.h"
#include "console/polecenia.h"
#include "console/wybor_przebiegu.h"
#include "link/obsluga_meldunkow.h"
#include "model/klucz.h"
#include "model/nastawnia.h"
#include "panel/kontekst_rysowania.h"
#include "panel/obrazy.h"
#include "panel/okna_pulpitu.h"
#include "panel/rysowanie_pulpitu.h"
#include "panel/widoki.h"

namespace {

constexpr int32_t VK_CONTROL = 0x11;
constexpr int32_t PamiecKlikniecia = 1000;  // ms a press's cell is remembered against a double click
constexpr const char* TekstDodawania = "Wskaż miejsce dodawanej tabliczki";
constexpr const char* TekstUsuwania = "Wskaż tabliczkę do usunięcia";

// Integer division in C++ cuts toward zero, which would put pixels just left of or above the
// origin into cell 0. Here -1 / 16 gives quotient 0 with a remainder and differing signs, so the
// result becomes -1.
int32_t PodzielWDol(int32_t a, int32_t b) {
  int32_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Nastawnia itself serves as the main window's view, so -1 and any other index outside OknaPulpitu
// falls back to it.
const TWidokPulpitu& Widok(const Nastawnia& n, int32_t okno) {
  if (okno >= 0 && size_t(okno) < n.OknaPulpitu.size()) return *n.OknaPulpitu[size_t(okno)];
  return n;
}

// A held key sets the high bit, which makes the 16-bit state negative; the low bit is only the
// toggle, so 0 and 1 both mean released. With no keyboard service the key counts as released.
bool KlawiszWcisniety(const Nastawnia& n, int32_t vk) {
  if (!n.Uslugi.Klawiatura) return false;
  const int16_t s = n.Uslugi.Klawiatura->GetKeyState(vk);
  return s != 0 && s != 1;
}

void WyczyscKomunikat(Nastawnia& n, const char* tekst) {
  if (n.TekstStatusu == tekst) n.TekstStatusu.clear();
}

bool MaRole(const TSygn& s) { return s.StartPoc || s.StartMan || s.Zastepczy || s.KoniecPoc || s.KoniecMan; }

bool Jest(TPunkt komorka, int32_t x, int32_t y) { return komorka.X == x && komorka.Y == y; }

// The popup corner: the lower right corner of the clicked cell, in the paint box's pixels.
void NaEkran(const Nastawnia& n, const TPunktMyszy& p, int32_t bx, int32_t by, TOtwarcieMenu& m) {
  PrzeliczNaEkran(n.WysokoscPaskaStanu, p.W, p.H, WidokRysowania(Widok(n, p.Okno)), bx, by);
  m.X = bx;
  m.Y = by;
}

// Takes only the flags from s; the caller must already have put the name into WybranySygnal. A
// signal that may start both kinds begins as a train route, and StartDwaRodzaje records that
// shunting is possible too.
void ZacznijWybor(Nastawnia& n, const TSygn& s) {
  if (s.StartPoc) {
    ZacznijPrzebiegPoc(n);
    if (s.StartMan) n.StartDwaRodzaje = 1;
  } else {
    ZacznijPrzebiegMan(n);
  }
}

void Wykonaj(Nastawnia& n, const std::string& tekst) {
  WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Klikniecie);
}

// Step 2 of a press: plates and screen links; true when the press was taken.
bool NacisnijObiekt(Nastawnia& n, const TPunktMyszy& p) {
  for (size_t i = 0; i < n.Obiekty.size(); ++i) {
    const TObiekt& o = n.Obiekty[i];
    if (!(o.LaczeObrazu || o.Tabliczka) || !TrafionyObiekt(o, p.Komorka)) continue;
    if (o.Tabliczka) {
      if (n.UsuwanieTabliczki) {
        // This leaves o dangling, so the branch must not read it again before returning.
        n.Obiekty.erase(n.Obiekty.begin() + std::ptrdiff_t(i));
        n.UsuwanieTabliczki = 0;
        n.ZadanieRysowania = 1;
        WyczyscKomunikat(n, TekstUsuwania);
      } else {
        n.PrzesuwanieTabliczki = 1;
        // An index, not a pointer: Obiekty may change before the button is released, and the
        // release checks the index again.
        n.PrzesuwanaTabliczka = int32_t(i);
        n.PoczatekPrzesuwania = p.Komorka;
      }
      return true;
    }
    for (size_t r = 0; r < n.Obrazy.size(); ++r) {
      const std::string& nazwa = n.Obrazy[r].Nazwa;
      if (o.Tekst == "obraz:" + nazwa || o.Tekst == "<obraz:" + nazwa || o.Tekst == "obraz>:" + nazwa) {
        PrzejdzDoObrazu(n, p.Okno, int32_t(r));
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// With cells of 16 pixels, OriginX 10 and x at 35 after the conversion, the view cell is 2, the
// layout cell 12 and the absolute pixel 195.
TPunktMyszy PrzeliczMysz(const Nastawnia& n, int32_t okno, int32_t x, int32_t y, int32_t W, int32_t H) {
  TPunktMyszy p;
  p.Okno = okno;
  p.W = W;
  p.H = H;
  const TWidokRysowania w = WidokRysowania(Widok(n, okno));
  p.c = BezpiecznyRozmiarKratki(w.CellPx);
  PrzeliczZEkranu(n.WysokoscPaskaStanu, W, H, w, x, y);
  p.KomorkaWidoku = {PodzielWDol(x, p.c), PodzielWDol(y, p.c)};
  p.Komorka = {p.KomorkaWidoku.X + w.OriginX, p.KomorkaWidoku.Y + w.OriginY};
  // Multiplied in 64 bits and then clamped, because a large origin times the cell size could
  // overflow int32_t.
  p.X = int32_t(std::clamp<int64_t>(int64_t{w.OriginX} * p.c + x, INT32_MIN, INT32_MAX));
  p.Y = int32_t(std::clamp<int64_t>(int64_t{w.OriginY} * p.c + y, INT32_MIN, INT32_MAX));
  return p;
}

// NumerX and NumerY are in sixteenths of a cell: at 32 pixels per cell, 40 is pixel 80, and a
// point less than 16 pixels away hits. Sections lacking a circuit or track name, or with
// MaWspolnyTor set, are passed over.
int32_t TrafionyOdcinek(const Nastawnia& n, const TPunktMyszy& p) {
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    const TOdcinek& o = n.Odcinki[i];
    if (o.NazwaIT.empty() || o.NazwaToru.empty() || o.MaWspolnyTor) continue;
    const double dx = p.X - double(o.NumerX) * p.c / 16.0, dy = p.Y - double(o.NumerY) * p.c / 16.0;
    if (std::sqrt(dx * dx + dy * dy) < p.c / 2.0) return int32_t(i);
  }
  return -1;
}

// Works in sixteenths of a cell and accepts a distance below 10 on both axes. With no offset only
// the switch's own cell hits, since a neighbour is 16 away; with an X offset of 8 the cell to the
// right hits too, at 8 - 16 = -8.
int32_t TrafionaZwrotnica(const Nastawnia& n, TPunkt k) {
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.NazwaIT.empty()) continue;
    const int64_t dx = int64_t{z.PozycjaX} * 16 + z.PrzesunieciePozycji.X - int64_t{k.X} * 16;
    const int64_t dy = int64_t{z.PozycjaY} * 16 + z.PrzesunieciePozycji.Y - int64_t{k.Y} * 16;
    if (dx > -10 && dx < 10 && dy > -10 && dy < 10) return int32_t(i);
  }
  return -1;
}

// A signal is hit on its own cell or on that of a repeater bearing its name. The rule picks the
// kinds: the popup also takes SygnalAPO signals of higher Typ, and DwuklikSBL takes just those
// from Typ 2 up.
int32_t TrafionySygnal(const Nastawnia& n, TPunkt k, TRegulaSygnalu regula) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    if (!MaRole(s)) continue;
    const bool rodzaj = regula == TRegulaSygnalu::Popup        ? (s.Typ < 2 || s.SygnalAPO)
                        : regula == TRegulaSygnalu::DwuklikSBL ? s.Typ >= 2
                                                               : s.Typ < 2;
    if (!rodzaj) continue;
    bool trafiony = Jest(k, s.PozycjaX, s.PozycjaY);
    if (!trafiony) {
      const std::string klucz = regula == TRegulaSygnalu::Nacisniecie ? s.Nazwa : KluczNazwy(n, s.Nazwa);
      for (const TPowt& r : n.Powtarzacze) {
        if (!Jest(k, r.PozycjaX, r.PozycjaY)) continue;
        if ((regula == TRegulaSygnalu::Nacisniecie ? r.Nazwa : KluczNazwy(n, r.Nazwa)) == klucz) {
          trafiony = true;
          break;
        }
      }
    }
    if (trafiony) return int32_t(i);
  }
  return -1;
}

int32_t TrafionyPrzejazd(const Nastawnia& n, TPunkt k) {
  for (size_t i = 0; i < n.Przejazdy.size(); ++i) {
    const TPrzejazd& p = n.Przejazdy[i];
    if (p.Sterowany && (Jest(k, p.Koniec1X, p.Koniec1Y) || Jest(k, p.Koniec2X, p.Koniec2Y))) return int32_t(i);
  }
  return -1;
}

int32_t TrafionyPrzejazdSz(const Nastawnia& n, TPunkt k) {
  for (size_t i = 0; i < n.PrzejazdySz.size(); ++i) {
    const TPrzejazdSz& p = n.PrzejazdySz[i];
    if (Jest(k, p.Koniec1X, p.Koniec1Y) || Jest(k, p.Koniec2X, p.Koniec2Y)) return int32_t(i);
  }
  return -1;
}

int32_t TrafionaBLinia(const Nastawnia& n, TPunkt k) {
  for (size_t i = 0; i < n.BLinie.size(); ++i)
    if (!n.BLinie[i].PartnerTD2 && Jest(k, n.BLinie[i].PozycjaX, n.BLinie[i].PozycjaY)) return int32_t(i);
  return -1;
}

int32_t TrafionyPBL(const Nastawnia& n, TPunkt k) {
  for (size_t i = 0; i < n.PBLe.size(); ++i)
    if (Jest(k, n.PBLe[i].PozycjaX, n.PBLe[i].PozycjaY)) return int32_t(i);
  return -1;
}

// For anchor column 10 and width 3, alignment -1 covers columns 8 to 10, alignment 1 covers 10 to
// 12, and a centred text covers 8 to 12, slightly more than its own width.
bool TrafionyObiekt(const TObiekt& o, TPunkt k) {
  if (o.PozycjaY != k.Y) return false;
  const int64_t x = o.PozycjaX, w = o.SzerokoscTekstu, c = k.X;
  if (o.Wyrownanie == -1) return c >= x - w + 1 && c <= x;
  if (o.Wyrownanie == 1) return c >= x && c <= x + w - 1;
  const int64_t pol = (w + 1) / 2;  // the half width rounded up
  return c >= x - pol && c <= x + pol;
}

// No popup opens and no double click acts while one of these names is set, so code that sets one
// must see that it is cleared.
bool WyborPustyMenu(const Nastawnia& n) {
  for (const std::string* s : {&n.WybranyOdcinek, &n.WybranaZwrotnica, &n.WybranySygnal, &n.WybranyPrzejazd,
                               &n.WybranyPrzejazdSz, &n.WybranyBLin, &n.WybranyPBL})
    if (!s->empty()) return false;
  return true;
}

void ObsluzNacisniecieMyszy(Nastawnia& n, TPrzycisk przycisk, const TPunktMyszy& p) {
  if (przycisk != TPrzycisk::Lewy) return;
  if (n.DodawanieTabliczki) {
    const std::string tekst =
        VUInputBox("Dodaj tabliczkę ostrzegawczą", "Wprowadź tekst tabliczki:", "", true, 300, false, "");
    if (!tekst.empty()) {
      TObiekt o;
      o.Typ = 0;
      o.Tekst = tekst;
      o.PozycjaX = p.Komorka.X;
      o.PozycjaY = p.Komorka.Y;
      o.Kolor = -1;
      o.Rozmiar = -1;
      o.Wyrownanie = 0;
      o.Tabliczka = 1;
      n.Obiekty.push_back(o);
      n.ZadanieRysowania = 1;
    }
    WyczyscKomunikat(n, TekstDodawania);
    n.DodawanieTabliczki = 0;
    return;
  }
  if (NacisnijObiekt(n, p)) return;
  // Stands below the plate and link handling so that those still work without transmission.
  if (n.BrakTransmisji) return;
  if (n.UsuwanieTabliczki) {
    n.UsuwanieTabliczki = 0;
    WyczyscKomunikat(n, TekstUsuwania);
    n.ZadanieRysowania = 1;
  }
  bool sygnal = false;
  // The second press of a double click normally lands on the same cell; without this test it would
  // add the same signal to the route again before ObsluzDwuklik runs.
  if (!(p.Komorka == n.OstatniKlik)) {
    n.OstatniKlik = p.Komorka;
    n.CzasOstatniegoKliku = PamiecKlikniecia;
    const int32_t i = TrafionySygnal(n, p.Komorka, TRegulaSygnalu::Nacisniecie);
    if (i >= 0) {
      sygnal = true;
      const TSygn s = n.Sygnaly[size_t(i)];
      n.WybranySygnal = s.Nazwa;
      if (WyborWToku(n)) {
        DodajPunktPrzebiegu(n);
      } else {
        ZacznijWybor(n, s);
      }
      n.WybranySygnal.clear();
      n.ZadanieRysowania = 1;
    }
  }
  if (sygnal) return;
  if (WyborWToku(n)) {
    const int32_t z = TrafionaZwrotnica(n, p.Komorka);
    if (z >= 0) {
      n.WybranaZwrotnica = n.ZwrotniceWk[size_t(z)].Nazwa;
      n.ZadanieRysowania = 1;
      DodajZwrotnicePrzebiegu(n);
      n.MenuZamkniete = 1;
    }
  }
  if (!n.GeneratorMeldunkow) return;
  std::string it, numer;
  bool znaleziony = false;
  for (const TOdcinek& o : n.Odcinki) {
    // A section drawn right to left or bottom to top is clicked as well as one drawn the other way.
    if (p.Komorka.X >= std::min(o.P1X, o.P2X) && p.Komorka.X <= std::max(o.P1X, o.P2X) &&
        p.Komorka.Y >= std::min(o.P1Y, o.P2Y) && p.Komorka.Y <= std::max(o.P1Y, o.P2Y)) {
      it = o.NazwaIT;
      numer = o.NumerPociagu;
      znaleziony = true;
      break;
    }
  }
  if (!znaleziony) {
    for (const TZwWk& z : n.ZwrotniceWk) {
      if (Jest(p.Komorka, z.PozycjaX, z.PozycjaY)) {
        it = z.NazwaIT;
        numer = z.NumerPociagu;
        znaleziony = true;
        break;
      }
    }
  }
  if (!znaleziony || !KlawiszWcisniety(n, VK_CONTROL)) return;
  // For circuit A this reports "A_zaj" when no train number stands there and "A_zwl" when one
  // does.
  ObsluzMeldunek(n, it + (numer.empty() ? "_zaj" : "_zwl"));
  n.ZadanieRysowania = 1;
}

TOtwarcieMenu ObsluzZwolnienieMyszy(Nastawnia& n, TPrzycisk przycisk, const TPunktMyszy& p) {
  TOtwarcieMenu m;
  if (n.PrzesuwanieTabliczki) {
    const int32_t i = n.PrzesuwanaTabliczka;
    if (i >= 0 && size_t(i) < n.Obiekty.size() && n.Obiekty[size_t(i)].Tabliczka) {
      // Moves by the difference, so the plate keeps its place relative to the cursor: gripped at
      // column 10 and released at 13, a plate at 9 goes to 12.
      n.Obiekty[size_t(i)].PozycjaX += p.Komorka.X - n.PoczatekPrzesuwania.X;
      n.Obiekty[size_t(i)].PozycjaY += p.Komorka.Y - n.PoczatekPrzesuwania.Y;
    }
    n.PrzesuwanieTabliczki = 0;
    n.ZadanieRysowania = 1;
    return m;
  }
  if (przycisk != TPrzycisk::Prawy || !WyborPustyMenu(n)) return m;
  const int32_t c = p.c;
  const int32_t rogX = p.KomorkaWidoku.X * c + c, rogY = p.KomorkaWidoku.Y * c + c;
  int32_t i = -1;
  if (n.PokazNumeryTorow && (i = TrafionyOdcinek(n, p)) >= 0) {
    m.Pozycje = MenuOdcinka(n, i);
    const TWidokRysowania w = WidokRysowania(Widok(n, p.Okno));
    const auto miejsce = [&](float numer, int32_t poczatek) {
      // From sixteenths to view pixels, plus half a cell: NumerX 40, cell size 32 and origin 1
      // give 80 - 32 + 16 = 64.
      return int32_t(std::nearbyint(double(numer) * c / 16.0)) - poczatek * c + c / 2;
    };
    NaEkran(n, p, miejsce(n.Odcinki[size_t(i)].NumerX, w.OriginX), miejsce(n.Odcinki[size_t(i)].NumerY, w.OriginY),
            m);
  } else {
    if ((i = TrafionaZwrotnica(n, p.Komorka)) >= 0) {
      m.Pozycje = MenuZwrotnicy(n, i);
    } else if ((i = TrafionySygnal(n, p.Komorka, TRegulaSygnalu::Popup)) >= 0) {
      m.Pozycje = MenuSygnalu(n, i);
    } else if ((i = TrafionyPrzejazd(n, p.Komorka)) >= 0) {
      m.Pozycje = MenuPrzejazdu(n, i);
    } else if ((i = TrafionyPrzejazdSz(n, p.Komorka)) >= 0) {
      m.Pozycje = MenuPrzejazduSz(n, i);
    } else if ((i = TrafionaBLinia(n, p.Komorka)) >= 0) {
      m.Pozycje = MenuBLinii(n, i);
    } else if ((i = TrafionyPBL(n, p.Komorka)) >= 0) {
      m.Pozycje = MenuPBL(n, i);
    }
    // Done even without a hit, because the screens popup below uses this corner as well.
    NaEkran(n, p, rogX, rogY, m);
  }
  if (i >= 0) {
    n.ZadanieRysowania = 1;
    m.Otworz = true;
    return m;
  }
  // An empty place: it first cancels a selection by clicks (or a pending redraw) and only then offers
  // the screens.
  if (n.ZadanieRysowania || WyborWToku(n) || !n.WybraneSygnaly.empty() || !n.WybraneZwrotnice.empty() ||
      n.StartDwaRodzaje) {
    // This click opens nothing; as it also sets ZadanieRysowania, the screens are offered by a
    // later click, once that flag has been cleared.
    n.WyborPrzebieguPoc.clear();
    n.WyborPrzebieguMan.clear();
    n.WybraneSygnaly.clear();
    n.WybraneZwrotnice.clear();
    n.StartDwaRodzaje = 0;
    n.ZadanieRysowania = 1;
    return m;
  }
  if (!n.Obrazy.empty()) {
    m.Pozycje = MenuObrazow(n, p.Okno);
    m.Otworz = true;
  }
  return m;
}

void ObsluzDwuklik(Nastawnia& n, const TPunktMyszy& p) {
  if (!WyborPustyMenu(n) || n.BrakTransmisji) return;
  int32_t i = TrafionaZwrotnica(n, p.Komorka);
  if (i >= 0) {
    const TZwWk& z = n.ZwrotniceWk[size_t(i)];
    if (z.LezyPlus) {
      Wykonaj(n, z.Nazwa + " Minus");
    } else if (z.LezyMinus) {
      Wykonaj(n, z.Nazwa + " Plus");
    }
    return;
  }
  if ((i = TrafionySygnal(n, p.Komorka, TRegulaSygnalu::Dwuklik)) >= 0) {
    const TSygn s = n.Sygnaly[size_t(i)];
    n.WybranySygnal = s.Nazwa;
    // A selection begun at another signal ends here. One begun at this very signal does not count,
    // since the first press of the double click may have just started it.
    if ((!n.WyborPrzebieguPoc.empty() && n.WyborPrzebieguPoc != s.Nazwa) ||
        (!n.WyborPrzebieguMan.empty() && n.WyborPrzebieguMan != s.Nazwa)) {
      ZakonczPrzebieg(n);
    } else if (s.WolnaDrogaPoc || s.WolnaDrogaMan || s.ZastepczyWlaczony) {
      n.WybranySygnal.clear();
      Wykonaj(n, s.Nazwa + " Stoj");
      AnulujWyborPrzebiegu(n);
    } else if (!WyborWToku(n)) {
      ZacznijWybor(n, s);
    }
    n.WybranySygnal.clear();
    n.ZadanieRysowania = 1;
    return;
  }
  if ((i = TrafionaBLinia(n, p.Komorka)) >= 0) {
    const std::string nazwa = n.BLinie[size_t(i)].Nazwa;
    if (!n.WyborPrzebieguPoc.empty()) {
      n.WybranyBLin = nazwa;
      ZakonczPrzebieg(n);
      n.WybranyBLin.clear();
      n.ZadanieRysowania = 1;
      return;
    }
    // Tries the words in this order and runs just the first that SprawdzPolecenie accepts: if Wbl
    // is refused and ZKB accepted, Pzk and Poz are not tried.
    for (const char* slowo : {" Wbl", " ZKB", " Pzk", " Poz"}) {
      if (SprawdzPolecenie(n, nazwa + slowo)) {
        Wykonaj(n, nazwa + slowo);
        break;
      }
    }
    return;
  }
  if ((i = TrafionyPBL(n, p.Komorka)) >= 0) {
    const TPBL b = n.PBLe[size_t(i)];
    n.WybranyPBL = b.Nazwa;
    // A train route can end here only in state 2. Otherwise states 0, 7 and 12 give Wbl, Poz and
    // Ko, and other states do nothing.
    if (!n.WyborPrzebieguPoc.empty() && b.StanPBL == 2) {
      ZakonczPrzebieg(n);
    } else if (b.StanPBL == 0 || b.StanPBL == 7 || b.StanPBL == 12) {
      const char* slowo = b.StanPBL == 0 ? " Wbl" : b.StanPBL == 7 ? " Poz" : " Ko";
      n.WybranyPBL.clear();
      Wykonaj(n, b.Nazwa + slowo);
    }
    n.WybranyPBL.clear();
    return;
  }
  if ((i = TrafionySygnal(n, p.Komorka, TRegulaSygnalu::DwuklikSBL)) >= 0 && WyborWToku(n)) {
    n.WybranySygnal = n.Sygnaly[size_t(i)].Nazwa;
    ZakonczPrzebieg(n);
    n.WybranySygnal.clear();
  }
}

void PrzejdzDoObrazu(Nastawnia& n, int32_t okno, int32_t r) {
  TWidokPulpitu* w = WidokOkna(n, okno);
  if (w == nullptr || r < 0 || size_t(r) >= n.Obrazy.size()) return;
  const TObraz& o = n.Obrazy[size_t(r)];
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With 3 screens across, X 5 becomes 2.
  w->BiezacyObraz = {std::clamp(o.X, 0, std::max(0, w->LiczbaObrazow.X - 1)),
                     std::clamp(o.Y, 0, std::max(0, w->LiczbaObrazow.Y - 1))};
  w->PoczatekObrazu = PoczatekObrazuDla(n, w->BiezacyObraz);
  UstawObraz(n, w->BiezacyObraz.X, w->BiezacyObraz.Y, okno, w->RozmiarKratki, w->RozmiarWidoku.Y,
             w->RozmiarWidoku.X);
  n.ZadanieRysowania = 1;
  if (n.OnUlozPaski) n.OnUlozPaski(okno);
}

namespace {
// Each mode switches the other off and drops a drag in progress. Marking the prompt with
// StatusPodpowiedz lets AppHint cut it short; that ends the text, not the mode.
void TrybTabliczek(Nastawnia& n, bool dodawanie, const char* tekst) {
  n.DodawanieTabliczki = dodawanie ? 1 : 0;
  n.UsuwanieTabliczki = dodawanie ? 0 : 1;
  n.PrzesuwanieTabliczki = 0;
  n.TekstStatusu = tekst;
  n.CzasStatusu = 5000;
  n.StatusPodpowiedz = 1;
  n.ZadanieRysowania = 1;
}
}  // namespace

void mmiTablDodajClick(Nastawnia& n) { TrybTabliczek(n, true, TekstDodawania); }
void mmiTablUsunClick(Nastawnia& n) { TrybTabliczek(n, false, TekstUsuwania); }
