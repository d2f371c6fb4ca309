// The recorder's export: the three main panes written to a text file in the program's folder, and the
// default name of that file.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

enum class TKodZapisu : int32_t {
  Zapisano,       // the file was written
  PustaNazwa,     // the name field is empty: nothing is written
  ZlaNazwa,       // not a plain file name: refused, nothing is written
  BladZapisu,     // the file could not be written; an existing file of that name is left as it was
};

struct TWynikZapisu {
  TKodZapisu Kod = TKodZapisu::PustaNazwa;
  std::string Sciezka;    // the file written or attempted (empty when nothing was attempted)
  std::string Komunikat;  // what the operator is told (empty when all went well or nothing was asked)
};

// The export button: writes the three main panes to the file of that plain name in the program's folder
// (UTF-8, CR LF line ends), replacing a file of that name. A refused name or a failed write is shown in a
// message box (when the program has dialogs) and returned; nothing else is written or overwritten.
TWynikZapisu ZapiszArchiwum(Nastawnia& n, const std::string& nazwa);

// The default export name: "log_" + today's yyyymmdd + "_" + the first number from 1 (at least two
// digits) for which no file of that name exists in the program's folder, + ".txt".
std::string WybierzNazweEksportu(const Nastawnia& n);
