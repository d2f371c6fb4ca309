// The station model's state: element arrays, tables, owning lists and the global values, each with
// the value the main window's creation gives it (so a fresh core object already holds them).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

#include "interlocking/anp_plan.h"
#include "model/blok_liniowy.h"
#include "model/kolejka_statusu.h"
#include "model/obiekt.h"
#include "model/odcinek.h"
#include "model/powtarzacz.h"
#include "model/przejazd.h"
#include "model/punkt.h"
#include "model/sygnal.h"
#include "model/tabele.h"
#include "model/widok.h"
#include "model/zwrotnica.h"

class TObjSBL;
class TObjPrzej;
class TDefSDH;
class TDefZWOB;
class TDefSygnDZ;

// The caption of the main window before a layout names the station.
inline constexpr const char* TytulPulpitu = "Pulpit nastawczy";

// The per-zoom pixel corrections of the drawing primitives: rows for cell sizes 10..33, 101 columns.
constexpr int32_t PoprawkiPikseliPierwszyWiersz = 10;
constexpr int32_t PoprawkiPikseliOstatniWiersz = 33;
using TPoprawkiPikseli = std::array<std::array<int32_t, 101>, 24>;

// The three exclusive link modes; none set is the test mode without a simulator.
struct TTrybLacza {
  uint8_t MaszynaTCP = 0;
  uint8_t TD2TCP = 0;
  uint8_t MaszynaWM = 0;
};

struct TStanModelu {
  TStanModelu();
  ~TStanModelu();
  TStanModelu(const TStanModelu&) = delete;
  TStanModelu& operator=(const TStanModelu&) = delete;

  // Element arrays, one element per accepted layout line in file order; an index is an element's
  // identity for the whole run.
  std::vector<TOdcinek> Odcinki;
  std::vector<TZwWk> ZwrotniceWk;
  std::vector<TSygn> Sygnaly;
  std::vector<TPowt> Powtarzacze;
  std::vector<TPrzejazd> Przejazdy;
  std::vector<TPrzejazdSz> PrzejazdySz;
  std::vector<TBLin> BLinie;
  std::vector<TPBL> PBLe;
  std::vector<TObiekt> Obiekty;

  // Tables from the extra entries and derived tables.
  std::vector<TPrzebieg> WariantyPrzebiegow;
  std::vector<TPrzebieg> ZakazyPrzebiegow;
  std::vector<TPrzebiegBZ> PrzebiegiBZ;
  std::vector<TZamienRozkaz> ZamianyRozkazow;
  std::vector<TObraz> Obrazy;
  std::vector<TPowiekszenieObrazu> PowiekszeniaObrazow;
  std::vector<TRkpdOdg> RozjazdyRkpd;
  std::vector<TOdcIT> OdcinkiIT;

  // Owning object lists.
  std::vector<std::unique_ptr<TObjSBL>> ObiektySBL;
  std::vector<std::unique_ptr<TObjPrzej>> ObiektyPrzej;
  std::vector<std::unique_ptr<TDefSDH>> DefinicjeSDH;
  std::vector<std::unique_ptr<TDefZWOB>> DefinicjeZWOB;
  std::vector<std::unique_ptr<TDefSygnDZ>> DefinicjeSygnDZ;

  // Global values of the model.
  std::string EtapWczytywania = "inicjalizacja";  // the stage named in a start-up error
  // The alarms of the load in progress: those recorded, and those past the bound only counted
  // (AlarmWczytywania, model/wczytywanie.h).
  size_t AlarmyWczytywania = 0, PominieteAlarmyWczytywania = 0;
  std::string SkrotPulpitu;        // SHA-256 of the layout text, lower-case hex
  std::string NazwaStacji;         // from the layout file's name
  std::string Caption = TytulPulpitu;  // the main window's caption; the window mirrors it
  uint8_t SymbSygnX2 = 0;
  uint8_t SymbSygnKPIe104 = 0;
  uint8_t SymbSygnKMIe104 = 0;
  uint8_t RozrWielZn = 0;          // names compare with their letter case
  TPunkt RozmiarBazowy{64, 37};    // size of every screen in cells
  double CzasSymulacji = 0.0;      // simulation clock, days
  TPoprawkiPikseli PoprawkiPikseli{};
  uint8_t PierwszeRysowanie = 1;
  uint8_t ZadanieRysowania = 1;
  uint8_t PokazNumeryZw = 1, PokazNumeryTorow = 1, PokazNumeryTm = 1;
  uint8_t PokazSiatke = 0;
  uint8_t FazaMigania = 0, MiganieSBL = 0;
  uint8_t ZmianaStanu = 0, ZmianaSSP = 0;
  uint8_t ZnacznikSSP = 0;
  uint8_t NapiecieNastawcze = 1;
  uint8_t BrakTransmisji = 1;      // link not confirmed
  uint8_t ZegarWlaczony = 1;
  uint8_t AlarmyNiepotwierdzone = 0;
  uint8_t WlaczanieNN = 0, PotwierdzanieSpecjalne = 0;
  int32_t LicznikTaktow = 0;
  int32_t WstrzymanieANP = 0;
  int32_t OdliczanieANP = 0;       // 0: ANP off
  int32_t MiganieANP = 0;
  TVUArrayOfString ZwrotniceDoPrzestawienia;
  TVUArrayOfString PrzebiegiOczekujace;
  int32_t WybranyObraz = -1;       // window of the screens popup: -1 main window, else index in OknaPulpitu
  uint8_t GeneratorMeldunkow = 0;
  std::vector<TKomunikatOp> MeldunkiGeneratora;
  std::vector<TKomunikatOp> OpoznioneMeldunki;
  std::vector<TKomunikatOp> OpoznioneRozkazy;
  std::unique_ptr<TKolejkaStatusu> KolejkaStatusu;  // created with the main window, freed with it
  int32_t CzasGotow = 10000;
  uint8_t OdebranoGotow = 1;
  uint8_t GotowWlaczone = 0, LaczenieTCP = 0, NadawcaUTF8 = 0, OczekiwanieNaTD2 = 0;
  TTrybLacza TrybLacza;
  std::string TerminatorLinii{"\x0A\x0D", 2};
  TVUArrayOfInteger OdrzuconePorty;
  int32_t CzasPonowieniaTD2 = 0;
  int32_t OpoznienieStartuTD2 = 5000;
  int32_t CzasStatusu = 0;
  uint8_t StatusPodpowiedz = 0;
  uint8_t DodawanieTabliczki = 0, UsuwanieTabliczki = 0, PrzesuwanieTabliczki = 0;
  std::vector<TANPStart> ANPStarty;
  std::vector<TANPPrzebieg> ANPPrzebiegi;
  std::vector<TANPZmiana> ANPZmiany;
  std::string ANPPlan;
  std::vector<std::unique_ptr<TOknoPulpitu>> OknaPulpitu;  // extra panel windows
  int32_t WysokoscPaskaStanu = 64; // status-bar height of the main window, used by every window
};
