// A session of the real core with its real TCP client and receiver thread against the scripted TD2
// server on loopback, under the step with a fake clock. The test puts its station into n, then calls
// PolaczZSerwerem.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "interlocking/krok.h"
#include "link/odbior_linii.h"
#include "link/polaczenie_start.h"
#include "model/nastawnia.h"
#include "platform/klient_tcp.h"
#include "tests/link/lacze_testowe.h"
#include "tests/peers/serwer_td2.h"

namespace sesja_td2 {

using Linie = std::vector<std::string>;
const std::string Koniec("\n\r\0", 3);

// Every setting at its default; the address written back is kept.
class UstawieniaTestowe : public IUstawienia {
 public:
  std::string CzytajTekst(const std::string&, const std::string&, const std::string&, const std::string& d) override {
    return d;
  }
  bool ZapiszTekst(const std::string&, const std::string&, const std::string&, const std::string& w) override {
    IP = w;
    return true;
  }
  std::string IP;
};

// Only the lines that begin with one of the given texts.
inline Linie Tylko(const Linie& linie, std::initializer_list<std::string_view> poczatki) {
  Linie w;
  for (const std::string& l : linie)
    for (std::string_view p : poczatki)
      if (l.starts_with(p)) w.push_back(l);
  return w;
}
inline Linie Tylko(const Linie& linie, std::string_view poczatek) { return Tylko(linie, {poczatek}); }

struct SesjaTD2Baza {
  UstawieniaTestowe ini;
  SerwerSkryptowy serwer;
  TKlientTCP klient;
  ZegarLacza zegar;
  Linie Wszystkie;  // every line the server received, in order
  Nastawnia n;  // last: its receiver thread stops before the client goes

  ~SesjaTD2Baza() { ZatrzymajWatekOdbioru(n); }

  // The start dialog's TD2 over TCP, to the server's port.
  void PolaczZSerwerem() {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Ustawienia = &ini;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.KlientTCP = &klient;
    PodlaczKlientowLacza(n);
    n.WatekOdbioru = std::make_unique<TRxStringThread>(&klient);
    n.frmStart = {};
    n.frmStart.rbBezPolaczenia = false;
    n.frmStart.rbTD2TCP = true;
    n.frmStart.cbTerminator = 0;
    n.edtPort = std::to_string(serwer.Port);
    Polacz(n);
  }
  // One step of 50 ms, then every line the receiver thread has handed over.
  void Krok() {
    zegar.Tick += 50;
    Timer1Timer(n);
    while (ObsluzOdebraneLinie(n)) {
    }
  }
  // The server sends lines; the receiver thread hands each to the core (waiting at most 3 s in all).
  void Wyslij(const Linie& linie) {
    std::string bajty;
    for (const std::string& l : linie) bajty += l + Koniec;
    serwer.Wyslij(bajty);
    size_t obsluzone = 0;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (obsluzone < linie.size() && std::chrono::steady_clock::now() < koniec) {
      if (ObsluzOdebraneLinie(n))
        ++obsluzone;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(obsluzone, linie.size());
  }
  // The lines the server has received since the last call (waiting ms for them).
  Linie Odebrane(int ms = 300) {
    serwer.Czytaj(ms);
    Linie w;
    w.swap(serwer.Odebrane);
    Wszystkie.insert(Wszystkie.end(), w.begin(), w.end());
    return w;
  }
};

}  // namespace sesja_td2
