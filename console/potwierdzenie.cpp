#include "console/potwierdzenie.h"

#include "console/rejestrator.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t CzasUzbrojenia = 5000;     // the button stays disabled this long
constexpr int32_t CzasDoZamkniecia = 55000;  // then the dialog waits this long for an answer
constexpr int32_t OkresZegara = 100;         // the dialog's timer

// The highlight flag of the element, looked up afresh each time: nothing is held across the question.
uint8_t* FlagaWyroznienia(Nastawnia& n, const TWyroznienie& w) {
  using R = TWyroznienie::TRodzaj;
  auto w_tablicy = [&](auto& tablica, auto pole) -> uint8_t* {
    if (w.Indeks < 0 || size_t(w.Indeks) >= tablica.size()) return nullptr;
    return &(tablica[size_t(w.Indeks)].*pole);
  };
  switch (w.Rodzaj) {
    case R::Brak: return nullptr;
    case R::WlaczanieNN: return &n.WlaczanieNN;
    case R::LiniaSBL: return w_tablicy(n.BLinie, &TBLin::Wyrozniony);
    case R::Zwrotnica: return w_tablicy(n.ZwrotniceWk, &TZwWk::WyroznionaNazwa);
    case R::PBL: return w_tablicy(n.PBLe, &TPBL::Wyrozniony);
    case R::Sygnal: return w_tablicy(n.Sygnaly, &TSygn::Wyrozniony);
    case R::PrzejazdSz: return w_tablicy(n.PrzejazdySz, &TPrzejazdSz::Wyrozniony);
  }
  return nullptr;
}

void UstawWyroznienie(Nastawnia& n, const TWyroznienie& w, uint8_t wartosc) {
  if (uint8_t* flaga = FlagaWyroznienia(n, w)) *flaga = wartosc;
}

}  // namespace

bool PotwierdzPolecenie(Nastawnia& n, std::string tekst) {
  TStanPotwierdzenia& s = n.frmSPEC;
  bool potwierdzone = false;
  // One dialog serves every question: one asked while another is open (a command run by the step
  // under the dialog) is refused instead of taking the open one over.
  if (n.Uslugi.Potwierdzenie && !s.Otwarte) {
    // Every question starts afresh, so that nothing of an earlier one (a countdown, an answer) leaks
    // into it. The clock setting needs no reading time and does not close by itself.
    const bool czas = tekst.starts_with("czas ");
    s.Potwierdzone = false;
    s.OdliczanieUzbrojenia = czas ? 0 : CzasUzbrojenia;
    s.OdliczanieZamkniecia = 0;
    s.PrzyciskAktywny = czas;
    s.Polecenie = tekst;
    s.Otwarte = true;
    try {
      n.Uslugi.Potwierdzenie->PokazModalnie(s);
    } catch (...) {
      s.Otwarte = false;
      throw;
    }
    s.Otwarte = false;
    potwierdzone = s.Potwierdzone;
  }
  Loguj(n, 'I', (potwierdzone ? "Potwierdzono polecenie specjalne " : "Anulowano polecenie specjalne ") + tekst);
  return potwierdzone;
}

bool PotwierdzPolecenieOznacz(Nastawnia& n, std::string tekst, TWyroznienie wyroznienie) {
  // Refused at once while another question is open; that one's highlights stay as they are.
  if (n.frmSPEC.Otwarte) return PotwierdzPolecenie(n, std::move(tekst));
  n.PotwierdzanieSpecjalne = 1;
  UstawWyroznienie(n, wyroznienie, 1);
  n.ZadanieRysowania = 1;
  bool wynik = false;
  try {
    wynik = PotwierdzPolecenie(n, std::move(tekst));
  } catch (...) {
    n.PotwierdzanieSpecjalne = 0;
    UstawWyroznienie(n, wyroznienie, 0);
    throw;
  }
  n.PotwierdzanieSpecjalne = 0;
  UstawWyroznienie(n, wyroznienie, 0);
  n.ZadanieRysowania = 1;
  return wynik;
}

bool PotwierdzenieBtnPotwClick(TStanPotwierdzenia& s) {
  if (!s.PrzyciskAktywny) return false;
  s.Potwierdzone = true;
  return true;
}

bool PotwierdzenieBtnAnulujClick(TStanPotwierdzenia&) { return true; }

bool PotwierdzenieTimer1Timer(TStanPotwierdzenia& s) {
  if (s.OdliczanieUzbrojenia > 0) {
    s.OdliczanieUzbrojenia -= OkresZegara;
    if (s.OdliczanieUzbrojenia <= 0) {
      s.OdliczanieUzbrojenia = 0;
      s.PrzyciskAktywny = true;
      s.OdliczanieZamkniecia = CzasDoZamkniecia;
    }
  }
  if (s.OdliczanieZamkniecia > 0) {
    s.OdliczanieZamkniecia -= OkresZegara;
    if (s.OdliczanieZamkniecia <= 0) {
      s.OdliczanieZamkniecia = 0;
      return s.Otwarte;
    }
  }
  return false;
}

TPunkt PolozeniePotwierdzenia(TPunkt rogGlownego, const std::vector<TProstokatOkna>& oknaDodatkowe,
                              TPunkt kursor) {
  TPunkt rog = rogGlownego;
  for (const TProstokatOkna& o : oknaDodatkowe) {
    if (o.Widoczne && o.Left < kursor.X && kursor.X < o.Left + o.Width && o.Top < kursor.Y &&
        kursor.Y < o.Top + o.Height)
      rog = {o.Left, o.Top};
  }
  return {rog.X + 80, rog.Y + 100};
}
