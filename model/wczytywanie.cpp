#include "model/wczytywanie.h"

#include "model/nastawnia.h"

// Until the reader is in place a layout loads as an empty station.
void WczytajPulpit(Nastawnia& n, const std::string& /*sciezka*/) {
  n.EtapWczytywania = "inicjalizacja po wczytaniu";
}
