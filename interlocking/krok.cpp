#include "interlocking/krok.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "common/vu_czas.h"
#include "common/vu_polskie.h"
#include "console/rejestrator.h"
#include "interlocking/anp.h"
#include "interlocking/blokada_pbl.h"
#include "interlocking/blokada_sbl.h"
#include "interlocking/nadzor.h"
#include "interlocking/nastawianie_sygnalow.h"
#include "interlocking/obj_przej.h"
#include "interlocking/przejazdy_krok.h"
#include "interlocking/zaleznosci.h"
#include "link/generator_meldunkow.h"
#include "link/meldunki.h"
#include "link/polaczenie.h"
#include "link/polaczenie_start.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"
#include "model/tworzenie.h"
#include "panel/odswiezanie.h"
#include "panel/uklad_okien.h"

namespace {

// The link's countdowns fall by this much every step, whatever the real time and the time factor.
constexpr int32_t KrokStaly = 50;
constexpr int32_t CzasPonownegoPolaczeniaStart = 10000;
constexpr int32_t OkresGotowosci = 10000;
constexpr int32_t VK_ESCAPE = 0x1B;
constexpr int32_t VK_F12 = 0x7B;
constexpr double MilisekundDoby = 86400000.0;

bool ParametrT(const Nastawnia& n) {
  for (const std::string& p : n.ParametryWywolania)
    if (p.size() == 2 && (p[0] == '-' || p[0] == '/') && (p[1] == 't' || p[1] == 'T')) return true;
  return false;
}

// The server address of kvx.ini in the program's folder; the default when the file is missing or cannot
// be read (start-up goes on either way).
std::string AdresSerwera(Nastawnia& n) {
  const std::string domyslny = "127.0.0.1";
  if (!n.Uslugi.Ustawienia) return domyslny;
  try {
    return n.Uslugi.Ustawienia->CzytajTekst(n.FolderProgramu + "/kvx.ini", "Ustawienia", "IP", domyslny);
  } catch (const std::exception& e) {
    Loguj(n, 'I', std::string("Nie można odczytać pliku kvx.ini: ") + e.what());
    return domyslny;
  }
}

// The rest of start-up, on the first step only. The flag goes first: the start dialog runs a nested
// event loop, and nothing may start the program twice.
void DokonczStart(Nastawnia& n) {
  n.PierwszyTakt = 0;
  // A window layout that cannot be applied costs the windows' places, never the connection.
  try {
    WczytajUkladOkien(n);
  } catch (const std::exception& e) {
    Loguj(n, 'A', std::string("Błąd odczytu układu okien: ") + e.what());
  }
  n.edtIP = AdresSerwera(n);
  n.frmStart.OK = false;
  if (ParametrT(n)) {
    n.OczekiwanieNaTD2 = 1;
    n.frmStart.rbBezPolaczenia = n.frmStart.rbMaszynaTCP = n.frmStart.rbMaszynaWM = false;
    n.frmStart.rbTD2TCP = true;
    n.frmStart.OK = true;
    n.TekstStatusu = "Czekaj na połączenie z TD2...";
    n.CzasStatusu = 0;
    n.StatusPodpowiedz = 0;
    n.ZadanieRysowania = 1;
  } else if (n.Uslugi.DialogStartu) {
    n.Uslugi.DialogStartu->PokazModalnie(n.frmStart, n.edtIP, n.edtPort);
  }
  if (n.frmStart.OK) {
    Polacz(n);
  } else {
    ZatrzymajWatekOdbioru(n);
    if (n.OnZakonczProgram) n.OnZakonczProgram();
  }
}

// 1. The link status lines queued by the link's events and writers.
void ObsluzKolejkeStatusu(Nastawnia& n) {
  if (!n.KolejkaStatusu) return;
  for (const std::string& linia : n.KolejkaStatusu->Pobierz()) {
    if (linia.size() <= 2) continue;
    const char rodzaj = linia[0];
    const std::string tekst = linia.substr(2);
    Loguj(n, rodzaj, tekst);
    if (tekst.starts_with("Brak transmisji")) n.BrakTransmisji = 1;
    if (rodzaj == 'I' && tekst == "Połączony") {
      n.LaczenieTCP = 0;
    } else if (rodzaj == 'A' && (tekst == "Rozłączony" || tekst == "Błąd połączenia")) {
      n.CzasPonownegoPolaczenia = CzasPonownegoPolaczeniaStart;
      if (n.TrybLacza.MaszynaTCP) n.LaczenieTCP = 1;
      n.BrakTransmisji = 1;
    } else if (rodzaj == 'I' && tekst == "Rozłączony" && n.OczekiwanieNaTD2 && n.CzasPonowieniaTD2 == 0) {
      // Dropped before TD2 greeted us, with no next try pending: the search goes on instead of waiting
      // for good.
      ZnajdzNastepnyPort(n, false);
    }
  }
}

// 2. The double-click memory of the panel.
void OdliczPamiecKlikniecia(Nastawnia& n) {
  if (Odlicz(n.CzasOstatniegoKliku, KrokStaly)) n.OstatniKlik = TPunkt{-1000, -1000};
}

// 3. The reconnect countdown.
void OdliczPonownePolaczenie(Nastawnia& n) {
  if (!Odlicz(n.CzasPonownegoPolaczenia, KrokStaly)) return;
  PolaczPonownieTCP(n);
  Loguj(n, 'I', "Inicjowanie połączenia");
}

// 4. The heartbeat towards the simulator outside the TD2 mode.
void ObsluzGotowosc(Nastawnia& n) {
  if (n.TrybLacza.TD2TCP || !n.GotowWlaczone) return;
  n.CzasGotow = std::max(0, n.CzasGotow - KrokStaly * n.MnoznikCzasu);
  if (n.CzasGotow != 0) return;
  if (!n.OdebranoGotow && !n.BrakTransmisji) {
    Loguj(n, 'A', "Zanik transmisji");
    n.BrakTransmisji = 1;
  }
  WyslijRozkaz(n, "gotow_" + VUPolishLowerCase(n.NazwaStacji));
  n.OdebranoGotow = 0;
  n.CzasGotow = OkresGotowosci;
}

// The route selection by clicks is cancelled.
void AnulujWyborKlikami(Nastawnia& n) {
  n.WyborPrzebieguPoc.clear();
  n.WyborPrzebieguMan.clear();
  n.WybraneSygnaly.clear();
  n.WybraneZwrotnice.clear();
  n.StartDwaRodzaje = 0;
  n.WymuszonyPociag = n.WymuszonyManewr = 0;
}

// 8. The popup's selections once it has closed.
void WyczyscWyborPoMenu(Nastawnia& n) {
  if (!n.MenuZamkniete) return;
  for (std::string* s : {&n.WybranyOdcinek, &n.WybranaZwrotnica, &n.WybranySygnal, &n.WybranyPrzejazd,
                         &n.WybranyPrzejazdSz, &n.WybranyBLin, &n.WybranyPBL})
    s->clear();
  n.ZadanieRysowania = 1;
  n.MenuZamkniete = 0;
  if (n.CzyscWyborPrzebiegu) {
    AnulujWyborKlikami(n);
    n.CzyscWyborPrzebiegu = 0;
  }
}

// 9. The step's elapsed time: real milliseconds times the time factor, taken once. A clock that went
// back, or a product beyond 32 bits, cannot make countdowns run backwards or wrap.
int32_t ZmierzCzasKroku(Nastawnia& n) {
  if (!n.Uslugi.Zegar) return 0;
  const uint32_t teraz = n.Uslugi.Zegar->GetTickCount();
  const int64_t uplyw = int32_t(teraz - n.OstatniTakt);
  n.OstatniTakt = teraz;
  const int64_t dt = uplyw * n.MnoznikCzasu;
  if (dt <= 0) return 0;
  return int32_t(std::min<int64_t>(dt, std::numeric_limits<int32_t>::max()));
}

// 10. The message line's time.
void OdliczKomunikat(Nastawnia& n, int32_t dt) {
  if (!Odlicz(n.CzasStatusu, dt)) return;
  n.TekstStatusu.clear();
  n.StatusPodpowiedz = 0;
  n.ZadanieRysowania = 1;
}

// 11. The clock; returns the text it showed before.
std::string PosunZegar(Nastawnia& n, int32_t dt) {
  std::string s1 = TekstZegara(n.CzasSymulacji);
  n.CzasSymulacji += dt / MilisekundDoby;
  if (TekstZegara(n.CzasSymulacji) != s1 && n.ZegarWlaczony && !n.BrakTransmisji) n.ZadanieRysowania = 1;
  return s1;
}

// 12. The blink phase and the alarm panel's colour.
void UstawFazeMigania(Nastawnia& n) {
  const uint8_t faza = MilisekundaZegara(n.CzasSymulacji) >= 500 ? 1 : 0;
  if (faza == n.FazaMigania) return;
  n.FazaMigania = faza;
  if (CosMiga(n)) n.ZadanieRysowania = 1;
  KolorujPanelAlarmow(n);
}

// 13. A stopped clock, and the clock while the link is not confirmed, never leave the second they show.
void ZatrzymajZegar(Nastawnia& n, const std::string& s1) {
  if (TekstZegara(n.CzasSymulacji) == s1 || (n.ZegarWlaczony && !n.BrakTransmisji)) return;
  n.CzasSymulacji = VUTextToDayFraction(s1);
}

bool Wcisniety(Nastawnia& n, int32_t vk) {
  if (!n.Uslugi.Klawiatura) return false;
  const int16_t s = n.Uslugi.Klawiatura->GetKeyState(vk);
  return s != 0 && s != 1;
}

// 14. F12 takes the command line; Esc cancels the route selection by clicks.
void ObsluzKlawisze(Nastawnia& n) {
  if (Wcisniety(n, VK_F12) && n.OnKlawiszF12) n.OnKlawiszF12();
  if (Wcisniety(n, VK_ESCAPE)) {
    AnulujWyborKlikami(n);
    n.ZadanieRysowania = 1;
  }
}

// 15. The interlocking supervision, only while the link is confirmed, in its fixed order.
void NadzorujZaleznosci(Nastawnia& n, int32_t dt) {
  ObsluzZmianySygnalowPBL(n);                           // 1 signals towards PBL, SSP by cleared signals
  OdliczPBL(n, dt);                                     // 2
  WlaczSSPPrzedSygnalami(n);                            // 3
  OdliczZwolnienia(n, dt);                              // 4
  KasujZadaniaW19W20(n);                                // 5
  ObsluzKrokANP(n, dt);                                 // 6
  ZadajNumerowTD2(n);                                   // 7
  OdliczKontrole(n, dt);                                // 8
  NadzorujZamkniecieSSP(n, dt);                         // 9
  OdliczNastawianie(n, dt);                             // 10
  OdliczZastepczy(n, dt);                               // 11
  OdliczSygnalizacjeSBL(n, dt);                         // 12
  if (n.LicznikTaktow == 0) ObsluzKolejkeZwrotnic(n);   // 13
  ObsluzKolejkePrzebiegow(n);                           // 14
  ObsluzSygnaly(n, dt);                                 // 15
  WyslijRozkazyStartowe(n, dt);                         // 16
  if (n.ZadanieRysowania) ZamknijPrzejazdyPrzebiegowe(n);  // 17
  ObsluzZamykanieSSP(n, dt);                            // 18
  PostarzNumery(n, dt);                                 // 19
  UstawKierunkiSBL(n);                                  // 20
}

// 21. The crossing devices in the TD2 mode.
void KrokUrzadzenPrzejazdow(Nastawnia& n, int32_t dt) {
  if (!n.TrybLacza.TD2TCP || n.BrakTransmisji) return;
  for (size_t i = 0; i < n.ObiektyPrzej.size(); ++i)
    if (n.ObiektyPrzej[i]) n.ObiektyPrzej[i]->Krok(n, dt);
}

// 22. The automatic TD2 mode's next connection attempt.
void OdliczProbeTD2(Nastawnia& n, int32_t dt) {
  if (!n.OczekiwanieNaTD2) return;
  if (Odlicz(n.CzasPonowieniaTD2, std::min(dt, 100))) Polacz(n);
}

void Krok(Nastawnia& n) {
  if (n.PierwszyTakt) DokonczStart(n);
  ObsluzKolejkeStatusu(n);                          // 1
  OdliczPamiecKlikniecia(n);                        // 2
  OdliczPonownePolaczenie(n);                       // 3
  ObsluzGotowosc(n);                                // 4
  OdliczOpoznioneMeldunki(n);                       // 5
  OdliczOpoznioneRozkazy(n);                        // 6
  n.LicznikTaktow = (n.LicznikTaktow + 1) % 10;     // 7
  WyczyscWyborPoMenu(n);                            // 8
  const int32_t dt = ZmierzCzasKroku(n);            // 9
  OdliczKomunikat(n, dt);                           // 10
  const std::string s1 = PosunZegar(n, dt);         // 11
  UstawFazeMigania(n);                              // 12
  ZatrzymajZegar(n, s1);                            // 13
  ObsluzKlawisze(n);                                // 14
  if (!n.BrakTransmisji) NadzorujZaleznosci(n, dt); // 15
  OdswiezPulpity(n);                                // 16
  OdliczMeldunkiGeneratora(n, dt);                  // 17
  if (n.TrybLacza.TD2TCP && n.pPBLTD2) n.pPBLTD2->ObsluzTimer(dt);  // 18
  if (n.ZmianaStanu) PrzeliczUtwierdzenia(n);       // 19
  n.ZmianaSSP = 0;                                  // 20
  KrokUrzadzenPrzejazdow(n, dt);                    // 21
  OdliczProbeTD2(n, dt);                            // 22
}

// A fault is shown when it differs from the one shown last: a fault of every step shows once. The
// steps go on under its box; a different fault meanwhile is recorded, not boxed over the open one.
void ZglosBladKroku(Nastawnia& n, const std::string& tekst) {
  if (tekst == n.OstatniBladKroku) return;
  n.OstatniBladKroku = tekst;
  Loguj(n, 'A', "Błąd programu: " + tekst);
  if (!n.Uslugi.Dialogi || n.BladKrokuNaEkranie) return;
  n.BladKrokuNaEkranie = 1;
  struct TStraz {
    Nastawnia& n;
    ~TStraz() { n.BladKrokuNaEkranie = 0; }
  } straz{n};
  n.Uslugi.Dialogi->MessageBox(TytulPulpitu, tekst, MB::OK | MB::ICONERROR);
}

}  // namespace

std::string TekstZegara(double czasSymulacji) { return VUDayFractionToText(czasSymulacji); }

int32_t MilisekundaZegara(double czasSymulacji) {
  if (!std::isfinite(czasSymulacji)) return 0;
  const double ulamek = czasSymulacji - std::floor(czasSymulacji);
  const int64_t ms = int64_t(std::nearbyint(ulamek * MilisekundDoby));
  return int32_t(ms % 1000);
}

bool CosMiga(const Nastawnia& n) {
  if (n.AlarmyNiepotwierdzone || n.BrakTransmisji || n.LaczenieTCP || n.MiganieANP > 0 || n.MiganieSBL) return true;
  for (const TZwWk& z : n.ZwrotniceWk)
    if (z.CzasKontroli == 1 || z.Rozpruta || z.CzasZwolnienia > 0) return true;
  for (const TSygn& s : n.Sygnaly)
    if (s.ZastepczyWlaczony || s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec || s.NastawianiePoc ||
        s.NastawianieMan || s.NastawianieKoniec || s.CzasKontroli == 1)
      return true;
  for (const TPrzejazd& c : n.Przejazdy)
    if (((!c.Zamkniety || (!c.ZadanieZamkniecia && c.Sterowany)) && (!c.Otwarty || (c.ZadanieZamkniecia && c.Sterowany))) ||
        c.CzasKontroli == 1)
      return true;
  for (const TPrzejazdSz& c : n.PrzejazdySz)
    if (!c.Otwarty || c.CzasKontroli == 1 || c.CzasZamkniecia == 600000 || c.Usterka) return true;
  for (const TBLin& b : n.BLinie)
    if (b.CzasSygnalizacji > 0) return true;
  for (const TPBL& p : n.PBLe)
    switch (p.StanPBL) {
      case 1: case 5: case 6: case 7: case 11: case 13: case 14: return true;
      default: break;
    }
  for (const TOdcinek& o : n.Odcinki)
    if (o.CzasZwolnienia > 0) return true;
  return false;
}

void Timer1Timer(Nastawnia& n) {
  if (n.KrokWToku) return;
  std::optional<std::string> blad;
  {
    n.KrokWToku = 1;
    struct TStraz {
      Nastawnia& n;
      ~TStraz() { n.KrokWToku = 0; }
    } straz{n};
    try {
      Krok(n);
    } catch (const std::exception& e) {
      blad = e.what();
    }
  }
  // The fault ended its step: the box that tells it is no longer inside one, so the clock, the
  // countdowns and the link keep running while the operator reads it.
  if (blad) ZglosBladKroku(n, *blad);
}
