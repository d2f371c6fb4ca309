// Time-of-day texts. A time is a fraction of a day held in a double.
#pragma once

#include <string>

// "HH:MM:SS" of the time of day, rounded to the whole millisecond first, so that a value a rounding
// error below a second shows that second and a value just below the next day shows 00:00:00.
// A negative value counts back from midnight (-0.25 is 18:00:00); a value of a day or more gives its
// time of day; a value that is not a number gives 00:00:00.
std::string VUDayFractionToText(double ulamekDnia);

// Reads hours, minutes, seconds and milliseconds separated by "." or ":"; "/" ends the useful part.
// Returns -1 for the empty text.
double VUTextToDayFraction(const std::string& tekst);
