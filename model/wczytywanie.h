// The layout loader: reads one layout file into the station model, computes its digest, records what
// is wrong with it as alarms and then links the model.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct Nastawnia;

// A fatal fault of a layout file: a missing mandatory token, a strict integer that is not one, a file
// that cannot be read. The stage (n.EtapWczytywania) names the line; the caller adds it to the message.
class EBladWczytywania : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the layout file at the path: the lines into the model, SkrotPulpitu, the alarms, then the
// post-load linking. Throws EBladWczytywania at the first fatal line; the elements of the lines before
// it stay in the model, without linking.
void WczytajPulpit(Nastawnia& n, const std::string& sciezka);

// The same from the file's bytes already read.
void WczytajPulpitZTekstu(Nastawnia& n, std::string_view tekst);

// Only the reading of the lines and the digest (steps before the linking), for measurements.
void WczytajLiniePulpitu(Nastawnia& n, std::string_view tekst);

// An alarm of the load, ile times: recorded while the load has recorded fewer than a thousand, past
// that only counted (a few thousand same-named elements would otherwise raise millions, one per
// earlier namesake); the load ends its lines with one alarm giving the number left out. The readers
// of the dependency entries and the switch checks of the linking raise theirs through it too.
void AlarmWczytywania(Nastawnia& n, const std::string& tekst, size_t ile = 1);
// The alarms left out since the last summary, as one alarm with their number: after the lines, and
// again after the checks of the linking, whose alarms go under the same bound.
void PodsumujAlarmyWczytywania(Nastawnia& n);

// Largest layout file accepted; a real station is well under a megabyte.
constexpr size_t MaksymalnyRozmiarPulpitu = 64u << 20;
