// The shapes of the signal heads and of the arrow head, in base units, drawn through the drawing
// context in the canvas's current pen and brush. Pure geometry: no station model, so that the panel
// and the layout editor draw the same symbols, each in its own colours.
#pragma once

#include <cstdint>
#include <functional>

class KontekstRysowania;

// The shape a signal's head takes, by the abilities of the signal (first that matches).
enum class TRodzajGlowicy : uint8_t {
  K1,   // train (or substitution) and shunting start: arrow head and wedge
  K2,   // train or substitution start: wedge
  K3,   // shunting start that ends train routes: bar and arrow head
  K4,   // shunting start: arrow head
  K5a,  // train route end drawn as the dotted Ie-104 end frame
  K5b,  // shunting route end drawn as the dotted Ie-104 shunting end mark
  K5c,  // any other route end: small wedge
  K6,   // none of the abilities: arrow head and a square dot
};

// The abilities of a signal that choose its head.
struct TCechyGlowicy {
  bool StartPoc = false, StartMan = false, Zastepczy = false, KoniecPoc = false, KoniecMan = false;
  bool NaprzeciwKonca = false;
};

// The head kind (first that matches); kpIe104 and kmIe104 are the layout's Ie-104 end options.
TRodzajGlowicy RodzajGlowicy(const TCechyGlowicy& c, bool kpIe104, bool kmIe104);

// A long-symbol choice: the stretch mode of the shape's x coordinates and the shift of its reference x.
struct TRozciagniecie {
  int32_t Tryb = 0;
  float Przesuniecie = 0.0f;
  bool operator==(const TRozciagniecie&) const = default;
};

// With long symbols on, przy0 for a direction within 0.1 rad of 0, przyPi within 0.1 of +-pi;
// nothing otherwise.
TRozciagniecie WybierzRozciagniecie(bool symbSygnX2, float kat, TRozciagniecie przy0, TRozciagniecie przyPi);

// The arrow head: its tip lies d units from Q along the direction (d + 0.5 at 16 px per cell).
// Correction indexes sign(b) x (b .. b+7); those that come out below 1 mean no correction. With
// zamknij a line in the strokes' width joins the two stroke ends.
void RysujZnacznik(KontekstRysowania& k, int32_t tryb, bool zamknij, int32_t b, float d, float kat, float qx,
                   float qy);

// The head of the given kind at reference point P (base units) in direction kat, in the canvas's
// current colour; symbSygnX2 is the long-symbol option. A K5b head calls torPodZnakiem after its mark,
// for the track through the cell to be drawn again in the caller's colour.
void RysujKsztaltGlowicy(KontekstRysowania& k, TRodzajGlowicy rodzaj, bool symbSygnX2, float px, float py, float kat,
                         const std::function<void()>& torPodZnakiem);

// The arrow beside a signal that can run in the automatic "Sm" mode, in the canvas's current colour.
void RysujKsztaltStrzalkiSamoczynnej(KontekstRysowania& k, float px, float py, float kat);
