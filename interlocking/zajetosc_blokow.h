// The line blocks' reactions to track occupancy reported by the field.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// The occupancy of section `odcinek` changed: the automatic block line ends that watch it react.
void ObsluzZajetoscDlaSBL(Nastawnia& n, int32_t odcinek, bool zajety);
// The occupancy of the circuit named `nazwa` (its name key) changed: the semi-automatic block ends
// whose arrival or departure tracks it is react.
void ObsluzZajetoscDlaPBL(Nastawnia& n, const std::string& nazwa, bool zajety);
