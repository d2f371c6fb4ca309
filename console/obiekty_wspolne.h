// What the handler groups of the object commands share: how an element is found by the object key, and
// the Ctrl key. Element references are indexes: a group keeps an index across a nested command or a
// confirmation, never a reference, because the step runs inside the question.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/klucz.h"
#include "model/nastawnia.h"

namespace obiekty {

// Whether the element name has the object key, or two names the same key (the way names compare).
inline bool MaKlucz(const Nastawnia& n, std::string_view nazwa, std::string_view klucz) {
  return TenSamKlucz(nazwa, klucz, n.RozrWielZn != 0);
}

// Index of the first (or last) element of the array that passes the test, -1 when none does.
template <typename T, typename F>
int32_t Pierwszy(const std::vector<T>& tablica, F&& warunek) {
  for (size_t i = 0; i < tablica.size(); ++i)
    if (warunek(tablica[i])) return int32_t(i);
  return -1;
}
template <typename T, typename F>
int32_t Ostatni(const std::vector<T>& tablica, F&& warunek) {
  for (size_t i = tablica.size(); i-- > 0;)
    if (warunek(tablica[i])) return int32_t(i);
  return -1;
}

// Whether Ctrl is held now (commands on line ends worked together with TD2 need it).
inline bool CtrlWcisniety(const Nastawnia& n) {
  constexpr int32_t VK_CONTROL = 0x11;
  if (!n.Uslugi.Klawiatura) return false;
  const int16_t stan = n.Uslugi.Klawiatura->GetKeyState(VK_CONTROL);
  return stan != 0 && stan != 1;
}

// The value a countdown is armed with when it is idle.
inline void UzbrojGdyZero(int32_t& czas, int32_t wartosc) {
  if (czas == 0) czas = wartosc;
}

// Closing a track for traffic (zamkniety 1) or opening it (0): every section and every switch whose
// circuit name is exactly this one. The section and the switch commands close a circuit alike.
void ZamknijObwod(Nastawnia& n, const std::string& nazwaIT, uint8_t zamkniety);

// Turns the direction of the automatic block line end i: kierunek (0 none, 1 this end sends) on the end,
// the opposite on its partner, the display time czas (ms) on both, and both line-end objects told.
void UstawKierunekLinii(Nastawnia& n, int32_t i, int32_t kierunek, int32_t czas);
// The display time after the direction of line end i was released: longer for the relay kind of end.
int32_t CzasPoZwolnieniu(const Nastawnia& n, int32_t i);

}  // namespace obiekty
