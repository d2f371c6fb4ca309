#include "link/meldunki.h"

#include "model/nastawnia.h"

// The translation from the simulators' words comes next; until then reports are not acted on.
void OdbierzMeldunek(Nastawnia& /*n*/, int32_t /*kod*/, const std::string& /*tekst*/) {}

bool ObsluzWMCopyData(Nastawnia& n, uint32_t /*dwData*/, std::string_view /*dane*/) { return n.TrybLacza.MaszynaWM != 0; }


bool SprawdzKoncowke(std::string_view /*tekst*/, std::string_view /*koncowka*/) { return false; }
void ZamienKoncowke(std::string& /*tekst*/, size_t /*ile*/, std::string_view /*nowa*/) {}
