// Any byte sequence as a layout file opened in the editor: it reads or gives the reader's error, and
// what the editor writes from the model reads back to a model that writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/wczytywanie_edytora.h"
#include "editor/zapis_edytora.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  edytor::TEdytor e;
  try {
    edytor::WczytajTekstPulpitu(e, std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  } catch (const edytor::EBladPulpitu&) {
    // The reader's own report of a faulty line; the lines before it stay and are written below.
  }
  const std::string raz = edytor::TekstPulpitu(e);
  edytor::TEdytor ponownie;
  // What the editor wrote must read without an error, and write the same bytes.
  edytor::WczytajTekstPulpitu(ponownie, raz);
  if (edytor::TekstPulpitu(ponownie) != raz) std::abort();
  return 0;
}
