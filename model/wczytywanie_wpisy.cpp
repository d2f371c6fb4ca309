// The loader's readers of the route entries (variants, bans, their chains, substitutions of orders)
// and of the extra dependency definitions, beside the panel's screens.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/vu_liczby.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/nastawnia.h"
#include "model/wczytywanie_klasa.h"

namespace wczytywanie {

// Reads a screen's position, optional width, height and cell size, then its name. The three
// numbers count as sizes only when a seventh token follows for the name: "x 1 0 40 30 16 Abc" sets
// sizes, while without "Abc" the numbers go into the name and the base size applies.
void TWczytywanie::Obraz(TTokeny t) {
  if (t.Liczba() < 4) return;
  TObraz o;
  o.X = t.CalkDomyslna(1, 0);
  o.Y = t.CalkDomyslna(2, 0);
  size_t nazwaOd = 3;
  if (t.Liczba() >= 7 && VUIsInteger(t[3]) && VUIsInteger(t[4]) && VUIsInteger(t[5])) {
    o.Szerokosc = t.Calk(3);
    o.Wysokosc = t.Calk(4);
    // A cell size outside 10 to 32 is pulled to the nearer bound: 8 gives 10, 40 gives 32.
    o.Skala = std::clamp(t.Calk(5), 10, 32);
    o.Jawny = 1;
    nazwaOd = 6;
  } else {
    o.Szerokosc = n_.RozmiarBazowy.X;
    o.Wysokosc = n_.RozmiarBazowy.Y;
    o.Skala = n_.RozmiarKratki;
  }
  Wpisz(o.Nazwa, t.Tekst(nazwaOd));
  // Underscores are replaced before the other words are appended, so those in later tokens stay:
  // "a_b c_d" gives "a b c_d".
  std::replace(o.Nazwa.begin(), o.Nazwa.end(), '_', ' ');
  for (size_t i = nazwaOd + 1; i < t.Liczba(); ++i) {
    o.Nazwa.push_back(' ');
    o.Nazwa.append(t[i]);
  }
  n_.Obrazy.push_back(std::move(o));
}

void TWczytywanie::Przebieg(TTokeny t, std::vector<TPrzebieg>& tabela, bool zwrotnicaBezNone) {
  if (t.Liczba() < 4) return;
  tabela.push_back({std::string(t[1]), std::string(t[2]), std::string(zwrotnicaBezNone ? t.TekstBezNone(3) : t[3])});
}

// The chain keeps the tokens from the second on in line order, so five tokens give four names.
void TWczytywanie::PrzebiegBZ(TTokeny t, uint8_t rodzaj) {
  if (t.Liczba() < 4) return;
  TPrzebiegBZ p;
  p.Rodzaj = rodzaj;
  p.Lancuch.reserve(t.Liczba() - 1);
  for (size_t i = 1; i < t.Liczba(); ++i) p.Lancuch.emplace_back(t[i]);
  n_.PrzebiegiBZ.push_back(std::move(p));
}

void TWczytywanie::Zamien(TTokeny t) {
  if (t.Liczba() != 3) return;
  n_.ZamianyRozkazow.push_back({Lista(t[1]), Lista(t[2])});
}

void TWczytywanie::DefOB(TTokeny t) {
  if (t.Liczba() != 3) return;
  UstawEtap();  // the definitions record their own alarms
  const TNazwyElementow& nazwy = NazwyDlaZaleznosci();
  const std::string_view naglowek = t[1];
  const size_t kreska = naglowek.find('/');
  if (kreska == std::string_view::npos) {
    auto d = std::make_unique<TDefZWOB>();
    d->Wczytaj(n_, nazwy, naglowek);
    d->WczytajListe(n_, nazwy, t[2]);
    n_.DefinicjeZWOB.push_back(std::move(d));
    return;
  }
  // "zw1/zw2+P": both switches with the suffix of the second, and the same list.
  const std::string_view drugi = naglowek.substr(kreska + 1);
  std::string pierwszy(naglowek.substr(0, kreska));
  // A second name ending in the sign itself lends that one character, otherwise its last two:
  // "zw1/zw2+" makes "zw1+", "zw1/zw2+P" makes "zw1+P". Without a sign at its end, a name under
  // three characters lends nothing.
  if (drugi.ends_with('+') || drugi.ends_with('-')) {
    pierwszy.append(drugi.substr(drugi.size() - 1));
  } else if (drugi.size() >= 3) {
    pierwszy.append(drugi.substr(drugi.size() - 2));
  }
  auto d1 = std::make_unique<TDefZWOB>();
  d1->Wczytaj(n_, nazwy, pierwszy);
  d1->WczytajListe(n_, nazwy, t[2]);
  auto d2 = std::make_unique<TDefZWOB>();
  d2->Wczytaj(n_, nazwy, drugi);
  // The list is read once, into d1, and the whole TDefDodZal part is copied; members that TDefZWOB
  // itself adds keep what d2's own header gave. The copy must precede the moves below, which leave
  // d1 null.
  static_cast<TDefDodZal&>(*d2) = static_cast<const TDefDodZal&>(*d1);
  n_.DefinicjeZWOB.push_back(std::move(d1));
  n_.DefinicjeZWOB.push_back(std::move(d2));
}

// A "*" as the third token yields two definitions, "50" and "100", with the same list; another
// value goes to Wczytaj as it stands.
void TWczytywanie::DefDo(TTokeny t) {
  if (t.Liczba() != 4) return;
  UstawEtap();  // the definitions record their own alarms
  const TNazwyElementow& nazwy = NazwyDlaZaleznosci();
  if (t[2] != "*") {
    auto d = std::make_unique<TDefSygnDZ>();
    d->Wczytaj(n_, nazwy, t[1], t[2]);
    d->WczytajListe(n_, nazwy, t[3]);
    n_.DefinicjeSygnDZ.push_back(std::move(d));
    return;
  }
  auto d50 = std::make_unique<TDefSygnDZ>();
  d50->Wczytaj(n_, nazwy, t[1], "50");
  d50->WczytajListe(n_, nazwy, t[3]);
  auto d100 = std::make_unique<TDefSygnDZ>();
  d100->Wczytaj(n_, nazwy, t[1], "100");
  static_cast<TDefDodZal&>(*d100) = static_cast<const TDefDodZal&>(*d50);
  n_.DefinicjeSygnDZ.push_back(std::move(d50));
  n_.DefinicjeSygnDZ.push_back(std::move(d100));
}

void TWczytywanie::DefZwTO(TTokeny t, std::string_view rodzaj) {
  if (t.Liczba() != 3) return;
  UstawEtap();  // the definitions record their own alarms
  const TNazwyElementow& nazwy = NazwyDlaZaleznosci();
  auto d = std::make_unique<TDefSygnDZ>();
  d->Wczytaj(n_, nazwy, t[1], rodzaj);
  d->WczytajListe(n_, nazwy, t[2]);
  n_.DefinicjeSygnDZ.push_back(std::move(d));
}

void TWczytywanie::DefSDH(TTokeny t) {
  if (t.Liczba() != 5) return;
  UstawEtap();  // the definitions record their own alarms
  const TNazwyElementow& nazwy = NazwyDlaZaleznosci();
  // With "*" in both places the line adds no definition; a single "*" is passed on to Wczytaj.
  if (t[1] == "*" && t[2] == "*") return;
  auto d = std::make_unique<TDefSDH>();
  d->Wczytaj(n_, nazwy, t[1], t[2]);
  d->PredkoscOd = t.CalkDomyslna(3, 40);
  d->PredkoscDo = t.CalkDomyslna(4, 40);
  n_.DefinicjeSDH.push_back(std::move(d));
}

}  // namespace wczytywanie
