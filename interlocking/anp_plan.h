// The rules of the ANP plan, rebuilt from the plan file at every ANP cycle, and the reading of that file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/vu_tablice.h"

// "start": a train number given to an unnamed train standing on a section.
struct TANPStart {
  std::string Odcinek;             // section (circuit) name
  std::string Numer;               // train number to give
  bool Wykonany = false;           // applied in this cycle
};

// "zmiana": a train that has stood long enough on one of the sections is renumbered.
struct TANPZmiana {
  TVUArrayOfString OdcinkiZmiany;  // section names
  std::string StaryNumer;          // number to replace
  std::string NowyNumer;
  std::string CzasOd, CzasDo;      // time window, each a time of day or "-"
  float Postoj = 0;                // minimum age of the number on the section, minutes
};

// "przebieg": a route set for a train found on a detection section.
struct TANPPrzebieg {
  std::string FiltrPociagow;       // which trains the rule serves
  TVUArrayOfString OdcinkiWykrycia;  // detection entries; an entry may hold alternatives split by "|"
  std::string Strona;              // "L" first word of the number text, "P" last, else the whole text
  std::string CzasOd, CzasDo;
  float Postoj = 0;                // minimum age of the train number, minutes
  TVUArrayOfString SygnalyPoczatkowe;  // the i-th belongs to the i-th detection entry
  TVUArrayOfString PunktyPosrednie;
  TVUArrayOfString PunktyKoncowe;  // in order of preference: signals or line-block ends
  std::string RodzajPrzebiegu;     // "poc", "man" or "manw" (shunting onto a free track)
  TVUArrayOfString OdcinkiWarunku;
  std::string OdcinekWarunku;
  std::string ParzystoscWarunku;   // "P" or "N"
  std::string OdcinekKolejnosci;   // its occupant decides the order of the first two end points
  bool Wykonany = false;           // a rule with the flag set is passed over
};

struct TPlanANP {
  std::vector<TANPStart> Starty;
  std::vector<TANPPrzebieg> Przebiegi;
  std::vector<TANPZmiana> Zmiany;
};

// The plan file comes from outside: a plan is a few hundred short lines, so anything far beyond these
// bounds is a wrong file, refused whole so that the rules already held stay in force.
constexpr size_t MaksRozmiarPlanuANP = 1u << 20;
constexpr size_t MaksDlugoscLiniiPlanuANP = 4096;

// The tokens of one plan line: blanks inside double quotes do not split, the outer quotes of a token
// are dropped; runs of blanks give no empty tokens.
std::vector<std::string> TokenyLiniiPlanuANP(std::string_view linia);

// The rules of a whole plan text, in file order. Lines that fit no keyword and token count are passed
// over without a word; any bytes are accepted.
TPlanANP RozbierzPlanANP(std::string_view tekst);

// The first line (1-based) longer than MaksDlugoscLiniiPlanuANP, 0 when none.
size_t DlugaLiniaPlanuANP(std::string_view tekst);
