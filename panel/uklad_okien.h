// The window-layout file: where the main window and every extra panel window stood, what screen each
// showed and at what zoom. It is written on the operator's request into the working folder, named
// after the station with ".mon", and read back by the first step, which re-creates the windows.
// The file comes from outside: every field is checked, a bad one takes its default, a window always
// lands on a monitor, and a file cannot open more than NajwiecejOkienPulpitu windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/punkt.h"
#include "panel/okna_pulpitu.h"

struct Nastawnia;

// Extra windows a window-layout file may open.
constexpr int32_t NajwiecejOkienPulpitu = 32;
// Zooms the file may set; anything else takes the default of 16 px per cell.
constexpr int32_t NajmniejszaKratkaUkladu = 9, NajwiekszaKratkaUkladu = 33;

// One line of the file: a window's place, its screen and zoom.
struct TWpisUkladu {
  TGeometriaOkna Geometria;
  TPunkt Obraz{0, 0};            // BiezacyObraz
  int32_t RozmiarKratki = 16;
  int8_t Rejestrator = -1;       // main window only: 1 show the recorder, 0 the panel, -1 leave it
};

// What a file holds: the main window's line when it was complete enough, then the extra windows' lines
// that were, at most NajwiecejOkienPulpitu of them, and what was wrong in it (a line too short, a
// field that is no number or out of its range, lines beyond the window limit), one text each.
struct TUkladOkien {
  std::optional<TWpisUkladu> Glowne;
  std::vector<TWpisUkladu> Dodatkowe;
  std::vector<std::string> Bledy;
};

// Parses the text of a window-layout file (lines ended by CR LF or LF, fields by blanks).
TUkladOkien CzytajUkladOkien(std::string_view tekst);

// The file's text for the windows as they stand now (the main window and every extra window,
// hidden ones too), lines ended by CR LF.
std::string TekstUkladuOkien(Nastawnia& n);

// The file's name in the working folder; empty while no station is loaded.
std::string PlikUkladuOkien(const Nastawnia& n);

// The first step's part: reads the station's window-layout file when there is one and applies it to
// the main window and to new extra windows, then re-lays the main window's scroll bars. What was wrong
// in the file, or why it could not be read, is recorded as alarms naming the file; the file itself is
// left as it was.
void WczytajUkladOkien(Nastawnia& n);

// Menu "Zapisz układ okien": writes the file, replacing an older one. A failure is told in a message
// box; without a station nothing is written. Returns whether the file was written.
bool ZapiszUkladOkien(Nastawnia& n);
