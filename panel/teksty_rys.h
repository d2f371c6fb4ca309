// Texts of the panel: labels, status texts, the operator's warning plates and links to other
// screens. Drawn last in a paint, over everything; drawing a text also records its width in cells,
// by which the mouse finds plates and links.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;
struct TObiekt;
class KontekstRysowania;

// How a text object shows: the text after its prefix is read, and its colours.
struct TWygladTekstu {
  std::string Tekst;
  uint32_t Kolor = 0;  // the text's colour
  uint32_t Tlo = 0;    // the box behind it
};

// Plates first, then the prefixes, then a plain text in its tag colour (grey without one).
TWygladTekstu WygladTekstu(const TObiekt& o, uint32_t tloPanelu);

// Font size of a text with a size tag, in the platform's convention (negative: pixels). The tag's
// value is held to a readable range, so a wild tag cannot stall the painter.
int32_t RozmiarCzcionkiTekstu(int32_t rozmiarTagu);
constexpr int32_t NajmniejszyRozmiarTekstu = 1, NajwiekszyRozmiarTekstu = 96;  // points

void RysujTeksty(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
