// The comparison key of an element name. Names match when their keys are equal byte for byte.
#pragma once

#include <string>
#include <string_view>

// With rozrWielZn (the layout's "rozróżniaj wielkość zn. obj." option) the key is the name itself;
// otherwise only the ASCII capitals A-Z are lowered, so Polish letters and every other UTF-8
// sequence keep their case.
std::string KluczNazwy(std::string_view nazwa, bool rozrWielZn);
