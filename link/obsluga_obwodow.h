// The report handler's track-circuit branch: occupancy and release of one circuit, the passing of train
// numbers from the neighbouring circuits, route release behind the train and the line blocks'
// reactions. (Shared by the handler's files only.)
#pragma once

#include <string>

struct Nastawnia;

// The circuit `nazwa` is occupied (zajety) or free; `numer` is the train number the report carried,
// null when none.
void ObsluzMeldunekObwodu(Nastawnia& n, const std::string& nazwa, bool zajety, const std::string* numer);
