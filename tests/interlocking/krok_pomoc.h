// The step under a fake clock: a core object linked as MaSzyna over TCP with the link confirmed, a
// transport that records every order line, and steps of 50 ms (or any other length) on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interlocking/krok.h"
#include "link/transport.h"
#include "model/nastawnia.h"
#include "tests/model/uslugi_testowe.h"

namespace krok {

class TransportTestowy : public ITransportLacza {
 public:
  std::vector<std::string> Linie;  // the orders as sent, without MaSzyna's ";"
  bool WyslijLinie(const std::string& linia) override {
    Linie.push_back(!linia.empty() && linia.back() == ';' ? linia.substr(0, linia.size() - 1) : linia);
    return true;
  }
  bool WyslijRekord(uint32_t, const std::string&) override { return false; }
  void Rozlacz() override {}
};

struct ZKrokiem {
  Nastawnia n;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  TransportTestowy lacze;

  ZKrokiem() {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Dialogi = &dialogi;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.TrybLacza.MaszynaTCP = 1;
    n.Transport = &lacze;
    n.BrakTransmisji = 0;
    n.OpoznienieStartuTD2 = -1;
    n.RozrWielZn = 1;  // names keep their case in the orders
    n.CzasSymulacji = 10.0 / 24;  // 10:00:00.000
  }
  // One step after ms of real time.
  void Krok(uint32_t ms = 50) {
    zegar.Takty += ms;
    Timer1Timer(n);
  }
  void Kroki(int ile, uint32_t ms = 50) {
    for (int i = 0; i < ile; ++i) Krok(ms);
  }
  // The orders sent since the last call.
  std::vector<std::string> Rozkazy() {
    std::vector<std::string> r;
    r.swap(lacze.Linie);
    return r;
  }
  // How many recorder lines of the information pane end with the text.
  int Wpisy(const std::string& tekst) const {
    int k = 0;
    for (const std::string& l : n.memLogInfo)
      if (l.size() >= tekst.size() && l.compare(l.size() - tekst.size(), tekst.size(), tekst) == 0) ++k;
    return k;
  }
};

}  // namespace krok
