#include "link/polaczenie_start.h"

#include <charconv>

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "link/polaczenie.h"
#include "link/transport_lacza.h"
#include "model/nastawnia.h"

namespace {

// The port as typed in the start dialog: a plain decimal number from 1 to 65535, else 0.
int32_t NumerPortu(const std::string& tekst) {
  int32_t port = 0;
  const char* p = tekst.data();
  const auto w = std::from_chars(p, p + tekst.size(), port);
  if (w.ec != std::errc{} || w.ptr != p + tekst.size() || port < 1 || port > 65535) return 0;
  return port;
}

void ZapamietajAdres(Nastawnia& n) {
  const bool zapisany = n.Uslugi.Ustawienia &&
                        n.Uslugi.Ustawienia->ZapiszTekst(n.FolderProgramu + "/kvx.ini", "Ustawienia", "IP", n.edtIP);
  if (!zapisany) Loguj(n, 'I', "Nie można zapisać adresu serwera w pliku kvx.ini");
}

// Connects the TCP client to the dialog's address and port; false with the operator's message set when
// it could not.
bool PolaczTCP(Nastawnia& n, int32_t port) {
  std::string blad = "brak klienta TCP";
  if (n.KlientTCP && n.KlientTCP->Polacz(n.edtIP, port, blad)) {
    if (n.WatekOdbioru) n.WatekOdbioru->Obudz();
    return true;
  }
  n.BladPolaczenia = "Nie można połączyć z serwerem " + n.edtIP + ", port " + std::to_string(port) + ": " + blad;
  return false;
}

}  // namespace

void Polacz(Nastawnia& n) {
  const TStanStartu& s = n.frmStart;
  n.TrybLacza.MaszynaTCP = s.rbMaszynaTCP;
  n.TrybLacza.TD2TCP = s.rbTD2TCP;
  n.TrybLacza.MaszynaWM = s.rbMaszynaWM;
  if (s.cbTerminator == 0) n.TerminatorLinii = std::string("\x0A\x0D\x00", 3);
  if (s.cbTerminator == 1) n.TerminatorLinii = "\x0D\x0A";
  const bool tcp = n.TrybLacza.MaszynaTCP || n.TrybLacza.TD2TCP;
  if (tcp || n.TrybLacza.MaszynaWM) n.Transport = &n.TransportLacza;
  if (n.WatekOdbioru) n.WatekOdbioru->UstawTerminator(n.TrybLacza.TD2TCP ? n.TerminatorLinii : "\n");

  if (tcp) {
    const int32_t port = NumerPortu(n.edtPort);
    if (port == 0) {
      // A mistyped port must not become some other port: nothing is connected.
      if (n.OczekiwanieNaTD2)
        ZnajdzNastepnyPort(n, false);
      else
        n.BladPolaczenia = "Nieprawidłowy numer portu: \"" + n.edtPort + "\" (dozwolone 1-65535)";
      return;
    }
    Loguj(n, 'I', "Próba połączenia, port " + std::to_string(port) + "...");
    if (!PolaczTCP(n, port)) {
      if (n.OczekiwanieNaTD2) {
        n.BladPolaczenia.clear();  // the automatic mode goes on searching instead
        ZnajdzNastepnyPort(n, false);
      }
      return;
    }
    if (n.TrybLacza.MaszynaTCP) n.LaczenieTCP = 1;
    ZapamietajAdres(n);
  }

  if (n.TrybLacza.MaszynaWM) {
    // MaSzyna finds the panel by this title.
    n.Caption = OknoPulpitu;
    std::string blad = "brak okna komunikatów";
    if (!n.KlientWM || !n.KlientWM->Nasluchuj(OknoPulpitu, blad))
      n.BladPolaczenia = std::string("Nie można odbierać komunikatów okna ") + OknoPulpitu + ": " + blad;
  }

  if (s.rbBezPolaczenia) WykonajPolecenie(n, "debug", false, TZrodloPolecenia::Polaczenie);
}

void PolaczPonownieTCP(Nastawnia& n) {
  const int32_t port = NumerPortu(n.edtPort);
  if (port == 0) {
    n.BladPolaczenia = "Nieprawidłowy numer portu: \"" + n.edtPort + "\" (dozwolone 1-65535)";
    return;
  }
  PolaczTCP(n, port);
}
