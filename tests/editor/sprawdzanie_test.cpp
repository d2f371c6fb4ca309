// The save checks: every warning with its text, in the order the checks give them.
#include <gtest/gtest.h>

#include "dialogi_testowe.h"
#include "editor/sprawdzanie_edytora.h"

using namespace edytor;

namespace {

// A signal line: its name, type (0-3), the train start and end flags, To/Sp and Sz.
std::string Syg(const std::string& nazwa, int typ, bool poc = true, bool konP = true, bool toSp = false,
                bool sz = false) {
  // The leading blank in each piece lets the flags be joined straight onto the text before them,
  // so no piece may end in a blank, or the line would show two in a row.
  auto f = [](bool b) { return b ? " 1" : " 0"; };
  // The parameters are not in line order: of the 24 tokens, counted from [0], poc is [8], sz [10],
  // konP [11], typ [16] and toSp [19]. So Syg("L1", 3, 1, 1, 1) is a type 3 signal with poc, konP
  // and toSp set, and sz must be given as the sixth argument. The squares are the same for each
  // signal, which no row here expects a warning for.
  return "sygn " + nazwa + " 0 0 1 0 2 0" + f(poc) + " 0" + f(sz) + f(konP) + " 0 2 none 0 " + std::to_string(typ) +
         " 0 0" + f(toSp) + " 0 0 0 0";
}
std::string Zw(const std::string& it, const std::string& nazwa, const std::string& sprz, const std::string& punkty,
               const std::string& skos = "0") {
  // punkty has to hold four x y pairs, since it fills [5] to [12] of 19 tokens; a shorter text
  // would shift the speeds and the skew at [16]. Pass "none" for a missing circuit or partner, not
  // an empty text, which would also shift the tokens.
  return "zw " + it + " " + nazwa + " " + sprz + " none " + punkty + " 160 40 0 " + skos + " 0 0";
}
std::string Odc(const std::string& it, const std::string& tor, const std::string& punkty, bool numer = false) {
  // numer lands in [11], after four x y pairs. The first and last pairs decide whether circuits
  // meet: Iz1 ending in 4 0 5 0 and Iz2 starting with 4 0 5 0 are neighbours, while sections
  // covering x 0 to 3 and 9 to 12 are not.
  return "odc " + it + " " + tor + " " + punkty + (numer ? " 1" : " 0") + " 0 0 160 160";
}
// Only the twelfth token, the final 1, matters here: it turns on the case option. The other values
// are the ones an empty model is written with.
const std::string kPrzypadkiWielkosci = "ekrany 1 1 0 0 80 34 16 1 1 0 1";

// One row of the table. The lines are the whole layout, so a row must also define the partners,
// signals and circuits its elements refer to, unless their absence is what it tests.
struct TPrzypadekOstrzezen {
  const char* Opis;
  std::vector<std::string> Linie;
  // The complete list, so an empty one demands silence. Signals A, a, A give a, A, A: the second
  // matches one earlier name and the third matches two. With the case option on, only the third
  // matches the first, which leaves a single A.
  std::vector<std::string> Ostrzezenia;
};

class Ostrzezenia : public ::testing::TestWithParam<TPrzypadekOstrzezen> {};

TEST_P(Ostrzezenia, TekstyWKolejnosci) {
  const auto& p = GetParam();
  // Whole vectors are compared, so an extra, missing or reordered warning fails the row, and so
  // does any change to a Polish text.
  EXPECT_EQ(SprawdzPulpit(ModelZLinii(p.Linie)), p.Ostrzezenia) << p.Opis;
}

// In the SBL rows a last blin token of 1 goes with a type 2 first signal and a type 3 last signal,
// and 2 with the reverse. That is why changing B2 from 2 to 1 makes both F2 and L2 wrong, besides
// the two state warnings. A pair of switches without adjoining circuits is reported once, as
// Z1/Z2, though each names the other. Z3 and Z4 lie just as far apart but share Iz1, so they give
// nothing. When adding a row, work out the warnings of every element in it, not only of the one
// under test.
INSTANTIATE_TEST_SUITE_P(
    Edytor, Ostrzezenia,
    ::testing::Values(
        TPrzypadekOstrzezen{"nothing to say about a consistent layout",
                            {Odc("It1", "1", "0 0 1 0 2 0 3 0", true), Syg("A", 0)},
                            {}},
        TPrzypadekOstrzezen{
            "duplicate names kind by kind, one warning per earlier element of the same key",
            {Zw("none", "Z1", "none", "0 0 1 0 2 0 2 1"), Zw("none", "z1", "none", "0 0 1 0 2 0 2 1"),
             "ct c 0 0 1 1 2 2", "ct c 0 0 1 1 2 2", Syg("A", 0), Syg("a", 0), Syg("A", 0),
             "prz P km 0 0 1 1", "prz P km 0 0 2 2", "przsz X none 0 0 1 1 1", "przsz X none 0 0 2 2 1"},
            {"Powtórzenie nazwy zw./wk.: z1", "Powtórzenie nazwy czujnika: c", "Powtórzenie nazwy sygn.: a",
             "Powtórzenie nazwy sygn.: A", "Powtórzenie nazwy sygn.: A", "Powtórzenie nazwy przej.: P",
             "Powtórzenie etykiety przej.: km", "Powtórzenie nazwy przej. sz.: X",
             "Powtórzenie etykiety przej. sz.: "}},
        TPrzypadekOstrzezen{"with the case option names differing in case are apart",
                            {kPrzypadkiWielkosci, Zw("none", "Z1", "none", "0 0 1 0 2 0 2 1"),
                             Zw("none", "z1", "none", "0 0 1 0 2 0 2 1"), Syg("A", 0), Syg("a", 0), Syg("A", 0)},
                            {"Powtórzenie nazwy sygn.: A"}},
        TPrzypadekOstrzezen{"a repeater matches its signal byte for byte, whatever the case option",
                            {kPrzypadkiWielkosci, Syg("A", 0),
                             "sygn a 0 0 1 0 2 0 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 0"},
                            {"Brak sygnalizatora dla symbolu powtarzającego a"}},
        TPrzypadekOstrzezen{"a switch circuit without a section, a skewed switch not horizontal",
                            {Zw("Iz9", "Z", "none", "0 0 1 1 2 1 2 2", "2")},
                            {"Nieprawidłowo zobrazowany odcinek Iz9 (sam obiekt zwr./Wk Z)",
                             "Zwrotnica Z ze skosem 1:2 lub 1:3 musi być w układzie poziomym"}},
        TPrzypadekOstrzezen{"a coupled switch that does not name its partner back",
                            {Zw("none", "Z1", "Z2", "0 0 1 0 2 0 2 1"), Zw("none", "Z2", "X", "5 0 6 0 7 0 7 1")},
                            {"Niezgodne sprzężenie zwr./Wk Z1/Z2"}},
        TPrzypadekOstrzezen{"coupled switches of two circuits far apart; in one circuit none is looked for",
                            {Odc("Iz1", "none", "0 0 1 0 2 0 3 0"), Odc("Iz2", "none", "9 0 10 0 11 0 12 0"),
                             Zw("Iz1", "Z1", "Z2", "0 0 1 0 2 0 2 1"), Zw("Iz2", "Z2", "Z1", "9 0 10 0 11 0 11 1"),
                             Zw("Iz1", "Z3", "Z4", "0 0 1 0 2 0 2 1"), Zw("Iz1", "Z4", "Z3", "9 0 10 0 11 0 11 1")},
                            {"Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych Z1/Z2"}},
        TPrzypadekOstrzezen{"coupled switches whose circuits meet at a section end",
                            {Odc("Iz1", "none", "0 0 1 0 4 0 5 0"), Odc("Iz2", "none", "4 0 5 0 8 0 9 0"),
                             Zw("Iz1", "Z1", "Z2", "0 0 1 0 2 0 2 1"), Zw("Iz2", "Z2", "Z1", "9 0 8 0 7 0 7 1")},
                            {}},
        TPrzypadekOstrzezen{"two sections of one circuit showing the number, neither with a track name",
                            {Odc("It1", "none", "0 0 1 0 2 0 3 0", true), Odc("It1", "none", "3 0 4 0 5 0 6 0", true)},
                            {"Brak nazwy toru z polem numeru pociągu - odcinek It1"}},
        TPrzypadekOstrzezen{"an SBL symbol alone, without its signals; a PBL symbol without a partner name",
                            {"blin B none S1 S2 1 1 0 0", "pbl P none 1 1 0 0 none none none none none"},
                            {"Nieprawidłowe powiązanie blokady B z drugą",
                             "Nieprawidłowe powiązanie blokady B z pierwszym sem. sbl",
                             "Nieprawidłowe powiązanie blokady B z ostatnim sem. sbl"}},
        TPrzypadekOstrzezen{"SBL partners, one in departure and one in arrival, with fitting signals",
                            {"blin B1 B2 F1 L1 1 1 0 1", "blin B2 B1 F2 L2 5 5 2 2", Syg("F1", 2), Syg("L1", 3, 1, 1, 1),
                             Syg("F2", 3), Syg("L2", 2, 1, 1, 1)},
                            {}},
        TPrzypadekOstrzezen{"SBL partners both in departure",
                            {"blin B1 B2 F1 L1 1 1 0 1", "blin B2 B1 F2 L2 5 5 2 1", Syg("F1", 2), Syg("L1", 3, 1, 1, 1),
                             Syg("F2", 3), Syg("L2", 2, 1, 1, 1)},
                            {"Niezgodny stan domyślny lub typ blokady B1 z drugą",
                             "Niezgodny stan domyślny lub typ blokady B2 z drugą",
                             "Nieprawidłowy typ/ustawienia sem. sbl F2", "Nieprawidłowy typ/ustawienia sem. sbl L2"}},
        TPrzypadekOstrzezen{"a last signal without To/Sp is wrong unless the partner is worked through TD2",
                            {"blin B1 X F1 L1 1 1 0 1", "blin X/1 B1 none none 5 5 2 2", "blin B3 B4 F1 L1 1 1 0 1",
                             "blin B4 B3 F1 L3 1 1 0 2", Syg("F1", 2), Syg("L1", 3), Syg("L3", 2)},
                            {"Nieprawidłowe powiązanie blokady X/1 z pierwszym sem. sbl",
                             "Nieprawidłowe powiązanie blokady X/1 z ostatnim sem. sbl",
                             "Nieprawidłowy typ/ustawienia sem. sbl L1",
                             "Nieprawidłowy typ/ustawienia sem. sbl F1",
                             "Nieprawidłowy typ/ustawienia sem. sbl L3"}},
        TPrzypadekOstrzezen{"a semi-automatic first signal: no warning for a missing last signal",
                            {"blin B none F1 L9 1 1 0 0", Syg("F1", 0)},
                            {"Nieprawidłowe powiązanie blokady B z drugą"}},
        TPrzypadekOstrzezen{"PBL: an end point without \"koniec p.\", an entry signal that is only an end point",
                            {"pbl P none 1 1 0 0 K W none none none", Syg("K", 0, true, false),
                             Syg("W", 0, false, true)},
                            {"Nieprawidłowe powiązanie blokady P z punktem końcowym",
                             "Nieprawidłowe powiązanie blokady P z semaforem wjazdowym"}},
        TPrzypadekOstrzezen{"PBL: a good end point and entry signal (Sz. counts)",
                            {"pbl P none 1 1 0 0 K W none none none", Syg("K", 0, false, true),
                             Syg("W", 0, false, false, false, true)},
                            {}}));

}  // namespace
