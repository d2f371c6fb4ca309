/*
 * Checks a layout model without changing it and returns warning texts; an empty result means that
 * no check fired. SprawdzPulpit runs the checks in sequence, and the helpers append to the vector
 * it hands them, so the order of calls is the order of the messages. Elements refer to each other
 * by name, so links are resolved by scanning the model's vectors. Repeats are judged by
 * TenSamKlucz under a layout setting, while links need exactly equal strings, apart from the end
 * markers of blocks.
 */
#include "editor/sprawdzanie_edytora.h"

#include <algorithm>
#include <string_view>

#include "common/klucz_nazwy.h"

namespace edytor {

namespace {

// One warning for every element and every earlier element of the same key: three of one name give one
// warning for the second and two for the third.
template <typename T, typename Pole>
void Powtorzenia(const TEdytor& e, const std::vector<T>& tablica, Pole pole, std::string_view tekst,
                 std::vector<std::string>& w) {
  const bool rozr = e.Ustawienia.RozrWielZn;
  for (size_t i = 0; i < tablica.size(); ++i) {
    const std::string& nazwa = pole(tablica[i]);
    // Empty names are not skipped, so whether two unnamed elements count as a repeat is up to
    // TenSamKlucz.
    for (size_t j = 0; j < i; ++j) {
      if (TenSamKlucz(pole(tablica[j]), nazwa, rozr)) w.push_back(std::string(tekst) + nazwa);
    }
  }
}

bool ToSamo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return x1 == x2 && y1 == y2; }

// Only lower-case "none" counts as no name; any other spelling is treated as a real one.
bool JestPustyLubNone(const std::string& t) { return t.empty() || t == "none"; }

// Whether j pairs with i by their names: the second's name as the first names it, a "/1" or "/2" end
// marker allowed on either side.
bool Paruja(const TBLin& i, const TBLin& j) {
  // Example: "A" naming "B" pairs with "B/1" naming "A". Only one side may differ by a marker:
  // "A/1" naming "B" and "B/1" naming "A" do not pair. The result is the same with i and j
  // swapped.
  const std::string& nd = i.NazwaDrugiego;
  const std::string& n = i.Nazwa;
  return (nd == j.Nazwa && n == j.NazwaDrugiego) || (nd + "/1" == j.Nazwa && n == j.NazwaDrugiego) ||
         (nd + "/2" == j.Nazwa && n == j.NazwaDrugiego) || (nd == j.Nazwa && n == j.NazwaDrugiego + "/1") ||
         (nd == j.Nazwa && n == j.NazwaDrugiego + "/2");
}

bool KonczySieNaKoniec(const std::string& n) { return n.ends_with("/1") || n.ends_with("/2"); }

// Handles one block at a time, so its messages stay together: repeated name, partner, then its
// signals, which follow different rules depending on PBL.
void SprawdzBlokady(const TEdytor& e, std::vector<std::string>& w) {
  const bool rozr = e.Ustawienia.RozrWielZn;
  for (size_t ii = 0; ii < e.BLinie.size(); ++ii) {
    const TBLin& i = e.BLinie[ii];
    for (size_t j = 0; j < ii; ++j) {
      if (TenSamKlucz(e.BLinie[j].Nazwa, i.Nazwa, rozr)) w.push_back("Powtórzenie nazwy blokady: " + i.Nazwa);
    }
    bool partner = false, niezgodny = false;
    // The search does not stop at the first partner: a disagreement with any pairing block is
    // enough for the warning.
    for (size_t jj = 0; jj < e.BLinie.size(); ++jj) {
      const TBLin& j = e.BLinie[jj];
      if (jj == ii || !Paruja(i, j) || j.PBL != i.PBL) continue;
      partner = true;
      if (!i.PBL) {
        // Starting states must be both 0 or add up to 3, as 1 with 2 do. 1 with 1 gives 2 and 0
        // with 1 gives 1, so both are reported.
        const int32_t suma = i.StanPoczatkowy + j.StanPoczatkowy;
        if ((suma != 0 && suma != 3) || i.TypSBL != j.TypSBL) niezgodny = true;
      }
    }
    // A PBL block may stand alone if it names no partner; any other block must have one.
    if (!partner && (!i.PBL || !JestPustyLubNone(i.NazwaDrugiego))) {
      w.push_back("Nieprawidłowe powiązanie blokady " + i.Nazwa + " z drugą");
    } else if (niezgodny) {
      w.push_back("Niezgodny stan domyślny lub typ blokady " + i.Nazwa + " z drugą");
    }
    if (!i.PBL) {
      // The first signal beyond the station: an SBL one must be "sbl, kier. wł." exactly when the block
      // starts in departure; a semi-automatic one is not judged.
      bool pierwszyJest = false, pierwszyZly = false, pierwszyPolsamoczynny = false;
      for (const TSygn& s : e.Sygnaly) {
        if (s.Nazwa != i.SygnalPierwszy) continue;
        pierwszyJest = true;
        if (s.Typ == 2 || s.Typ == 3) {
          // Start 1 with type 3 is wrong, and so is start 0 or 2 with type 2. One wrong signal
          // among several of the same name is enough.
          if ((i.StanPoczatkowy == 1) != (s.Typ == 2)) pierwszyZly = true;
        } else if (s.Typ == 0 || s.Typ == 1) {
          pierwszyPolsamoczynny = true;
        }
      }
      if (!pierwszyJest) {
        w.push_back("Nieprawidłowe powiązanie blokady " + i.Nazwa + " z pierwszym sem. sbl");
      } else if (pierwszyZly) {
        w.push_back("Nieprawidłowy typ/ustawienia sem. sbl " + i.SygnalPierwszy);
      }
      // Set when the block named as partner carries an end marker, whether or not NazwaDrugiego
      // spells it out. It lifts the ToSp or SygnalAPO requirement on the last signal below.
      bool partnerTD2 = false;
      for (const TBLin& b : e.BLinie) {
        if (KonczySieNaKoniec(b.Nazwa) && (b.Nazwa == i.NazwaDrugiego || b.Nazwa == i.NazwaDrugiego + "/1" ||
                                            b.Nazwa == i.NazwaDrugiego + "/2")) {
          partnerTD2 = true;
        }
      }
      bool ostatniJest = false, ostatniZly = false;
      for (const TSygn& s : e.Sygnaly) {
        if (s.Nazwa != i.SygnalOstatni) continue;
        ostatniJest = true;
        // Type 2 is required exactly when the start is 2. Even with the right type, a signal with
        // neither flag is wrong unless the partner has an end marker.
        if ((i.StanPoczatkowy == 2) != (s.Typ == 2) || (!s.ToSp && !s.SygnalAPO && !partnerTD2)) ostatniZly = true;
      }
      // A semi-automatic first signal excuses a missing last one; ostatniZly is then still false,
      // so nothing is reported.
      if (ostatniJest || pierwszyPolsamoczynny) {
        if (ostatniZly) w.push_back("Nieprawidłowy typ/ustawienia sem. sbl " + i.SygnalOstatni);
      } else {
        w.push_back("Nieprawidłowe powiązanie blokady " + i.Nazwa + " z ostatnim sem. sbl");
      }
    } else {
      bool koniecDobry = false, wjazdowyDobry = false;
      for (const TSygn& s : e.Sygnaly) {
        if (s.Nazwa == i.SygnalKonca && s.KoniecPoc) koniecDobry = true;
      }
      for (const TSygn& s : e.Sygnaly) {
        // A signal already serving as this block's end point cannot also be its entry signal, even
        // if it has StartPoc. If both fields name "A", a second signal "A" without KoniecPoc is
        // needed.
        if (s.Nazwa == i.SygnalWjazdowy && (s.StartPoc || s.Zastepczy) &&
            !(s.Nazwa == i.SygnalKonca && s.KoniecPoc)) {
          wjazdowyDobry = true;
        }
      }
      // Both links are optional in a PBL block: an empty or "none" name gives no warning.
      if (!JestPustyLubNone(i.SygnalKonca) && !koniecDobry) {
        w.push_back("Nieprawidłowe powiązanie blokady " + i.Nazwa + " z punktem końcowym");
      }
      if (!JestPustyLubNone(i.SygnalWjazdowy) && !wjazdowyDobry) {
        w.push_back("Nieprawidłowe powiązanie blokady " + i.Nazwa + " z semaforem wjazdowym");
      }
    }
  }
}

// Tests the three leg ends only; the switch's own position is not among them.
bool PunktZwrotnicy(const TZwWk& z, int32_t x, int32_t y) {
  return ToSamo(z.WspolnyX, z.WspolnyY, x, y) || ToSamo(z.PlusX, z.PlusY, x, y) || ToSamo(z.MinusX, z.MinusY, x, y);
}

// Whether the circuits of two coupled switches touch: a switch point on the other's leg end, a section
// of one circuit ending on the other's leg end, or sections of the two circuits meeting.
bool Sasiaduja(const TEdytor& e, const TZwWk& a, const TZwWk& b) {
  // Both circuit names must be non-empty and different, which the caller ensures. With empty
  // names, all sections without a circuit would be taken as belonging to the switches.
  if (PunktZwrotnicy(b, a.PozycjaX, a.PozycjaY) || PunktZwrotnicy(a, b.PozycjaX, b.PozycjaY)) return true;
  for (const TOdcinek& o : e.Odcinki) {
    if (o.NazwaIT == a.NazwaIT && (PunktZwrotnicy(b, o.P1X, o.P1Y) || PunktZwrotnicy(b, o.P2X, o.P2Y))) return true;
    if (o.NazwaIT == b.NazwaIT && (PunktZwrotnicy(a, o.P1X, o.P1Y) || PunktZwrotnicy(a, o.P2X, o.P2Y))) return true;
  }
  // Every pair of sections is compared only after the cheaper tests have found no contact.
  for (const TOdcinek& oa : e.Odcinki) {
    if (oa.NazwaIT != a.NazwaIT) continue;
    for (const TOdcinek& ob : e.Odcinki) {
      if (ob.NazwaIT != b.NazwaIT) continue;
      for (auto [x, y] : {std::pair{oa.P1X, oa.P1Y}, std::pair{oa.P2X, oa.P2Y}}) {
        if (ToSamo(x, y, ob.S1X, ob.S1Y) || ToSamo(x, y, ob.S2X, ob.S2Y)) return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> SprawdzPulpit(const TEdytor& e) {
  std::vector<std::string> w;
  // The explicit return type makes the lambda return a reference; without it each comparison would
  // copy the string.
  Powtorzenia(e, e.ZwrotniceWk, [](const TZwWk& z) -> const std::string& { return z.Nazwa; },
              "Powtórzenie nazwy zw./wk.: ", w);
  Powtorzenia(e, e.Czujniki, [](const TCzujnik& c) -> const std::string& { return c.Nazwa; },
              "Powtórzenie nazwy czujnika: ", w);
  Powtorzenia(e, e.Sygnaly, [](const TSygn& s) -> const std::string& { return s.Nazwa; },
              "Powtórzenie nazwy sygn.: ", w);
  Powtorzenia(e, e.Przejazdy, [](const TPrzejazd& p) -> const std::string& { return p.Nazwa; },
              "Powtórzenie nazwy przej.: ", w);
  Powtorzenia(e, e.Przejazdy, [](const TPrzejazd& p) -> const std::string& { return p.Opis; },
              "Powtórzenie etykiety przej.: ", w);
  Powtorzenia(e, e.PrzejazdySz, [](const TPrzejazdSz& p) -> const std::string& { return p.Nazwa; },
              "Powtórzenie nazwy przej. sz.: ", w);
  // The block messages come between the name and label repeats of PrzejazdySz; moving this call
  // reorders the list.
  SprawdzBlokady(e, w);
  Powtorzenia(e, e.PrzejazdySz, [](const TPrzejazdSz& p) -> const std::string& { return p.Opis; },
              "Powtórzenie etykiety przej. sz.: ", w);
  for (const TPowt& p : e.Powtarzacze) {
    if (std::none_of(e.Sygnaly.begin(), e.Sygnaly.end(), [&](const TSygn& s) { return s.Nazwa == p.Nazwa; })) {
      w.push_back("Brak sygnalizatora dla symbolu powtarzającego " + p.Nazwa);
    }
  }
  for (const TZwWk& z : e.ZwrotniceWk) {
    // A switch without a circuit name is exempt. Several switches sharing an undrawn circuit get a
    // warning each.
    if (!z.NazwaIT.empty() &&
        std::none_of(e.Odcinki.begin(), e.Odcinki.end(), [&](const TOdcinek& o) { return o.NazwaIT == z.NazwaIT; })) {
      w.push_back("Nieprawidłowo zobrazowany odcinek " + z.NazwaIT + " (sam obiekt zwr./Wk " + z.Nazwa + ")");
    }
  }
  for (const TZwWk& z : e.ZwrotniceWk) {
    // Equal Y values mean that the common leg runs horizontally: position (5,3) with common end
    // (4,3) passes, (4,2) is reported.
    if ((z.Skos12 || z.Skos13) && z.WspolnyY != z.PozycjaY) {
      w.push_back("Zwrotnica " + z.Nazwa + " ze skosem 1:2 lub 1:3 musi być w układzie poziomym");
    }
  }
  for (size_t i = 0; i < e.ZwrotniceWk.size(); ++i) {
    const TZwWk& a = e.ZwrotniceWk[i];
    if (a.Sprzezona.empty()) continue;
    // Starting at i + 1 visits each pair once, so two switches naming each other give one message,
    // not two.
    for (size_t j = i + 1; j < e.ZwrotniceWk.size(); ++j) {
      const TZwWk& b = e.ZwrotniceWk[j];
      if (b.Nazwa != a.Sprzezona) continue;
      if (b.Sprzezona != a.Nazwa) {
        w.push_back("Niezgodne sprzężenie zwr./Wk " + a.Nazwa + "/" + b.Nazwa);
      } else if (!a.NazwaIT.empty() && !b.NazwaIT.empty() && a.NazwaIT != b.NazwaIT && !Sasiaduja(e, a, b)) {
        w.push_back("Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych " + a.Nazwa + "/" + b.Nazwa);
      }
    }
  }
  for (const TOdcinek& o : e.Odcinki) {
    if (!o.PokazNumerPociagu || o.NazwaIT.empty()) continue;
    // The track name may sit on any section of the circuit, not just the one showing the train
    // number.
    const bool maNazwe = std::any_of(e.Odcinki.begin(), e.Odcinki.end(), [&](const TOdcinek& p) {
      return p.NazwaIT == o.NazwaIT && !JestPustyLubNone(p.NazwaToru);
    });
    if (maNazwe) continue;
    const std::string tekst = "Brak nazwy toru z polem numeru pociągu - odcinek " + o.NazwaIT;
    // Several number-showing sections of one circuit build the same text, so the search keeps it
    // to one warning per circuit.
    if (std::find(w.begin(), w.end(), tekst) == w.end()) w.push_back(tekst);
  }
  return w;
}

}  // namespace edytor
