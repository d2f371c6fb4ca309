// The layout loader: reads one layout file into the station model.
#pragma once

#include <string>

struct Nastawnia;

// Loads the layout file at the path into the model; throws the error of the first fatal line.
void WczytajPulpit(Nastawnia& n, const std::string& sciezka);
