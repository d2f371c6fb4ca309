#include "link/obsluga_obwodow.h"

#include <cstdint>
#include <string>

#include "console/rejestrator.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zajetosc_blokow.h"
#include "link/obsluga_meldunkow.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t KoniecOdcinka1 = 1, KoniecWspolny = 3, KoniecPlus = 4, KoniecMinus = 5;

bool NumerRzeczywisty(const std::string& numer) { return !numer.empty() && numer != "????"; }

// The number is one of the words of a train-number text, names compared by their keys.
bool MaNumer(const Nastawnia& n, const std::string& tekst, const std::string& numer) {
  size_t i = 0;
  while (i <= tekst.size()) {
    const size_t koniec = std::min(tekst.find(' ', i), tekst.size());
    if (TenSamKlucz(std::string_view(tekst).substr(i, koniec - i), numer, n.RozrWielZn)) return true;
    i = koniec + 1;
  }
  return false;
}

// The element a circuit neighbour entry points to, by its end code: sections have ends 1 and 2.
bool NaOdcinku(const TITS& s) { return s.Koniec < KoniecWspolny; }

struct TZwyciezca {
  int32_t Obwod = -1;       // index in OdcinkiIT
  bool Kierunek = false;    // direction flag of the winning neighbour entry
};

// Which neighbouring circuit the train came from (occupied) or went to (freed): the circuit holding a
// number whose entry into the reported circuit fits best. Equal scores keep the first found.
TZwyciezca ZnajdzSasiada(const Nastawnia& n, const std::string& klucz, bool zajety, const std::string& numer) {
  TZwyciezca w;
  int32_t najlepszy = 0;
  for (size_t c = 0; c < n.OdcinkiIT.size(); ++c) {
    const TOdcIT& obwod = n.OdcinkiIT[c];
    const std::string* t = nullptr;
    if (obwod.Rodzaj == 0 && obwod.Indeks >= 0 && size_t(obwod.Indeks) < n.Odcinki.size())
      t = &n.Odcinki[obwod.Indeks].NumerPociagu;
    else if (obwod.Rodzaj == 1 && obwod.Indeks >= 0 && size_t(obwod.Indeks) < n.ZwrotniceWk.size())
      t = &n.ZwrotniceWk[obwod.Indeks].NumerPociagu;
    if (!t || t->empty()) continue;
    for (const TITS& s : obwod.Sasiedzi) {
      int32_t wynik = 1;
      if (NaOdcinku(s)) {
        if (s.Indeks < 0 || size_t(s.Indeks) >= n.Odcinki.size()) continue;
        const TOdcinek& o = n.Odcinki[s.Indeks];
        if (!TenSamKlucz(o.NazwaIT, klucz, n.RozrWielZn)) continue;
        if (!zajety && MaNumer(n, *t, numer)) wynik += 5;
        if (o.KierunekUtwierdzenia == uint8_t(zajety ? s.Koniec == KoniecOdcinka1 : s.Koniec != KoniecOdcinka1))
          wynik += 1;
        if (!o.Zablokowany) wynik += 2;
      } else {
        if (s.Indeks < 0 || size_t(s.Indeks) >= n.ZwrotniceWk.size()) continue;
        const TZwWk& z = n.ZwrotniceWk[s.Indeks];
        if (!TenSamKlucz(z.NazwaIT, klucz, n.RozrWielZn)) continue;
        if (!zajety && MaNumer(n, *t, numer)) wynik += 5;
        if (z.KierunekUtwierdzenia == uint8_t(zajety ? s.Koniec == KoniecWspolny : s.Koniec != KoniecWspolny))
          wynik += 1;
        const bool galazNieustawiona =
            (s.Koniec == KoniecPlus && z.LezyMinus) || (s.Koniec == KoniecMinus && z.LezyPlus);
        if (!z.Zablokowana && !galazNieustawiona) wynik += 2;
      }
      if (wynik > najlepszy) {
        najlepszy = wynik;
        w.Obwod = int32_t(c);
        w.Kierunek = s.Kierunek != 0;
      }
    }
  }
  return w;
}

// Moves the number between the winning neighbour and the reported circuit: an occupied circuit takes
// the neighbour's front (or end) number, which leaves the neighbour unless it was its only one; a freed
// circuit hands its number on to the neighbour.
void PrzekazNumer(Nastawnia& n, const std::string& kluczSasiada, bool zajety, bool ostatni, std::string& numer) {
  auto przekaz = [&](std::string& tekst) {
    if (zajety) {
      numer = PobierzNumerPociagu(tekst, ostatni);
      if (tekst.find(' ') != std::string::npos) UsunNumerPociagu(tekst, ostatni);
    } else if (!MaNumer(n, tekst, numer)) {
      DodajNumerPociagu(tekst, numer, ostatni);
    }
  };
  for (TOdcinek& o : n.Odcinki)
    if (!o.NazwaIT.empty() && TenSamKlucz(o.NazwaIT, kluczSasiada, n.RozrWielZn)) przekaz(o.NumerPociagu);
  for (TZwWk& z : n.ZwrotniceWk)
    if (!z.NazwaIT.empty() && TenSamKlucz(z.NazwaIT, kluczSasiada, n.RozrWielZn)) przekaz(z.NumerPociagu);
}

void AlarmZwalnianegoCzasowo(Nastawnia& n, bool& zgloszony) {
  Loguj(n, 'A', "Zajęcie odcinka zwalnianego czasowo");
  zgloszony = true;
}

// Ends a running timed release from one end of an element (the train is on the route again).
void AnulujZwolnienie(Nastawnia& n, int32_t element, int32_t rodzajStartu) {
  ObsluzUtwierdzenie(n, element, KierunekZa, false, false, false, true, false, false, rodzajStartu, false);
}

}  // namespace

void ObsluzMeldunekObwodu(Nastawnia& n, const std::string& nazwa, bool zajety, const std::string* podany) {
  const std::string klucz = KluczNazwy(n, nazwa);
  auto wObwodzie = [&](const std::string& nazwaIT) { return !nazwaIT.empty() && TenSamKlucz(nazwaIT, klucz, n.RozrWielZn); };

  std::string numer = zajety ? "????" : "";
  if (!zajety) {
    for (const TOdcinek& o : n.Odcinki)
      if (wObwodzie(o.NazwaIT)) numer = o.NumerPociagu;
    for (const TZwWk& z : n.ZwrotniceWk)
      if (wObwodzie(z.NazwaIT)) numer = z.NumerPociagu;
  }

  if (podany) {
    numer = *podany;
  } else {
    const TZwyciezca w = ZnajdzSasiada(n, klucz, zajety, numer);
    if (w.Obwod >= 0 && (zajety || NumerRzeczywisty(numer)))
      PrzekazNumer(n, KluczNazwy(n, n.OdcinkiIT[w.Obwod].NazwaIT), zajety, !w.Kierunek, numer);
  }
  // An occupied circuit never shows free, whatever word the neighbour's text gave.
  if (zajety && numer.empty()) numer = "????";

  bool zgloszony = false;
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    if (!wObwodzie(n.Odcinki[i].NazwaIT)) continue;
    // A route falls only behind a train: a free report on a circuit no train has occupied (a state
    // query answers every circuit) leaves a route locked over it, or the first circuit of a cleared
    // route, and then the next, would be released in front of the train.
    if (!zajety && !n.Odcinki[i].NumerPociagu.empty() && SprawdzPareElementow(n, n.Odcinki[i].PowiazaneElementy)) {
      TOdcinek& o = n.Odcinki[i];
      if (o.IndeksSygnalu == -1) o.UtwierdzonyPoc = 0;
      o.UtwierdzonyMan = 0;
      o.Zarezerwowany = 0;
      WyczyscPareElementow(o.PowiazaneElementy);
      n.ZmianaStanu = 1;
    }
    if (!n.Odcinki[i].NumerPociagu.empty() != zajety) ObsluzZajetoscDlaSBL(n, int32_t(i), zajety);
    TOdcinek& o = n.Odcinki[i];
    if (!zajety) {
      o.NumerPociagu.clear();
      continue;
    }
    if (o.NumerPociagu.empty() || (podany && o.NumerPociagu == "????")) o.NumerPociagu = numer;
    if (o.CzasZwolnienia > 0 && !zgloszony) {
      AlarmZwalnianegoCzasowo(n, zgloszony);
      n.Odcinki[i].CzasZwolnienia = 0;
      AnulujZwolnienie(n, int32_t(i), StartOdcinkaKoniec1);
      AnulujZwolnienie(n, int32_t(i), StartOdcinkaKoniec2);
    }
  }

  for (TOdcinek& o : n.Odcinki) {
    if (o.StanyInnychNazw.size() < o.InneNazwyIT.size()) o.StanyInnychNazw.resize(o.InneNazwyIT.size());
    for (size_t j = 0; j < o.InneNazwyIT.size(); ++j)
      if (TenSamKlucz(o.InneNazwyIT[j], klucz, n.RozrWielZn)) o.StanyInnychNazw[j] = zajety;
  }

  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    if (!wObwodzie(n.ZwrotniceWk[i].NazwaIT)) continue;
    TZwWk& z = n.ZwrotniceWk[i];
    if (!zajety) {
      // A free report releases a route behind a train, so only on a switch the train occupied. A switch
      // locked in no route has nothing to release; its mark belongs to a route being set, which a
      // repeated "free" must not undo.
      if ((z.UtwierdzonaPoc || z.UtwierdzonaMan) && !z.NumerPociagu.empty() && SprawdzPareElementow(n, z.PowiazaneElementy)) {
        if (z.IndeksSygnalu == -1) z.UtwierdzonaPoc = 0;
        z.UtwierdzonaMan = 0;
        z.UlozonaDoPrzebiegu = 0;
        WyczyscPareElementow(z.PowiazaneElementy);
        n.ZmianaStanu = 1;
      }
      z.NumerPociagu.clear();
      continue;
    }
    // Kept as the switches always had it: a given number replaces a real one here, not "????".
    if (z.NumerPociagu.empty() || (podany && z.NumerPociagu != "????")) {
      z.NumerPociagu = numer;
      z.PierwszyMeldunek = 0;
    }
    // Every running timed release of a switch ends here; only its alarm is raised once per report.
    if (z.CzasZwolnienia > 0) {
      if (!zgloszony) AlarmZwalnianegoCzasowo(n, zgloszony);
      n.ZwrotniceWk[i].CzasZwolnienia = 0;
      AnulujZwolnienie(n, int32_t(i), StartZwrotnicyWspolna);
      AnulujZwolnienie(n, int32_t(i), StartZwrotnicyPlus);
      AnulujZwolnienie(n, int32_t(i), StartZwrotnicyMinus);
    }
  }

  ObsluzZajetoscDlaPBL(n, klucz, zajety);
  n.ZadanieRysowania = 1;
}
