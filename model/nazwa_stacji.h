// The station name taken from the layout file's path: it names the window-layout file and is sent
// to the simulators.
#pragma once

#include <string>
#include <string_view>

// The path with its ASCII letters lowered, cut after the last "/" or "\", then with the first ".stc"
// and the first ".kvx" removed: "C:\Stacje\Abc.kvx" gives "abc".
std::string NazwaStacjiZeSciezki(std::string_view sciezka);
