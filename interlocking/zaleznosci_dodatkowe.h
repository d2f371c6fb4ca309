// The objects built from the layout's dependency entries ("defOB", "defDo", "defZwTO", "defZwTOm",
// "defSDH"); owned by DefinicjeZWOB, DefinicjeSygnDZ and DefinicjeSDH. Names are resolved to indexes
// while the entry is read, against the elements read before it; unknown names are recorded as alarms.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct Nastawnia;
struct TNazwyElementow;

// One extra-dependency definition.
class TDefDodZal {
 public:
  virtual ~TDefDodZal() = default;

  // Reads a comma list of dependencies: "name+" / "name-" of a switch, else a section's circuit name,
  // else a signal, else a level crossing; anything else is an alarm.
  void WczytajListe(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view lista);

  // Whether the definition can be satisfied now: its switches may be thrown (and, when strict, lie)
  // in place, its sections are free or belong to the owner's route (owner -1: none), its signals show no
  // proceed aspect, its crossings are closed (or, when not strict, closed by routes).
  bool Sprawdz(const Nastawnia& n, int32_t wlasciciel, bool scisle) const;
  // Selects this variant and queues the positions of its switches that do not lie yet.
  void Zastosuj(Nastawnia& n);
  // Whether the definition is fulfilled in place: switches lie and are not trailed, sections free,
  // signals at stop, crossings closed.
  bool SprawdzUtwierdzenie(const Nastawnia& n) const;

  uint8_t Wybrana = 0;                  // this variant is the selected one of its group
  std::vector<int32_t> ZwrotnicePlus;   // switches that must lie plus
  std::vector<int32_t> ZwrotniceMinus;  // switches that must lie minus
  std::vector<int32_t> OdcinkiZal;      // sections that must be free
  std::vector<int32_t> SygnalyZal;      // signals that must show no proceed aspect
  std::vector<int32_t> PrzejazdyZal;    // level crossings that must be closed
};

// A "defOB" entry: flank protection of a switch passed in a given position.
class TDefZWOB : public TDefDodZal {
 public:
  // Reads the head: a switch name with the suffix "+", "-", "+P", "-P", "+M" or "-M".
  void Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view naglowek);

  int32_t Zwrotnica = -1;  // the protected switch; -1 unknown (matches nothing)
  uint8_t WPlus = 0, WMinus = 0;
  uint8_t DlaPociagowych = 0, DlaManewrowych = 0;
};

// A "defDo", "defZwTO" or "defZwTOm" entry of a signal.
class TDefSygnDZ : public TDefDodZal {
 public:
  // Reads the signal name and the kind: "ZWTO", "ZWTOm", "50" or "100".
  void Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view sygnal, std::string_view rodzaj);

  int32_t Sygnal = -1;  // -1 unknown (matches nothing)
  uint8_t RodzajZWTO = 0, RodzajZWTOm = 0, Rodzaj50 = 0, Rodzaj100 = 0;
};

// A "defSDH" entry: a speed limit between two groups of signals.
class TDefSDH {
 public:
  virtual ~TDefSDH() = default;

  // Reads the start and end signals, each "*" (any signal) or a comma list of names.
  void Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view od, std::string_view do_);

  std::vector<int32_t> SygnalyOd;  // empty: any signal
  std::vector<int32_t> SygnalyDo;
  int32_t PredkoscOd = 160;        // speed allowed at the first signal
  int32_t PredkoscDo = 160;        // speed at the second signal up to which the limit applies
};
