// Text tags at the end of a panel text: "[c=y]", "[s=12]", "[a=l]", several in a row.
#pragma once

#include <cstdint>
#include <string>

// Reads the tags at the end of `tekst`, sets the colour (0x00BBGGRR), alignment (1 left, -1 right) and
// size it finds, leaving the others as they are, and cuts the text at its first "[": any "[" ends the
// shown text, tag or not. A size that is not an integer gives -1.
void UstawAtrybutyTekstu(std::string& tekst, int32_t& kolor, int32_t& wyrownanie, int32_t& rozmiar);
