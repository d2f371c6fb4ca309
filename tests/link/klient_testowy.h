// A TCP client that connects only to the ports it is told to and records what is written to it, for
// the connection set-up tests without a socket.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/klienci_lacza.h"

class KlientTestowy : public IKlientTCP {
 public:
  std::set<int32_t> Otwarte;                       // ports that accept
  std::vector<std::pair<std::string, int32_t>> Proby;  // every connect, in order
  std::vector<std::string> Wyslane;
  bool Jest = false;

  bool Polacz(const std::string& host, int32_t port, std::string& blad) override {
    Proby.emplace_back(host, port);
    if (Jest) {  // as the real client: a live connection stays
      blad = "połączenie jest już nawiązane";
      return false;
    }
    if (!Otwarte.count(port)) {
      blad = "Connection refused";
      return false;
    }
    Jest = true;
    if (OnConnected) OnConnected();
    return true;
  }
  void Rozlacz() override {
    if (!Jest) return;
    Jest = false;
    if (OnDisconnected) OnDisconnected();
  }
  bool Polaczony() const override { return Jest; }
  bool WyslijLinie(const std::string& linia) override {
    if (!Jest) return false;
    Wyslane.push_back(linia);
    return true;
  }
  TWynikOdczytu CzytajLinie(std::string_view, int32_t, std::string&) override { return TWynikOdczytu::Zerwane; }
};
