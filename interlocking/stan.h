// The interlocking's own state: the step's start-up flag, clock memory and time factor, and what it
// derives from the station once after loading (the track index and the crossing geometry).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "interlocking/obwody_przebiegow.h"
#include "interlocking/skrzyzowania.h"
#include "interlocking/sledzenie_toru.h"

struct TStanZaleznosci {
  uint8_t PierwszyTakt = 0;        // set once creation completed; the first step runs the rest of start-up
  uint32_t OstatniTakt = 0;        // tick count of the previous step
  int32_t MnoznikCzasu = 1;        // time factor; 0 while the simulator reports a pause
  TIndeksToru IndeksToru;          // (cell, neighbour cell) -> elements, for every track walk
  TGeometriaSkrzyzowan Skrzyzowania;  // which section axes and crossing roads cross which

  // Route setting, locking and release.
  mutable TObwodyPrzebiegow ObwodyPrzebiegow;  // circuits and names numbered for the route walks (a cache)
  // The elements whose path marks the last route setting wrote: only the path finder writes them, so
  // the next setting clears these instead of every element of the station.
  std::vector<int32_t> OdcinkiZeZnacznikiem, ZwrotniceZeZnacznikiem;
  // By section / switch: the elements whose element pairs were pointed at it (a section i as i, a switch
  // j as -j - 1). Only the linking writes a reference, so this holds every element that may still
  // point at it (and some that no longer do), and the linking need not search the station.
  std::vector<std::vector<int32_t>> OdwolaniaDoOdcinka, OdwolaniaDoZwrotnicy;

  // The step: its re-entry guard (a dialog inside the step runs a nested event loop), the fault last
  // shown (a fault that recurs every 50 ms is shown once) and whether its box is open, and the windows'
  // hooks it calls.
  uint8_t KrokWToku = 0;
  std::string OstatniBladKroku;
  uint8_t BladKrokuNaEkranie = 0;           // the box of a step's fault is open
  std::function<void()> OnZakonczProgram;   // the start dialog was closed without "OK"
  std::function<void()> OnKlawiszF12;       // F12 held: the command line takes the focus if it may

  // The ANP cycle: the circuit and the age (ms) of the train number its lookup found last, and the
  // fault of the plan's last reading (told once, not every cycle).
  std::string DopasowanaNazwa;
  int32_t DopasowanyWiek = 0;
  std::string BladPlanuANP;
};
