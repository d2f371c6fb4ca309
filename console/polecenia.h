// The command language: every request to change the interlocking's state, typed, clicked or raised by
// an automatic producer, is one command text run by WykonajPolecenie. SprawdzPolecenie answers, with the
// same parser and the same handler groups and without any effect, whether a text would be executed now.
//
// A command text is either a bare keyword ("nn", "anp", "potwierdz", ...) or an object part, a blank and
// a keyword ("W1 pociag", "Z3 Plus", "It2 Numer:12 345"). One trailing "*" (the mark of a special command
// on a popup caption) is dropped first.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// Who asked for a command. The "P" recorder line and the internal keywords depend on it.
enum class TZrodloPolecenia : uint8_t {
  Operator,           // the command lines, popup and main menu items, the train-number dialog
  Klikniecie,         // double clicks and routes chosen by clicking signals
  Meldunek,           // the report handler (simulated SSP faults)
  ANP,                // the automatic route-setting programme
  Krok,               // the step's pending switch positions
  KolejkaPrzebiegow,  // a route part the step takes from PrzebiegiOczekujace (zKolejki)
  BlokLiniowy,        // the automatic line block's events
  Wykonawca,          // a command the executor itself runs inside another one
  Polaczenie,         // the connection set-up
};

// Whether the operator gave the command himself (typed, chose or clicked it).
constexpr bool OdOperatora(TZrodloPolecenia z) {
  return z == TZrodloPolecenia::Operator || z == TZrodloPolecenia::Klikniecie;
}

// KodWyniku: the result of one command.
namespace KodWyniku {
constexpr int32_t Wykonane = 0;             // done
constexpr int32_t BlednePolecenie = 1;      // no split blank and no bare keyword; unparsable argument
constexpr int32_t BrakObiektu = 2;          // object not found
constexpr int32_t Niewykonalne = 3;         // not executable; also "not yet taken by a handler group"
constexpr int32_t BrakPotwierdzenia = 4;    // a special command's confirmation was refused
constexpr int32_t BrakTransmisjiKod = 5;    // link not confirmed
constexpr int32_t Odrzucone = -1;           // refused; the handler recorded its own message
}  // namespace KodWyniku

// One command as the parser splits it. The handler groups read it and may rewrite the object key and the
// keyword where the language says so (a direction indication resolved to a block signal).
struct TPolecenie {
  std::string T;              // the text without its trailing "*", as written (the "P" line, messages)
  std::string L;              // T with A-Z lowered; bare keywords are compared with it
  std::string Obiekt;         // object part of T as written; empty for a text without a split blank
  std::string KluczObiektu;   // KluczNazwy of the object part: element names are compared with it
  std::string Slowo;          // keyword: the part of L after the split blank ("pociąg" -> "pociag")
  bool MaPodzial = false;     // the text has a split blank
  TZrodloPolecenia Zrodlo = TZrodloPolecenia::Operator;
  bool zKolejki = false;      // a route part taken from PrzebiegiOczekujace
  // Feasibility check: the handlers decide without any effect (no field, order, recorder line, message
  // or dialog) and leave 0 for feasible, 3 for "not decided, try the next group", anything else for not
  // feasible.
  bool Sprawdzanie = false;
  // A direction indication ("nwbl", "nzwbl", "dwbl", "dzwbl") resolved a line end: its index in BLinie,
  // -1 none. The object key then names the end's signal, the semi-automatic block group is skipped and
  // no "P" line follows for an automatic producer.
  int32_t LiniaKierunku = -1;
  bool WskazanieBezKontroli = false;  // the indication came as "dwbl"/"dzwbl" (no direction-change test)
  bool ZapisanoP = false;     // the "P" line of this command has been written
};

// Executes one command; true when it ended done (0) or with a refused confirmation (4), or when a
// line-block handler took it directly. zKolejki is true only for a route part the step took from
// PrzebiegiOczekujace. Records the "P" line and the result's message as the language says. Any byte
// string is accepted. Exceptions of the handlers reach the caller.
bool WykonajPolecenie(Nastawnia& n, const std::string& tekst, bool zKolejki, TZrodloPolecenia zrodlo);

// Whether the command would be executed now, without any effect. False for every text while the link
// is not confirmed.
bool SprawdzPolecenie(Nastawnia& n, const std::string& tekst);

// The parse both use: one trailing "*" removed, T and L, the split at the last blank before the first
// ":", the object key, the keyword and its normalisation ("pociąg" -> "pociag"; a train route to a
// line-block end ends at that end's signal). Origin Operator, not from the queue, not a check.
TPolecenie RozbierzPolecenie(const Nastawnia& n, const std::string& tekst);

// The result step: records and shows the message of the code (none for 0, 4 and -1; none for 1 with an
// empty text, nor for 5 with "potwierdz"; the message line keeps an unacknowledged alarm), asks for a
// redraw on 0 and returns true exactly for 0 and 4.
bool ZakonczPolecenie(Nastawnia& n, const TPolecenie& p, int32_t kod);

// The "P" recorder line of a command, by the rule of the language: none for a route part from the queue
// or an empty text; none for the internal keywords ("awr", "oawr", a resolved direction indication) when
// an automatic producer sent them. Never in the feasibility check, and at most once per command.
void LogujPolecenie(Nastawnia& n, TPolecenie& p);
