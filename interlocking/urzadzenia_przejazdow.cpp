#include "interlocking/urzadzenia_przejazdow.h"

#include <string_view>

#include "interlocking/obj_przej.h"
#include "model/nastawnia.h"

namespace {

// What one device report does to the object whose name stands in front of its ending. Open and
// closed are the report's flags; a device that the simulator does not know is dropped.
enum class TUrzadzenie { SD, RgP, RgL, Calosc };
struct TMeldunekUrzadzenia {
  std::string_view Przedrostek;  // before the name ("Unrecognized command " or nothing)
  std::string_view Koncowka;     // after the name
  TUrzadzenie Urzadzenie;
  bool Otwarte, Zamkniete;       // the report's word
  bool Nieznane;                 // the device does not exist in the simulator
};

constexpr std::string_view Nieznany = "Unrecognized command ";
constexpr TMeldunekUrzadzenia MeldunkiUrzadzen[] = {
    {"", "_SD:otwarte", TUrzadzenie::SD, true, false, false},
    {"", "_SD:zamkniete", TUrzadzenie::SD, false, true, false},
    {"", "_RgP:otwarte", TUrzadzenie::RgP, true, false, false},
    {"", "_RgP:posredni", TUrzadzenie::RgP, false, false, false},
    {"", "_RgP:zamkniete", TUrzadzenie::RgP, false, true, false},
    {"", "_RgL:otwarte", TUrzadzenie::RgL, true, false, false},
    {"", "_RgL:posredni", TUrzadzenie::RgL, false, false, false},
    {"", "_RgL:zamkniete", TUrzadzenie::RgL, false, true, false},
    {"", ":otwarte", TUrzadzenie::Calosc, true, false, false},
    {"", ":posredni", TUrzadzenie::Calosc, false, false, false},
    {"", ":zamkniete", TUrzadzenie::Calosc, false, true, false},
    {Nieznany, "_SD:otwieraj", TUrzadzenie::SD, false, false, true},
    {Nieznany, "_SD:zamykaj", TUrzadzenie::SD, false, false, true},
    {Nieznany, "_RgL:otwieraj", TUrzadzenie::RgL, false, false, true},
    {Nieznany, "_RgL:zamykaj", TUrzadzenie::RgL, false, false, true},
    {Nieznany, "_RgP:otwieraj", TUrzadzenie::RgP, false, false, true},
    {Nieznany, "_RgP:zamykaj", TUrzadzenie::RgP, false, false, true},
};

bool Pasuje(std::string_view meldunek, const std::string& nazwa, const TMeldunekUrzadzenia& w) {
  return meldunek.size() == w.Przedrostek.size() + nazwa.size() + w.Koncowka.size() &&
         meldunek.substr(0, w.Przedrostek.size()) == w.Przedrostek &&
         meldunek.substr(w.Przedrostek.size(), nazwa.size()) == nazwa &&
         meldunek.substr(w.Przedrostek.size() + nazwa.size()) == w.Koncowka;
}

void Zastosuj(TObjPrzej& o, const TMeldunekUrzadzenia& w) {
  switch (w.Urzadzenie) {
    case TUrzadzenie::SD:
      if (w.Nieznane) o.MaSD = false;
      else o.OtwartySD = w.Otwarte, o.ZamknietySD = w.Zamkniete;
      break;
    case TUrzadzenie::RgP:
      if (w.Nieznane) o.MaRgP = false;
      else o.OtwartyRgP = w.Otwarte, o.ZamknietyRgP = w.Zamkniete;
      break;
    case TUrzadzenie::RgL:
      if (w.Nieznane) o.MaRgL = false;
      else o.OtwartyRgL = w.Otwarte, o.ZamknietyRgL = w.Zamkniete;
      break;
    case TUrzadzenie::Calosc:
      // The road signals stay on while the barriers move: an intermediate crossing counts them closed.
      o.OtwartySD = o.OtwartyRgP = o.OtwartyRgL = w.Otwarte;
      o.ZamknietySD = !w.Otwarte;
      o.ZamknietyRgP = o.ZamknietyRgL = w.Zamkniete;
      break;
  }
}

}  // namespace

void ObsluzMeldunekPrzejazdu(Nastawnia& n, const std::string& meldunek) {
  for (size_t i = 0; i < n.ObiektyPrzej.size(); ++i) {
    TObjPrzej* o = n.ObiektyPrzej[i].get();
    if (!o) continue;
    for (const TMeldunekUrzadzenia& w : MeldunkiUrzadzen) {
      if (!Pasuje(meldunek, o->Nazwa, w)) continue;
      Zastosuj(*o, w);
      o->UstawStanPrzejazdu(n);
      return;
    }
  }
}

void UstawZadanieZamkniecia(Nastawnia& n, const std::string& nazwa, bool zamknij) {
  for (const auto& p : n.ObiektyPrzej)
    if (p && p->Nazwa == nazwa) p->ZadanieZamkniecia = zamknij;
}
