// The step itself under a fake clock: elapsed time and the fixed 50 ms countdowns, the time factor, the
// clock hold, the blink phase and its repaints, the stagger counter, the link status lines, a fault
// inside the step, re-entry from a dialog inside it and the start-up of the first step.
#include "interlocking/krok.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "panel/okna_pulpitu.h"
#include "tests/interlocking/krok_pomoc.h"

using namespace krok;

namespace {

struct KrokSymulacji : ::testing::Test, ZKrokiem {};

// A jump of the real clock reaches every countdown of the step that uses the elapsed time at once,
// scaled by the time factor; the link's countdowns fall by a fixed 50 ms a step whatever happened.
TEST_F(KrokSymulacji, ElapsedTimeAgainstTheFixedCountdowns) {
  struct Przypadek {
    int32_t Mnoznik;
    uint32_t Uplyw;
    int32_t Status, Sekundy, Polaczenie;  // after the step
  };
  for (const Przypadek& p : {Przypadek{1, 50, 4950, 0, 4950}, Przypadek{1, 3000, 2000, 3, 4950},
                             Przypadek{0, 3000, 5000, 0, 4950}, Przypadek{2, 1000, 3000, 2, 4950}}) {
    SCOPED_TRACE(p.Uplyw);
    ZKrokiem k;
    k.n.MnoznikCzasu = p.Mnoznik;
    k.n.CzasStatusu = 5000;
    k.n.TekstStatusu = "x";
    k.n.CzasPonownegoPolaczenia = 5000;
    k.n.OpoznioneMeldunki.push_back({"", 5000});
    k.Krok(p.Uplyw);
    EXPECT_EQ(k.n.CzasStatusu, p.Status);
    EXPECT_EQ(TekstZegara(k.n.CzasSymulacji), "10:00:0" + std::to_string(p.Sekundy));
    EXPECT_EQ(k.n.CzasPonownegoPolaczenia, p.Polaczenie);
    ASSERT_EQ(k.n.OpoznioneMeldunki.size(), 1u);
    EXPECT_EQ(k.n.OpoznioneMeldunki[0].Opoznienie, 4950);
  }
}

TEST_F(KrokSymulacji, TheMessageLineGoesWhenItsTimeRunsOut) {
  n.TekstStatusu = "Komunikat";
  n.StatusPodpowiedz = 1;
  n.CzasStatusu = 120;
  Krok();
  Krok();
  EXPECT_EQ(n.TekstStatusu, "Komunikat");
  n.ZadanieRysowania = 0;
  n.OnUniewaznijPulpity = [this] { EXPECT_TRUE(n.TekstStatusu.empty()); };
  Krok();
  EXPECT_TRUE(n.TekstStatusu.empty());
  EXPECT_EQ(n.StatusPodpowiedz, 0);
}

// A clock that went back, or a jump beyond what 32 bits of milliseconds hold, leaves the countdowns.
TEST_F(KrokSymulacji, ATickCountGoingBackIsNoElapsedTime) {
  zegar.Takty = 100000;
  n.CzasStatusu = 5000;
  n.TekstStatusu = "x";
  n.OstatniTakt = 200000;
  Krok(0);
  EXPECT_EQ(n.CzasStatusu, 5000);
  Krok(50);
  EXPECT_EQ(n.CzasStatusu, 4950);
}

// A stopped clock, and the clock while the link is unconfirmed, never leave their second, but the
// blink phase keeps changing within it.
TEST_F(KrokSymulacji, TheHeldClockStandsInItsSecondWhileItBlinks) {
  struct Przypadek {
    uint8_t ZegarWlaczony, BrakTransmisji;
    bool Stoi;
  };
  for (const Przypadek& p : {Przypadek{0, 0, true}, Przypadek{1, 1, true}, Przypadek{1, 0, false}}) {
    ZKrokiem k;
    k.n.ZegarWlaczony = p.ZegarWlaczony;
    k.n.BrakTransmisji = p.BrakTransmisji;
    int zmianyFazy = 0;
    uint8_t faza = k.n.FazaMigania;
    for (int i = 0; i < 60; ++i) {
      k.Krok();
      if (k.n.FazaMigania != faza) ++zmianyFazy, faza = k.n.FazaMigania;
    }
    EXPECT_EQ(TekstZegara(k.n.CzasSymulacji), p.Stoi ? "10:00:00" : "10:00:03");
    EXPECT_GE(zmianyFazy, 4);
  }
}

TEST_F(KrokSymulacji, TheBlinkPhaseFollowsTheMillisecondsOfTheClock) {
  for (auto [ms, faza] : {std::pair{0, 0}, {499, 0}, {500, 1}, {999, 1}}) {
    ZKrokiem k;
    k.n.CzasSymulacji = (10.0 * 3600000 + ms - 50) / 86400000;
    k.n.FazaMigania = 1 - faza;
    k.Krok();
    EXPECT_EQ(MilisekundaZegara(k.n.CzasSymulacji), ms);
    EXPECT_EQ(k.n.FazaMigania, faza) << ms;
  }
}

// A phase change repaints only while something blinks; the alarm panel turns red and white in turn.
TEST_F(KrokSymulacji, ABlinkPhaseChangeRepaintsOnlyWhatBlinks) {
  const std::vector<std::pair<const char*, std::function<void(Nastawnia&)>>> wiersze = {
      {"nothing", [](Nastawnia&) {}},
      {"switch without control", [](Nastawnia& n) { n.ZwrotniceWk.emplace_back().CzasKontroli = 1; }},
      {"trailed switch", [](Nastawnia& n) { n.ZwrotniceWk.emplace_back().Rozpruta = 1; }},
      {"switch releasing", [](Nastawnia& n) { n.ZwrotniceWk.emplace_back().CzasZwolnienia = 5; }},
      {"substitution signal", [](Nastawnia& n) { n.Sygnaly.emplace_back().ZastepczyWlaczony = 1; }},
      {"route being set", [](Nastawnia& n) { n.Sygnaly.emplace_back().NastawianieKoniec = 1; }},
      {"signal without control", [](Nastawnia& n) { n.Sygnaly.emplace_back().CzasKontroli = 1; }},
      {"crossing closing", [](Nastawnia& n) {
         TPrzejazd& c = n.Przejazdy.emplace_back();
         c.Sterowany = 1, c.ZadanieZamkniecia = 1, c.Otwarty = 1, c.Zamkniety = 0;
       }},
      {"SSP closed too long", [](Nastawnia& n) { n.PrzejazdySz.emplace_back().CzasZamkniecia = 600000; }},
      {"block end showing", [](Nastawnia& n) { n.BLinie.emplace_back().CzasSygnalizacji = 1; }},
      {"PBL end in state 5", [](Nastawnia& n) { n.PBLe.emplace_back().StanPBL = 5; }},
      {"section releasing", [](Nastawnia& n) { n.Odcinki.emplace_back().CzasZwolnienia = 5; }},
      {"alarm waiting", [](Nastawnia& n) { n.AlarmyNiepotwierdzone = 1; }},
  };
  for (const auto& [nazwa, ustaw] : wiersze) {
    SCOPED_TRACE(nazwa);
    ZKrokiem k;
    // An open controlled crossing, a PBL end at rest and an open SSP do not blink by themselves.
    k.n.Przejazdy.emplace_back();
    k.n.PBLe.emplace_back();
    k.n.PrzejazdySz.emplace_back();
    ustaw(k.n);
    k.n.CzasSymulacji = (10.0 * 3600000 + 450) / 86400000;
    k.n.ZadanieRysowania = 0;
    bool odswiezone = false;
    k.n.OnUniewaznijPulpity = [&] { odswiezone = true; };
    k.Krok();
    EXPECT_EQ(k.n.FazaMigania, 1);
    EXPECT_EQ(odswiezone, std::string(nazwa) != "nothing");
    EXPECT_EQ(k.n.pnlLogAlarmy.Color, std::string(nazwa) == "alarm waiting" ? 0x0000FFu : 0xFFFFFFu);
  }
}

// The stagger counter runs 0 to 9; the switch queue is looked at only on the steps where it is 0.
TEST_F(KrokSymulacji, TheStaggerCounterAndTheSwitchQueuesTurn) {
  TZwWk z;
  z.Nazwa = "Z1";
  z.NazwaIT = "z1";
  z.LezyPlus = 1;
  n.ZwrotniceWk.push_back(z);
  std::vector<int32_t> liczniki;
  for (int i = 0; i < 12; ++i) {
    n.ZwrotniceDoPrzestawienia = {"Z1+"};
    Krok();
    liczniki.push_back(n.LicznikTaktow);
    EXPECT_EQ(n.ZwrotniceDoPrzestawienia.empty(), n.LicznikTaktow == 0) << i;
  }
  EXPECT_EQ(liczniki, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST_F(KrokSymulacji, LinkStatusLinesReachTheRecorderAndTheLinkState) {
  n.TrybLacza = TTrybLacza{};
  n.TrybLacza.MaszynaTCP = 1;
  n.LaczenieTCP = 1;
  for (const char* l : {"I/Połączony", "xy", "A/Rozłączony"}) n.KolejkaStatusu->Dodaj(l);
  Krok();
  EXPECT_EQ(Wpisy(" Połączony"), 1);
  EXPECT_EQ(Wpisy(" Rozłączony"), 1);
  ASSERT_EQ(n.memLogAlarmy.size(), 1u);
  EXPECT_EQ(n.LaczenieTCP, 1);
  EXPECT_EQ(n.BrakTransmisji, 1);
  EXPECT_EQ(n.CzasPonownegoPolaczenia, 10000 - 50);  // counted down on the same step
  ZKrokiem k;
  k.n.KolejkaStatusu->Dodaj("A/Brak transmisji - nie wysłano rozkazu!");
  k.Krok();
  EXPECT_EQ(k.n.BrakTransmisji, 1);
  EXPECT_EQ(k.n.CzasPonownegoPolaczenia, 0);
}

// The popup's selections go on the step after it closed, the route selection by clicks with them only
// when it was marked for that; a held Esc cancels the selection by clicks; a held F12 asks for the
// command line (a toggled key that is not held does neither).
class KlawiszeTestowe : public IKlawiatura {
 public:
  int16_t Esc = 0, F12 = 0;
  int16_t GetKeyState(int32_t vk) override { return vk == 0x1B ? Esc : vk == 0x7B ? F12 : 0; }
};

TEST_F(KrokSymulacji, ThePopupClosedAndTheHeldKeysClearTheSelections) {
  const auto wybierz = [](Nastawnia& m) {
    m.WybranySygnal = "A";
    m.WybranyPBL = "P1";
    m.WyborPrzebieguPoc = "A B";
    m.WybraneSygnaly = {"A", "B"};
    m.StartDwaRodzaje = 1;
  };
  for (const bool zWyborem : {false, true}) {
    ZKrokiem k;
    wybierz(k.n);
    k.n.MenuZamkniete = 1;
    k.n.CzyscWyborPrzebiegu = zWyborem;
    k.n.ZadanieRysowania = 0;
    bool odswiezone = false;
    k.n.OnUniewaznijPulpity = [&] { odswiezone = true; };
    k.Krok();
    EXPECT_TRUE(odswiezone);
    EXPECT_TRUE(k.n.WybranySygnal.empty() && k.n.WybranyPBL.empty());
    EXPECT_EQ(k.n.WyborPrzebieguPoc.empty(), zWyborem);
    EXPECT_EQ(k.n.WybraneSygnaly.empty(), zWyborem);
    EXPECT_EQ(k.n.StartDwaRodzaje, zWyborem ? 0 : 1);
    EXPECT_EQ(k.n.MenuZamkniete + k.n.CzyscWyborPrzebiegu, 0);
  }
  KlawiszeTestowe klawisze;
  n.Uslugi.Klawiatura = &klawisze;
  int f12 = 0;
  n.OnKlawiszF12 = [&] { ++f12; };
  wybierz(n);
  klawisze.Esc = klawisze.F12 = 1;  // toggled, not held
  Krok();
  EXPECT_EQ(n.WyborPrzebieguPoc, "A B");
  EXPECT_EQ(f12, 0);
  klawisze.Esc = klawisze.F12 = static_cast<int16_t>(0xFF80);
  Krok();
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty() && n.WybraneSygnaly.empty());
  EXPECT_EQ(n.StartDwaRodzaje, 0);
  EXPECT_EQ(n.WybranySygnal, "A");  // the popup's selection is not the keys' business
  EXPECT_EQ(f12, 1);
}

// A fault inside the step ends that step; it is recorded and shown once however often it recurs,
// and the steps after it run afresh.
TEST_F(KrokSymulacji, AFaultInsideTheStepIsShownOnce) {
  int uniewaznienia = 0;
  n.OnUniewaznijPulpity = [&] {
    ++uniewaznienia;
    throw std::runtime_error("zepsute");
  };
  for (int i = 0; i < 20; ++i) {
    n.ZadanieRysowania = 1;
    Krok();
  }
  EXPECT_EQ(uniewaznienia, 20);
  ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.Komunikaty[0].Tekst, "zepsute");
  EXPECT_EQ(Wpisy("Błąd programu: zepsute"), 1);
  EXPECT_EQ(n.KrokWToku, 0);
}

// The fault's box runs a nested event loop after its step ended: the steps go on under it (the stagger
// counter turns, the clock runs), the same fault is not boxed again, and another one is recorded
// without a second box over the first.
class DialogiZKrokami : public DialogiTestowe {
 public:
  std::function<void()> Wewnatrz;
  int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t flags) override {
    DialogiTestowe::MessageBox(caption, text, flags);
    if (Wewnatrz) Wewnatrz();
    return MB::IDOK;
  }
};

TEST_F(KrokSymulacji, StepsGoOnWhileTheFaultIsShown) {
  DialogiZKrokami okna;
  n.Uslugi.Dialogi = &okna;
  std::string blad = "zepsute";
  n.OnUniewaznijPulpity = [&] {
    if (!blad.empty()) throw std::runtime_error(blad);
  };
  int32_t licznikPrzed = -1, licznikPo = -1;
  std::string zegarPo;
  bool pierwszy = true;
  okna.Wewnatrz = [&] {
    if (!pierwszy) return;
    pierwszy = false;
    licznikPrzed = n.LicznikTaktow;
    for (int i = 0; i < 20; ++i) {
      n.ZadanieRysowania = 1;
      Krok();
    }
    blad = "inne";
    n.ZadanieRysowania = 1;
    Krok();
    licznikPo = n.LicznikTaktow;
    zegarPo = TekstZegara(n.CzasSymulacji);
  };
  n.ZadanieRysowania = 1;
  Krok();
  EXPECT_EQ(licznikPrzed, 1);
  EXPECT_EQ(licznikPo, 22 % 10);
  EXPECT_EQ(zegarPo, "10:00:01");
  ASSERT_EQ(okna.Komunikaty.size(), 1u);
  EXPECT_EQ(okna.Komunikaty[0].Tekst, "zepsute");
  EXPECT_EQ(Wpisy("Błąd programu: zepsute"), 1);
  EXPECT_EQ(Wpisy("Błąd programu: inne"), 1);
  // With the box closed, the next different fault is shown again.
  blad = "trzecie";
  n.ZadanieRysowania = 1;
  Krok();
  ASSERT_EQ(okna.Komunikaty.size(), 2u);
  EXPECT_EQ(okna.Komunikaty[1].Tekst, "trzecie");
}

// A dialog inside the step runs a nested event loop: a step asked for there does nothing, and the
// start-up work of the first step is done once.
class DialogStartuTestowy : public IDialogStartu {
 public:
  std::function<void()> Wewnatrz;
  int Pokazany = 0;
  bool Ok = true;
  void PokazModalnie(TStanStartu& stan, std::string&, std::string&) override {
    ++Pokazany;
    if (Wewnatrz) Wewnatrz();
    stan.OK = Ok;
  }
};

TEST_F(KrokSymulacji, AStepAskedForInsideTheStartDialogDoesNothing) {
  DialogStartuTestowy start;
  n.Uslugi.DialogStartu = &start;
  n.PierwszyTakt = 1;
  n.BrakTransmisji = 1;
  int32_t licznikWDialogu = -1;
  start.Wewnatrz = [&] {
    for (int i = 0; i < 5; ++i) Krok();
    licznikWDialogu = n.LicznikTaktow;
  };
  Krok();
  EXPECT_EQ(start.Pokazany, 1);
  EXPECT_EQ(licznikWDialogu, 0);  // no nested step advanced the counter
  EXPECT_EQ(n.LicznikTaktow, 1);
  Krok();
  EXPECT_EQ(start.Pokazany, 1);
}

TEST_F(KrokSymulacji, TheStartDialogClosedWithoutOkEndsTheProgram) {
  DialogStartuTestowy start;
  start.Ok = false;
  n.Uslugi.DialogStartu = &start;
  n.PierwszyTakt = 1;
  int zakonczenia = 0;
  n.OnZakonczProgram = [&] { ++zakonczenia; };
  Krok();
  Krok();
  EXPECT_EQ(zakonczenia, 1);
}

// The settings file gives the server address; one that cannot be read gives the default and the
// start-up goes on to the connection.
class UstawieniaTestowe : public IUstawienia {
 public:
  bool Blad = false;
  std::string Wartosc;
  std::string Plik;
  std::string CzytajTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                          const std::string& domyslny) override {
    Plik = plik;
    if (Blad) throw std::runtime_error("brak dostępu");
    return sekcja == "Ustawienia" && klucz == "IP" && !Wartosc.empty() ? Wartosc : domyslny;
  }
};

TEST_F(KrokSymulacji, TheServerAddressComesFromTheSettingsFileOrItsDefault) {
  struct Przypadek {
    bool Blad;
    std::string Wartosc, Adres;
  };
  for (const Przypadek& p : {Przypadek{false, "10.1.2.3", "10.1.2.3"}, Przypadek{false, "", "127.0.0.1"},
                             Przypadek{true, "10.1.2.3", "127.0.0.1"}}) {
    ZKrokiem k;
    UstawieniaTestowe ini;
    ini.Blad = p.Blad;
    ini.Wartosc = p.Wartosc;
    DialogStartuTestowy start;
    std::string adresWDialogu;
    start.Wewnatrz = [&] { adresWDialogu = k.n.edtIP; };
    k.n.Uslugi.Ustawienia = &ini;
    k.n.Uslugi.DialogStartu = &start;
    k.n.FolderProgramu = "/opt/kvx";
    k.n.PierwszyTakt = 1;
    k.n.TrybLacza = TTrybLacza{};
    k.Krok();
    EXPECT_EQ(ini.Plik, "/opt/kvx/kvx.ini");
    EXPECT_EQ(adresWDialogu, p.Adres);
    EXPECT_EQ(start.Pokazany, 1);
    EXPECT_EQ(k.n.PierwszyTakt, 0);
  }
}

// A fault while the window layout is applied is recorded, and the start-up goes on to the dialog.
TEST_F(KrokSymulacji, AFaultyWindowLayoutDoesNotStopTheStartUp) {
  const std::string folder = ::testing::TempDir() + "kvx_krok_uklad";
  std::filesystem::create_directories(folder);
  n.NazwaStacji = folder + "/Stacja";
  std::ofstream(n.NazwaStacji + ".mon") << "10 10 800 600 0 0 0 16 0\r\n";
  n.OnEkrany = []() -> std::vector<TProstokatEkranu> { throw std::runtime_error("brak ekranu"); };
  DialogStartuTestowy start;
  n.Uslugi.DialogStartu = &start;
  n.PierwszyTakt = 1;
  Krok();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(Wpisy("Błąd odczytu układu okien: brak ekranu"), 1);
  EXPECT_EQ(start.Pokazany, 1);
  EXPECT_TRUE(dialogi.Komunikaty.empty());
}

TEST_F(KrokSymulacji, OptionTChoosesTD2WithoutTheDialog) {
  DialogStartuTestowy start;
  n.Uslugi.DialogStartu = &start;
  n.ParametryWywolania = {"stacja.kvx", "-t"};
  n.PierwszyTakt = 1;
  n.TrybLacza = TTrybLacza{};
  Krok();
  EXPECT_EQ(start.Pokazany, 0);
  EXPECT_EQ(n.OczekiwanieNaTD2, 1);
  EXPECT_EQ(n.TrybLacza.TD2TCP, 1);
  EXPECT_EQ(n.TekstStatusu, "Czekaj na połączenie z TD2...");
}

}  // namespace
