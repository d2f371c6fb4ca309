#include "link/polaczenie_start.h"

#include "console/polecenia.h"
#include "model/nastawnia.h"

// The link mode follows the dialog; a TCP connection is not made until the program has a TCP client.
void Polacz(Nastawnia& n) {
  const TStanStartu& s = n.frmStart;
  n.TrybLacza.MaszynaTCP = s.rbMaszynaTCP;
  n.TrybLacza.TD2TCP = s.rbTD2TCP;
  n.TrybLacza.MaszynaWM = s.rbMaszynaWM;
  if (s.cbTerminator == 0) n.TerminatorLinii = std::string("\x0A\x0D\x00", 3);
  if (s.cbTerminator == 1) n.TerminatorLinii = "\x0D\x0A";
  if (s.rbBezPolaczenia) WykonajPolecenie(n, "debug", false, TZrodloPolecenia::Polaczenie);
}

void PolaczPonownieTCP(Nastawnia& /*n*/) {}
