// A recording transport, a seeded random source and the recorder's lines without their time stamps,
// for the tests of the order and report paths.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/uslugi.h"
#include "link/transport.h"
#include "model/kolejka_statusu.h"
#include "model/nastawnia.h"

class TransportTestowy : public ITransportLacza {
 public:
  struct Rekord {
    uint32_t dwData;
    std::string Dane;
  };
  std::vector<std::string> Linie;
  std::vector<Rekord> Rekordy;
  int32_t Rozlaczenia = 0;
  bool Przyjmuje = true;  // false: a lost connection, nothing is taken

  bool WyslijLinie(const std::string& linia) override {
    if (Przyjmuje) Linie.push_back(linia);
    return Przyjmuje;
  }
  bool WyslijRekord(uint32_t dwData, const std::string& dane) override {
    if (Przyjmuje) Rekordy.push_back({dwData, dane});
    return Przyjmuje;
  }
  void Rozlacz() override { ++Rozlaczenia; }
};

class LosoweTestowe : public ILosowe {
 public:
  explicit LosoweTestowe(uint32_t ziarno) : gen_(ziarno) {}
  int32_t Random(int32_t zakres) override { return std::uniform_int_distribution<int32_t>(0, zakres - 1)(gen_); }

 private:
  std::mt19937 gen_;
};

class ZegarLacza : public IZegar {
 public:
  uint32_t Tick = 0;
  uint32_t GetTickCount() override { return Tick; }
  TCzasLokalny Teraz() override { return {}; }
};

enum class Tryb { TD2, MaszynaWM, MaszynaTCP, Brak };

inline void UstawTryb(Nastawnia& n, Tryb t) {
  n.TrybLacza = {};
  if (t == Tryb::TD2) n.TrybLacza.TD2TCP = 1;
  if (t == Tryb::MaszynaWM) n.TrybLacza.MaszynaWM = 1;
  if (t == Tryb::MaszynaTCP) n.TrybLacza.MaszynaTCP = 1;
}

// The texts of a recorder pane's lines, without the simulation and wall-clock times: "R Zw4:+".
inline std::vector<std::string> Teksty(const std::vector<std::string>& pane) {
  std::vector<std::string> w;
  for (const std::string& l : pane) w.push_back(l.substr(l.find(") ") + 2));
  return w;
}

// A core object with a confirmed link to a recording transport.
struct RdzenLacza {
  Nastawnia n;
  TransportTestowy transport;
  ZegarLacza zegar;

  explicit RdzenLacza(Tryb t) {
    UstawTryb(n, t);
    n.Transport = &transport;
    n.Uslugi.Zegar = &zegar;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.BrakTransmisji = 0;
  }
};
