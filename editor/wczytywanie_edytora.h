// Reading a layout file into the editor's model. Every element line nastawnia reads becomes a record;
// every other line of two or more tokens is kept as an extra entry, byte for byte.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "editor/model_edytora.h"

namespace edytor {

// A line the reader cannot take (a missing mandatory token, a malformed integer) or a file it cannot
// open. The lines before the faulty one stay in the model.
class EBladPulpitu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest file the editor reads, as nastawnia does.
inline constexpr size_t MaksymalnyRozmiarPliku = 64u << 20;

// Replaces the model by the layout in `tekst`: the arrays, the start time, the views and the settings
// the file carries. Throws EBladPulpitu at the first faulty line, keeping what was read before it.
void WczytajTekstPulpitu(TEdytor& e, std::string_view tekst);

// The same from a file. A file that cannot be read throws after the model has been emptied.
void WczytajPlikPulpitu(TEdytor& e, const std::string& nazwaPliku);

}  // namespace edytor
