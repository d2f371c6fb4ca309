/*
 * Turns mouse events on grid points into new, selected, moved or deleted elements of the layout.
 * TrybEdycji drives it: 0 selects, 1 moves, 2 and 3 place a text or a graphic with one click, and
 * from 4 up an add owns a run of consecutive modes, one per click. A start function sets the mode,
 * MyszWcisnieta stores an anchor or a click, MyszRuch drags, and MyszPuszczona ends a selection or
 * move. What must last between events lives in TEdytor, where BrakPunktu marks an absent anchor,
 * band or click.
 */
#include "editor/edycja.h"

#include <algorithm>
#include <array>

namespace edytor {

namespace {

// The add modes: their first mode, number of clicks and the prompts before each click.
struct TDodawanie {
  int32_t Strona;
  int32_t Tryb;
  // At most 4, because both the prompts here and TEdytor::PunktyKlikniec hold four entries.
  int32_t Klikniecia;
  std::array<const char*, 4> Podpowiedzi;
};

// The mode ranges must not overlap and must stay above 3: a section takes 4 to 7, a switch 8 to
// 11, a sensor 12 to 14, and so on up to 22 for the block. A new row would start at 23.
constexpr TDodawanie kDodawania[] = {
    {StronaOdcinek, 4, 4, {"Odcinek (s. 1)", "Odcinek (p. 1)", "Odcinek (p. 2)", "Odcinek (s. 2)"}},
    {StronaZwrotnica, 8, 4,
     {"Zwrotnica/wykolejnica (s. wspólny)", "Zwrotnica/wykolejnica (poł.)", "Zwrotnica/wykolejnica (s. plus)",
      "Zwrotnica/wykolejnica (s. minus)"}},
    {StronaCzujnik, 12, 3, {"Czujnik (s. 1)", "Czujnik (poł.)", "Czujnik (s. 2)", ""}},
    {StronaSygnal, 15, 3,
     {"Sygnalizator/powtarzacz (s. przed)", "Sygnalizator/powtarzacz (poł.)", "Sygnalizator/powtarzacz (s. za)", ""}},
    {StronaPrzejazd, 18, 2, {"Przejazd stc. (p. 1)", "Przejazd stc. (p. 2)", "", ""}},
    {StronaPrzejazdSz, 20, 2, {"Przejazd szl. (p. 1)", "Przejazd szl. (p. 2)", "", ""}},
    {StronaBlokada, 22, 1, {"Blokada", "", "", ""}},
};

// Finds the row whose range holds the mode: 10 lies in 8 to 11, so it gives the switch row. Modes
// 0 to 3 belong to no row and give null.
const TDodawanie* DodawanieTrybu(int32_t tryb) {
  for (const TDodawanie& d : kDodawania) {
    if (tryb >= d.Tryb && tryb < d.Tryb + d.Klikniecia) return &d;
  }
  return nullptr;
}

void KasujPunktyKlikniec(TEdytor& e) { e.PunktyKlikniec.fill(BrakPunktu); }

// Coordinates may be anything a file held: a move wraps instead of overflowing.
void Przesun(int32_t& v, int32_t o) { v = static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(o)); }
void Przesun(int32_t& x, int32_t& y, int32_t dx, int32_t dy) { Przesun(x, dx), Przesun(y, dy); }

// Appends the object of a finished add; false with the message when a value is refused.
std::string DodajObiekt(TEdytor& e, const TPrzybornik& p, const TDodawanie& d) {
  const auto& k = e.PunktyKlikniec;
  std::string blad;
  switch (d.Strona) {
    case StronaOdcinek: {
      TOdcinek o;
      if (NowyOdcinek(p, k, o, blad)) e.Odcinki.push_back(o);
      break;
    }
    case StronaZwrotnica: {
      TZwWk z;
      if (NowaZwrotnica(p, k, z, blad)) e.ZwrotniceWk.push_back(z);
      break;
    }
    case StronaCzujnik: {
      TCzujnik c;
      if (NowyCzujnik(p, k, c, blad)) e.Czujniki.push_back(c);
      break;
    }
    case StronaSygnal:
      // Signals and repeaters share one page and the same three clicks; CheckBox14 decides which
      // of the two is built.
      if (p.CheckBox14) {
        TPowt r;
        if (NowyPowtarzacz(p, k, r, blad)) e.Powtarzacze.push_back(r);
      } else {
        TSygn s;
        if (NowySygnal(p, k, s, blad)) e.Sygnaly.push_back(s);
      }
      // A block already in the layout may name the new signal, so its derived flag has to be
      // worked out now.
      OznaczSygnAPO(e);
      break;
    case StronaPrzejazd: {
      TPrzejazd r;
      if (NowyPrzejazd(p, k, r, blad)) e.Przejazdy.push_back(r);
      break;
    }
    case StronaPrzejazdSz: {
      TPrzejazdSz r;
      if (NowyPrzejazdSz(p, k, r, blad)) e.PrzejazdySz.push_back(r);
      break;
    }
    case StronaBlokada: {
      TBLin b;
      if (NowaBlokada(p, k[0], b, blad)) e.BLinie.push_back(b);
      // The new block may name signals that already exist, so their flags are derived again.
      OznaczSygnAPO(e);
      break;
    }
    default:
      break;
  }
  return blad;
}

// True when the point lies in the rectangle with corners a and b, edges included. The corners may
// come in either order, so the band can be dragged any way, and a click without a drag tests a
// single cell.
bool W(TPunkt a, TPunkt b, int32_t x, int32_t y) {
  return std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y);
}

}  // namespace

// Runs the real add on a throwaway model, so the check before the clicks and the add after them
// cannot disagree. The four points only stand in for clicks; a page without a row in the table
// gives an empty message.
std::string SprawdzStrone(const TPrzybornik& p, int32_t strona) {
  TEdytor proba;
  proba.PunktyKlikniec = {TPunkt{0, 0}, TPunkt{1, 0}, TPunkt{2, 0}, TPunkt{3, 0}};
  for (const TDodawanie& d : kDodawania) {
    if (d.Strona == strona) return DodajObiekt(proba, p, d);
  }
  return {};
}

TPunkt PunktSiatki(const TEdytor& e, int32_t x, int32_t y) {
  TPunkt g = e.PoczatekObrazu;
  // With the origin at 80, pixel 35 gives 80 + 2 = 82. Pixels -15 to 15 all fall on the origin's
  // own cell, because the division truncates.
  Przesun(g.x, g.y, x / 16, y / 16);
  return g;
}

bool RozpocznijDodawanie(TEdytor& e, const TPrzybornik& p, int32_t strona) {
  int32_t tryb = 0;
  const char* podpowiedz = "";
  for (const TDodawanie& d : kDodawania) {
    if (d.Strona == strona) tryb = d.Tryb, podpowiedz = d.Podpowiedzi[0];
  }
  if (strona == DodajTekst && !p.Edit6.empty()) tryb = 2, podpowiedz = "Tekst";
  if (strona == StronaGrafika && p.ListBox1 >= 0) tryb = 3, podpowiedz = "Grafika";
  // Nothing in the model has been touched yet, so a start that is refused leaves a mode already
  // running as it was.
  if (tryb == 0) return false;
  e.TrybEdycji = tryb;
  // Removes points left by an abandoned add or a refused object before the new clicks are
  // collected.
  KasujPunktyKlikniec(e);
  e.Podpowiedz = podpowiedz;
  return true;
}

bool PrawyPrzycisk(TEdytor& e) {
  // Has to be read before the resets below. A prompt alone counts as pending, so with
  // "Zaznaczanie" shown the first right click only clears it and returns false, and the second
  // returns true.
  const bool oczekuje = e.TrybEdycji != 0 || !e.Podpowiedz.empty();
  e.TrybEdycji = 0;
  e.Podpowiedz.clear();
  e.PunktZaczepienia = BrakPunktu;
  e.RamkaOd = e.RamkaDo = BrakPunktu;
  KasujPunktyKlikniec(e);
  return !oczekuje;
}

std::string MyszWcisnieta(TEdytor& e, const TPrzybornik& p, TPunkt g) {
  // The anchor is all that selecting and moving need here; MyszRuch and MyszPuszczona work from
  // it.
  if (e.TrybEdycji == 0 || e.TrybEdycji == 1) {
    e.PunktZaczepienia = g;
    return {};
  }
  if (e.TrybEdycji == 2 || e.TrybEdycji == 3) {
    if (e.TrybEdycji == 2) {
      TObiekt o;
      o.Tekst = p.Edit6;
      // The model keeps texts with blanks, so a typed "a_b" is stored as "a b".
      std::replace(o.Tekst.begin(), o.Tekst.end(), '_', ' ');
      o.PozycjaX = g.x, o.PozycjaY = g.y;
      // The shown text, colour, size and alignment are derived from Tekst, so this has to follow
      // the replacement above.
      UstawTekstWyswietlany(o);
      e.Obiekty.push_back(o);
    } else if (p.ListBox1 >= 0 && p.ListBox1 < 34) {
      TObiekt o;
      o.Typ = KodGrafiki(p.ListBox1);
      o.Tekst = "none";
      o.PozycjaX = g.x, o.PozycjaY = g.y;
      e.Obiekty.push_back(o);
    }
    // One click ends these modes, even when the chosen symbol index was out of range and nothing
    // was added.
    e.TrybEdycji = 0;
    e.Podpowiedz.clear();
    return {};
  }
  const TDodawanie* d = DodawanieTrybu(e.TrybEdycji);
  if (d == nullptr) {
    e.TrybEdycji = 0;
    return {};
  }
  // The click's index within its add: mode 9 with the switch row starting at 8 gives 1, the second
  // of four clicks.
  const int32_t i = e.TrybEdycji - d->Tryb;
  e.PunktyKlikniec[i] = g;
  // Clicks remain, so the next mode and the next prompt are set together; the object is built only
  // on the last click.
  if (i + 1 < d->Klikniecia) {
    ++e.TrybEdycji;
    e.Podpowiedz = d->Podpowiedzi[i + 1];
    return {};
  }
  // The mode ends before the object is built, so a refused value also leaves the editor back in
  // selecting.
  e.TrybEdycji = 0;
  e.Podpowiedz.clear();
  std::string blad = DodajObiekt(e, p, *d);
  // A refused object leaves its click points shown until the next cancel or add.
  if (blad.empty()) KasujPunktyKlikniec(e);
  return blad;
}

bool MyszRuch(TEdytor& e, TPunkt g) {
  e.PunktMyszy = std::to_string(g.x) + ", " + std::to_string(g.y);
  bool przerysuj = false;
  // Without an anchor no drag is under way. Repeated events within one cell are skipped, so a
  // redraw is asked for only when the cell changes.
  if (!(e.PunktZaczepienia == BrakPunktu) && !(g == e.OstatniPunkt)) {
    if (e.TrybEdycji == 0) {
      e.RamkaOd = e.PunktZaczepienia;
      e.RamkaDo = g;
      przerysuj = true;
    } else if (e.TrybEdycji == 1) {
      // Moves by the step since the last event and then pulls the anchor along. A drag from 10
      // over 12 to 15 moves by 2 and then by 3; without the new anchor the second step would be 5.
      PrzesunObiekty(e, g.x - e.PunktZaczepienia.x, g.y - e.PunktZaczepienia.y);
      e.PunktZaczepienia = g;
      przerysuj = true;
    }
  }
  e.OstatniPunkt = g;
  return przerysuj;
}

int32_t MyszPuszczona(TEdytor& e, TPrzybornik& p, TModyfikatory m, TPunkt g) {
  int32_t strona = -1;
  if (e.TrybEdycji == 0 && !(e.PunktZaczepienia == BrakPunktu)) {
    const TPunkt a = e.PunktZaczepienia;
    bool stop = false;
    // Decides one flag. Inside the band an element is selected, or deselected with Shift; outside
    // it stays selected only with Ctrl or Shift. With Alt the first flag that really changes, even
    // one cleared outside the band, ends the pass and the remaining flags stay as they are.
    auto zmien = [&](bool& flaga, bool wewnatrz) {
      if (stop) return;
      const bool stara = flaga;
      if (wewnatrz) {
        flaga = !m.Shift;
      } else {
        flaga = flaga && (m.Ctrl || m.Shift);
      }
      if (flaga != stara && m.Alt) stop = true;
    };
    auto punkt = [&](bool& flaga, int32_t x, int32_t y) { zmien(flaga, W(a, g, x, y)); };
    // An element with two ends is hit when either end lies in the band; a band across its middle
    // alone does not select it.
    auto dwa = [&](bool& flaga, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      zmien(flaga, W(a, g, x1, y1) || W(a, g, x2, y2));
    };
    // The order matters with Alt, since it decides which of several elements on one cell changes
    // first: sensors lead, sections come late and their side points last.
    for (auto& c : e.Czujniki) punkt(c.Zaznaczony, c.PozycjaX, c.PozycjaY);
    for (auto& z : e.ZwrotniceWk) punkt(z.Zaznaczony, z.PozycjaX, z.PozycjaY);
    for (auto& s : e.Sygnaly) punkt(s.Zaznaczony, s.PozycjaX, s.PozycjaY);
    for (auto& r : e.Powtarzacze) punkt(r.Zaznaczony, r.PozycjaX, r.PozycjaY);
    for (auto& r : e.Przejazdy) dwa(r.Zaznaczony, r.Koniec1X, r.Koniec1Y, r.Koniec2X, r.Koniec2Y);
    for (auto& r : e.PrzejazdySz) dwa(r.Zaznaczony, r.Koniec1X, r.Koniec1Y, r.Koniec2X, r.Koniec2Y);
    for (auto& b : e.BLinie) punkt(b.Zaznaczony, b.PozycjaX, b.PozycjaY);
    for (auto& o : e.Obiekty) punkt(o.Zaznaczony, o.PozycjaX, o.PozycjaY);
    for (auto& o : e.Odcinki) dwa(o.Zaznaczony, o.P1X, o.P1Y, o.P2X, o.P2Y);
    for (auto& o : e.Odcinki) {
      punkt(o.ZaznaczonyS1, o.S1X, o.S1Y);
      punkt(o.ZaznaczonyS2, o.S2X, o.S2Y);
    }
    e.Podsumowanie = PodsumowanieZaznaczenia(e);
    // Runs after the flags are final, because the toolbox is filled only when exactly one element
    // is selected.
    strona = WypelnijPrzybornik(e, p);
  }
  // A move lasts for one drag, so the menu item has to be chosen again for the next. The toolbox
  // is not refilled after a move, and -1 is returned.
  if (e.TrybEdycji == 1) {
    e.TrybEdycji = 0;
    e.Podpowiedz = "Zaznaczanie";
  }
  // Runs in all modes, so the button up after an add click also drops the drag state, while
  // PunktyKlikniec stays for the clicks to come.
  e.PunktZaczepienia = e.OstatniPunkt = BrakPunktu;
  e.RamkaOd = e.RamkaDo = BrakPunktu;
  return strona;
}

std::string PodsumowanieZaznaczenia(const TEdytor& e) {
  auto ile = [](const auto& v) {
    int32_t n = 0;
    for (const auto& x : v) n += x.Zaznaczony;
    return n;
  };
  int32_t boczne = 0;
  for (const auto& o : e.Odcinki) boczne += o.ZaznaczonyS1 + o.ZaznaczonyS2;
  const std::pair<int32_t, const char*> liczby[] = {
      {ile(e.Czujniki), " czujników,"},
      {ile(e.Odcinki), " torów,"},
      {boczne, " pól s. torów,"},
      {ile(e.ZwrotniceWk), " zwrotnic/Wk,"},
      {ile(e.Sygnaly) + ile(e.Powtarzacze), " sygn./powt.,"},
      {ile(e.Przejazdy), " przejazdów stc.,"},
      {ile(e.PrzejazdySz), " przejazdów szl.,"},
      {ile(e.BLinie), " blokad,"},
      {ile(e.Obiekty), " obiektów graficznych"},
  };
  int32_t suma = 0;
  // The side points, entry 2, are left out of the sum by comparing label pointers. Reordering the
  // entries means changing this index too.
  for (const auto& [n, etykieta] : liczby) suma += etykieta == liczby[2].second ? 0 : n;
  if (suma == 0) return {};
  std::string t = "Zaznaczono:";
  for (const auto& [n, etykieta] : liczby) {
    if (n >= 1) t += " " + std::to_string(n) + etykieta;
  }
  // Only the last label lacks a comma, so one is left over whenever no graphic object is selected.
  if (t.ends_with(",")) t.pop_back();
  return t;
}

// Shifts each element's own position together with its neighbour points, so that their relative
// places stay the same. PrzesunWszystkie makes the selection irrelevant.
void PrzesunObiekty(TEdytor& e, int32_t dx, int32_t dy) {
  const bool wszystkie = e.PrzesunWszystkie;
  for (auto& c : e.Czujniki) {
    if (!c.Zaznaczony && !wszystkie) continue;
    Przesun(c.PozycjaX, c.PozycjaY, dx, dy), Przesun(c.S1X, c.S1Y, dx, dy), Przesun(c.S2X, c.S2Y, dx, dy);
  }
  for (auto& z : e.ZwrotniceWk) {
    if (!z.Zaznaczony && !wszystkie) continue;
    Przesun(z.PozycjaX, z.PozycjaY, dx, dy), Przesun(z.WspolnyX, z.WspolnyY, dx, dy);
    Przesun(z.PlusX, z.PlusY, dx, dy), Przesun(z.MinusX, z.MinusY, dx, dy);
  }
  for (auto& s : e.Sygnaly) {
    if (!s.Zaznaczony && !wszystkie) continue;
    Przesun(s.PozycjaX, s.PozycjaY, dx, dy), Przesun(s.PrzedX, s.PrzedY, dx, dy), Przesun(s.ZaX, s.ZaY, dx, dy);
  }
  for (auto& r : e.Powtarzacze) {
    if (!r.Zaznaczony && !wszystkie) continue;
    Przesun(r.PozycjaX, r.PozycjaY, dx, dy), Przesun(r.PrzedX, r.PrzedY, dx, dy), Przesun(r.ZaX, r.ZaY, dx, dy);
  }
  for (auto& r : e.Przejazdy) {
    if (!r.Zaznaczony && !wszystkie) continue;
    Przesun(r.Koniec1X, r.Koniec1Y, dx, dy), Przesun(r.Koniec2X, r.Koniec2Y, dx, dy);
  }
  for (auto& r : e.PrzejazdySz) {
    if (!r.Zaznaczony && !wszystkie) continue;
    Przesun(r.Koniec1X, r.Koniec1Y, dx, dy), Przesun(r.Koniec2X, r.Koniec2Y, dx, dy);
  }
  for (auto& b : e.BLinie) {
    if (b.Zaznaczony || wszystkie) Przesun(b.PozycjaX, b.PozycjaY, dx, dy);
  }
  for (auto& o : e.Obiekty) {
    if (o.Zaznaczony || wszystkie) Przesun(o.PozycjaX, o.PozycjaY, dx, dy);
  }
  const bool rozlacz = e.PrzesunZRozlaczeniem;
  for (auto& o : e.Odcinki) {
    // A section with only a side point selected takes part just in the disconnecting move; in a
    // plain move it stays where it is.
    if (!(o.Zaznaczony || (rozlacz && (o.ZaznaczonyS1 || o.ZaznaczonyS2)) || wszystkie)) continue;
    if (o.Zaznaczony || wszystkie) Przesun(o.P1X, o.P1Y, dx, dy), Przesun(o.P2X, o.P2Y, dx, dy);
    // In a plain move the side points follow their section. In the disconnecting move each goes
    // only if it is selected itself: with S1 alone selected, S1 moves while P1, P2 and S2 stay.
    if (o.ZaznaczonyS1 || !rozlacz || wszystkie) Przesun(o.S1X, o.S1Y, dx, dy);
    if (o.ZaznaczonyS2 || !rozlacz || wszystkie) Przesun(o.S2X, o.S2Y, dx, dy);
  }
}

void Przesu1Click(TEdytor& e) {
  // Both flags are set in each of the three items, so none inherits the kind of move chosen before
  // it.
  e.PrzesunWszystkie = false, e.PrzesunZRozlaczeniem = false;
  e.TrybEdycji = 1;
  e.Podpowiedz = "Przesunięcie";
}

void Przesubezs1Click(TEdytor& e) {
  e.PrzesunWszystkie = false, e.PrzesunZRozlaczeniem = true;
  e.TrybEdycji = 1;
  e.Podpowiedz = "Przesunięcie z rozłączeniem s.";
}

void Przesuwszystkie1Click(TEdytor& e) {
  e.PrzesunWszystkie = true, e.PrzesunZRozlaczeniem = false;
  e.TrybEdycji = 1;
  e.Podpowiedz = "Przesunięcie wszystkich";
}

void PrzesunOObraz(TEdytor& e, IDialogiEdytora& d, int32_t kx, int32_t ky) {
  if (kx != 0 && e.LiczbaObrazow.x == 1) {
    d.MessageBox("", "Jest tylko jeden ekran w poziomie.", MB::OK);
    return;
  }
  if (ky != 0 && e.LiczbaObrazow.y == 1) {
    d.MessageBox("", "Jest tylko jeden ekran w pionie.", MB::OK);
    return;
  }
  // With a base width of 80 cells, kx = -1 shifts by -80, and 0 leaves that axis alone. Which
  // elements go is decided by the selection and the move flags as last set.
  PrzesunObiekty(e, PoczatekOsi(kx, e.RozmiarBazowy.x), PoczatekOsi(ky, e.RozmiarBazowy.y));
}

void Usu1Click(TEdytor& e, IDialogiEdytora& d) {
  if (d.MessageBox("Usuń", "Usunąć zaznaczone obiekty?", MB::OKCANCEL | MB::ICONQUESTION) != MB::IDOK) return;
  // Only the element's own flag counts, so a section with just a side point selected is kept.
  auto usun = [](auto& v) { std::erase_if(v, [](const auto& x) { return x.Zaznaczony; }); };
  usun(e.Odcinki), usun(e.ZwrotniceWk), usun(e.Czujniki), usun(e.Sygnaly), usun(e.Powtarzacze);
  usun(e.Przejazdy), usun(e.PrzejazdySz), usun(e.BLinie), usun(e.Obiekty);
  // The summary would otherwise still count elements that are gone.
  e.Podsumowanie.clear();
}

}  // namespace edytor
