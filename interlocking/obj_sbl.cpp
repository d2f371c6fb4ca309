#include "interlocking/obj_sbl.h"

#include <cctype>

namespace {

// One rule of the command state machine: the command, the kinds it serves (0, 1, 2) and what
// Przyjazd, Wyjazd, ZadanieWyslane, ZadanieOdebrane and Stop must be (1 set, -1 clear, 0 any).
// The rule's number picks its further condition and its effects.
struct TRegulaSBL {
  int32_t Numer;
  const char* Polecenie;
  int32_t K0, K1, K2;
  int32_t P, W, ZW, ZO, S;
};

// In order: the first rule whose command, kind and flags fit decides.
constexpr TRegulaSBL RegulySBL[] = {
    {1, "wbl", 1, 1, 1, -1, -1, -1, -1, 0},
    {2, "wbl", 0, 0, 1, 1, -1, -1, -1, -1},
    {3, "zkb", 0, 1, 0, 1, -1, -1, -1, -1},
    {4, "owbl", 1, 1, 1, -1, -1, 1, 0, 0},
    {5, "owbl", 0, 0, 1, 1, -1, 1, 0, 0},
    {6, "ozkb", 0, 1, 0, 1, -1, 1, 0, 0},
    {7, "pzk", 1, 1, 0, -1, -1, -1, 1, 0},
    {8, "poz", 0, 0, 1, -1, -1, -1, 1, 0},
    {9, "poz", 0, 1, 1, -1, 1, -1, 1, 0},
    {10, "zwbl", 1, 1, 1, 1, -1, -1, -1, -1},
    {11, "stop", 1, 1, 0, -1, 1, -1, -1, -1},
    {12, "stop", 0, 0, 1, -1, 0, -1, -1, -1},
    {13, "ostop", 0, 1, 1, -1, 0, 0, 0, 1},
    {14, "wbl", 1, 0, 0, 0, 0, 0, 0, 1},
    {15, "azk", 1, 1, 0, -1, 0, -1, -1, 0},
    {16, "awbl", 0, 0, 1, 0, -1, -1, -1, -1},
    {17, "poza", 0, 0, 1, 0, 0, -1, 1, 0},
    {18, "azwbl", 0, 0, 1, 1, -1, -1, -1, -1},
};

bool Trojstan(int32_t w, bool flaga) { return w == 0 || (w == 1 && flaga) || (w == -1 && !flaga); }

// TD2 states in which the line is being worked and no direction may be asked or handed back.
bool StanTD2Zajety(int32_t s) { return s == 6 || s == 7 || s == 8; }

}  // namespace

bool TObjSBL::PolecenieDozwolone(const std::string& polecenie, const char* regula, int32_t k0, int32_t k1,
                                 int32_t k2, int32_t cP, int32_t cW, int32_t cZW, int32_t cZO,
                                 int32_t cS) const {
  if (polecenie != regula) return false;
  const bool rodzaj = (Rodzaj == 0 && k0 == 1) || (Rodzaj == 1 && k1 == 1) || (Rodzaj == 2 && k2 == 1);
  return rodzaj && Trojstan(cP, Przyjazd) && Trojstan(cW, Wyjazd) && Trojstan(cZW, ZadanieWyslane) &&
         Trojstan(cZO, ZadanieOdebrane) && Trojstan(cS, Stop);
}

bool TObjSBL::Wykonaj(const std::string& polecenie) { return ObsluzPolecenie(polecenie, true); }

bool TObjSBL::Sprawdz(const std::string& polecenie) { return ObsluzPolecenie(polecenie, false); }

bool TObjSBL::ObsluzPolecenie(const std::string& polecenie, bool zastosuj) {
  std::string p = polecenie;
  for (char& c : p) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const TRegulaSBL& r : RegulySBL) {
    if (!PolecenieDozwolone(p, r.Polecenie, r.K0, r.K1, r.K2, r.P, r.W, r.ZW, r.ZO, r.S)) continue;
    // A line end without a partner keeps only the stop rules that stay on its own side.
    const bool tylkoWlasne = r.Numer >= 11 && r.Numer <= 14 && Rodzaj != 1;
    if (!Partner && !tylkoWlasne) return false;
    if (!Warunek(r.Numer)) return false;
    if (zastosuj) Skutki(r.Numer);
    return true;
  }
  return false;
}

bool TObjSBL::Warunek(int32_t regula) {
  switch (regula) {
    case 1: return !(Stop && Rodzaj == 2) && Pozwolenie(*this, "nwbl");
    case 2:
    case 3:
    case 10: return SzlakWolny && !StanTD2Zajety(StanTD2);
    case 7:
    case 8: return Pozwolenie(*Partner, "nwbl");
    case 9: return Partner->SzlakWolny;
    case 18: return !Partner->Stop;
    default: return true;
  }
}

void TObjSBL::Skutki(int32_t regula) {
  TObjSBL& p = *(Partner ? Partner : this);
  auto E1 = [&] {
    ZadanieWyslane = true;
    p.ZadanieOdebrane = true;
    Przycisk("WBL");
  };
  auto E3 = [&](bool zwolnij) {
    ZadanieOdebrane = false;
    p.ZadanieWyslane = false;
    if (zwolnij) Komunikat(p, "nzwbl");
    Komunikat(p, "nwbl");
    ZgodaWydana = true;
    p.ZgodaOtrzymana = true;
    if (Rodzaj == 2 && Awaryjne) Awaryjne = p.Awaryjne = false;
    Przycisk("POZ");
  };
  auto Zatrzymaj = [&](bool stop) {
    Stop = stop;
    Komunikat(*this, stop ? "stop" : "ostop");
    if (Rodzaj == 1) {
      p.Stop = stop;
      Komunikat(p, stop ? "stop" : "ostop");
    }
  };
  switch (regula) {
    case 1:
      E1();
      if (Rodzaj == 0) {
        Stop = false;
        Komunikat(*this, "ostop");
      }
      break;
    case 2:
    case 3: E1(); break;
    case 4:
    case 5:
    case 6:
      ZadanieWyslane = false;
      p.ZadanieOdebrane = false;
      if (Rodzaj == 2 && Awaryjne) Awaryjne = p.Awaryjne = false;
      Przycisk("-WBL");
      break;
    case 7:
    case 8: E3(false); break;
    case 9: E3(true); break;
    case 10:
      Komunikat(*this, "nzwbl");
      ZwolnienieWydane = true;
      p.ZwolnienieOtrzymane = true;
      break;
    case 11:
    case 12: Zatrzymaj(true); break;
    case 13:
    case 14: Zatrzymaj(false); break;
    case 15:
      if (Wyjazd) Komunikat(p, "dzwbl");
      if (!Przyjazd) Komunikat(p, "dwbl");
      Awaryjne = p.Awaryjne = true;
      ZgodaWydana = true;
      p.ZgodaOtrzymana = true;
      p.Stop = true;
      Komunikat(p, "stop");
      Przycisk("POZ");
      break;
    case 16:
      E1();
      Awaryjne = p.Awaryjne = true;
      break;
    case 17:
      if (p.Przyjazd) Komunikat(p, "dzwbl");
      if (!p.Wyjazd) Komunikat(p, "dwbl");
      ZadanieOdebrane = false;
      p.ZadanieWyslane = false;
      ZgodaWydana = true;
      p.ZgodaOtrzymana = true;
      Przycisk("POZ");
      break;
    case 18:
      Komunikat(*this, "dzwbl");
      ZwolnienieWydane = true;
      p.ZwolnienieOtrzymane = true;
      Awaryjne = p.Awaryjne = true;
      break;
    default: break;
  }
}

bool TObjSBL::SprobujPartnera(std::initializer_list<const char*> polecenia) {
  if (!Partner) return false;
  for (const char* p : polecenia)
    if (Partner->Sprawdz(p)) return Partner->Wykonaj(p);
  return false;
}

void TObjSBL::ObsluzOczekujace() {
  Oczekuje = false;
  if (StanTD2 != 5 || !Partner) return;
  if (Przyjazd && !Partner->WjazdZajety) {
    Przycisk("POZ");
    return;
  }
  if (SprobujPartnera({"Wbl"}) || SprobujPartnera({"ZKB"})) return;
  SprobujPartnera({"Zwbl"});
  // Set only after the partner's commands: they re-enter here through UstawKierunek, and a flag set
  // before them would start the same attempt again from inside itself.
  Oczekuje = true;
}

void TObjSBL::UstawStanTD2(int32_t s) {
  if (s == StanTD2 || !Polaczony) return;
  const int32_t stary = StanTD2;
  StanTD2 = s;
  Oczekuje = false;
  if (stary == 0 && s == 5) {
    ObsluzOczekujace();
  } else if (stary == 6 && s == 5) {
    Przycisk("-WBL");
  } else if (s == 2 && ZadanieWyslane) {
    if (!Partner) return;
    for (const char* p : {"Poz", "Pzk", "PozA"}) {
      if (!Partner->Sprawdz(p)) continue;
      const bool awaryjne = std::string(p) == "PozA";
      Partner->Wykonaj(p);
      // The emergency grant had no operator's confirmation behind it: at least it is on record.
      if (awaryjne && Partner->OnAlarm) Partner->OnAlarm(*Partner, "pozwolenie awaryjne na żądanie TD2");
      break;
    }
  } else if (s == 9) {
    Przycisk("KO");
  }
}

void TObjSBL::UstawPolaczenie(bool c) {
  if (c == Polaczony) return;
  Polaczony = c;
  if (!c) StanTD2 = 0;
  Oczekuje = false;
  if (c && (ZadanieWyslane || (Wyjazd && PonowWBL))) Przycisk("WBL");
  PonowWBL = false;
}

void TObjSBL::UstawZajetosc(bool zajety) {
  WjazdZajety = zajety;
  if (Partner && Partner->Oczekuje) Partner->ObsluzOczekujace();
}

void TObjSBL::UstawKierunek(bool przyjazd, bool wyjazd, bool wolny) {
  Przyjazd = przyjazd;
  Wyjazd = wyjazd;
  SzlakWolny = wolny && przyjazd;
  // A receiving end's exit signal is no longer held by the block (the coupled kind keeps its hold).
  if (Stop && Przyjazd && Rodzaj != 1) {
    Stop = false;
    Komunikat(*this, "ostop");
  }
  if (Oczekuje) ObsluzOczekujace();
}

void TObjSBL::CzasMinal() {
  ZgodaOtrzymana = ZgodaWydana = ZwolnienieOtrzymane = ZwolnienieWydane = Awaryjne = false;
  if (Oczekuje) ObsluzOczekujace();
}
