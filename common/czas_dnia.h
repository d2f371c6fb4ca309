// The one fixed form of a time of day in texts the programs read: H:MM or HH:MM, optionally :SS.
#pragma once

#include <string_view>

// Reads a time of day as a fraction of a day; false (and ulamekDnia unchanged) when the text is not one.
bool CzytajCzasDnia(std::string_view tekst, double& ulamekDnia);
