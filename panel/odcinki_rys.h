// Track sections on the panel: the axis in the colour of the section's state, the marks of a closed,
// reserved or two-level section, the track name and the train number; and once per section the label
// point by which the mouse finds tracks.
#pragma once

#include <cstdint>

struct Nastawnia;
struct TOdcinek;
class KontekstRysowania;

struct TPunktJ {  // a point in base units
  float X = 0, Y = 0;
  bool operator==(const TPunktJ&) const = default;
};

// The colour of a section's axis from the state of its state source k.
uint32_t KolorOdcinka(const TOdcinek& k, bool zajety);

// End points A (end 1) and B (end 2) of a section's drawn piece, before switch offsets and skew.
TPunktJ KoniecOdcinka1(const TOdcinek& o);
TPunktJ KoniecOdcinka2(const TOdcinek& o);

// The pieces a section is drawn in: its ends moved to the junction of a switch drawn with offsets,
// and a skewed section split at a bend into two straight pieces.
struct TKawalkiOdcinka {
  int32_t Liczba = 1;
  TPunktJ A1, B1, A2, B2;
};
TKawalkiOdcinka LiczKoniecOdcinka(const Nastawnia& n, int32_t indeks, TPunktJ A, TPunktJ B);
// The bend of a skewed section (1:2 or 1:3) between its ends A and B, which a switch may have moved
// (przesuniety1, przesuniety2); h1 and h2: its side points lie on the rows of p.1 and p.2. No station
// model: the layout editor splits its sections the same way.
TKawalkiOdcinka PodzielSkosem(TPunktJ A, TPunktJ B, bool skos12, bool skos13, bool h1, bool h2, bool przesuniety1,
                              bool przesuniety2);

// Two thin lines parallel to A-B, each end moved by +d and -d along its own axis (x when osX),
// arranged so that the two lines never cross. Pen as the caller set it.
void RysujPodwojnaLinie(KontekstRysowania& k, TPunktJ A, TPunktJ B, bool osAX, bool osBX, float d);

// The section pass of a paint (drawing order 4).
void RysujOdcinki(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
