/*
 * Translates the main window's menu items and command line into command texts run with the
 * operator as their source. Two paths bypass the command executor: the reconnect word, which calls
 * the TCP connect directly, and the state refresh, which sends its order straight to the link. The
 * reconnect path uses BladPolaczenia in Nastawnia to carry the failure text, clearing it before
 * the attempt and again once it is logged.
 */
#include "console/menu_glowne.h"

#include <exception>

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "link/polaczenie_start.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

void Wykonaj(Nastawnia& n, const std::string& tekst) {
  WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Operator);
}

bool JestReconnect(const std::string& tekst) {
  static constexpr std::string_view Slowo = "reconnect";
  // The whole line must match: "reconnect " with a trailing blank runs as an ordinary command.
  if (tekst.size() != Slowo.size()) return false;
  for (size_t i = 0; i < tekst.size(); ++i) {
    char c = tekst[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != Slowo[i]) return false;
  }
  return true;
}

}  // namespace

bool Button12Click(Nastawnia& n, const std::string& tekst) {
  if (JestReconnect(tekst)) {
    // A connect that fails is the operator's to read in the recorder, not a fault of the program.
    n.BladPolaczenia.clear();
    try {
      PolaczPonownieTCP(n);
    } catch (const std::exception& e) {
      n.BladPolaczenia = std::string("Nie można połączyć: ") + e.what();
    }
    // Tested after the try block, so a text left in the field during the call counts as a failure
    // just as an exception does.
    if (!n.BladPolaczenia.empty()) {
      Loguj(n, 'I', n.BladPolaczenia);
      n.BladPolaczenia.clear();
      return false;
    }
    Loguj(n, 'I', "Doraźne inicjowanie połączenia");
    if (n.TrybLacza.MaszynaTCP) n.LaczenieTCP = 1;
    return true;
  }
  // An empty line runs nothing but still returns true.
  if (!tekst.empty()) Wykonaj(n, tekst);
  return true;
}

void Button13Click(Nastawnia& n) { Wykonaj(n, "Potwierdz"); }

void USTAW1Click(Nastawnia& n, bool ok, const std::string& tekst) {
  if (ok) Wykonaj(n, "czas " + tekst);
}

void MenuItem4Click(Nastawnia& n) {
  if (n.GeneratorMeldunkow) return;
  // The order's wording depends on the link mode: "GetState" over TD2 TCP, "ODSWIT" otherwise.
  WyslijRozkaz(n, n.TrybLacza.TD2TCP ? "GetState" : "ODSWIT");
}

void WN1Click(Nastawnia& n) { Wykonaj(n, "NN"); }
void z1Click(Nastawnia& n) { Wykonaj(n, "oNN"); }
void mmiwANPClick(Nastawnia& n) { Wykonaj(n, "ANP"); }
void mmioANPClick(Nastawnia& n) { Wykonaj(n, "oANP"); }

void PrzelaczWidok(Nastawnia& n, bool zaznaczony, const char* wlacz, const char* wylacz) {
  Wykonaj(n, zaznaczony ? wlacz : wylacz);
}
