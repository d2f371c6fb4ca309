// Texts written in the codes of the Windows "Symbol" font (a face with a code page of its own),
// shown through the installed face that stands in for it.
#pragma once

#include <QFont>
#include <QString>
#include <string>

// The Unicode character of a symbol code; 0 for a code the programs do not use.
char32_t ZnakUnicodeSymbolu(unsigned char kod);

// The text to draw in the given face for these symbol codes. A face with Unicode symbols gets the
// Unicode characters; a face that keeps the symbol code page itself (its glyphs at the Latin-1
// positions of their codes, as the installed stand-in does) gets the codes as they are.
QString TekstSymbolu(const std::string& kody, const QFont& kroj);

// The installed face standing in for "Symbol", at a height in pixels.
QFont CzcionkaSymbolu(int piksele);
