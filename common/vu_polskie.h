// The 18 Polish letters in the three byte forms that reach the programs (UTF-8, code page 1250,
// ISO-8859-2): detection, code-page conversion, case folding and stripping to plain letters.
#pragma once

#include <string>

// True when the text holds the UTF-8 form of a Polish letter.
bool VUHasPolishUTF8(const std::string& tekst);
// True when the text holds a code page 1250 byte of a Polish letter. This can hold for UTF-8 text too
// (the second byte of UTF-8 "ó" is code page 1250 "ł"), so ask VUHasPolishUTF8 first.
bool VUHasPolishCP1250(const std::string& tekst);

// UTF-8 to code page 1250 for the Polish letters only; every other character keeps its bytes.
// Bytes that are not valid UTF-8 are copied unchanged, so text that already is code page 1250 survives.
std::string VUUTF8ToCP1250(const std::string& tekst);
// Code page 1250 to UTF-8, byte by byte. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) become U+FFFD, the replacement character.
std::string VUCP1250ToUTF8(const std::string& tekst);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool VUIsValidUTF8(const std::string& tekst);

// Case folding of ASCII and the Polish letters; the byte length never changes. Valid UTF-8 is folded as
// UTF-8 only; other text also has its code page 1250 and ISO-8859-2 Polish bytes folded.
std::string VUPolishLowerCase(const std::string& tekst);
std::string VUPolishUpperCase(const std::string& tekst);

// Each Polish letter becomes its plain letter (Ł to L, ź to z, ...). Valid UTF-8 has only its UTF-8
// letters replaced; other text also its code page 1250 and ISO-8859-2 letters.
std::string VUStripPolish(const std::string& tekst);
