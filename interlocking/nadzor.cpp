/*
 * Supervises the interlocking in time: it counts down route releases, feedback waits, setting
 * times and the substitute signal, and works off the queues of switch positions and routes.
 * Expired countdowns release locks, send orders or raise alarms. Lock changes set ZmianaStanu, on
 * which the step recalculates the locks after the supervision, and ZadanieRysowania for the
 * repaint. Commands started from the queues may run nested steps, so the queues are read by copy.
 */
#include "interlocking/nadzor.h"

#include <algorithm>
#include <string>

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "interlocking/utwierdzenia.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

// True only in the step that reaches zero: 30 lowered by 50 gives 0 and true, and the next call
// gives false. Zero and negative values are idle.
bool Odlicz(int32_t& licznik, int32_t dt) {
  if (licznik <= 0) return false;
  licznik = dt >= licznik ? 0 : licznik - dt;
  return licznik == 0;
}

// Only an idle countdown is armed. A running one is not prolonged, and the value 1, left by a
// missing answer, stays.
void UzbrojKontrole(TSygn& s) {
  if (s.CzasKontroli == 0) s.CzasKontroli = CzasKontroliSygnalu;
}

namespace {

// Drops the train lock whatever signal holds the section, unlike ZwolnijObwod, which spares it
// while IndeksSygnalu names one.
void ZwolnijOdcinek(TOdcinek& o) {
  o.UtwierdzonyPoc = o.UtwierdzonyMan = 0;
  WyczyscPareElementow(o.PowiazaneElementy);
  o.Zarezerwowany = 0;
}

void ZwolnijZwrotnice(TZwWk& z) {
  z.UtwierdzonaPoc = z.UtwierdzonaMan = 0;
  WyczyscPareElementow(z.PowiazaneElementy);
  z.UlozonaDoPrzebiegu = 0;
}

bool ObwodZwrotnicy(const Nastawnia& n, const std::string& nazwaIT) {
  return std::any_of(n.ZwrotniceWk.begin(), n.ZwrotniceWk.end(),
                     [&](const TZwWk& z) { return z.NazwaIT == nazwaIT; });
}

// The end signal's countdown released the circuit of the route's last section. Elements still held
// by an automatic signal keep their train lock. The panel is asked to show it at once: nothing else
// repaints a released circuit while the clock stands and nothing blinks.
void ZwolnijObwod(Nastawnia& n, const std::string& nazwaIT) {
  n.ZadanieRysowania = 1;
  for (TOdcinek& o : n.Odcinki) {
    if (o.NazwaIT != nazwaIT) continue;
    if (o.IndeksSygnalu == -1) o.UtwierdzonyPoc = 0;
    o.UtwierdzonyMan = 0;
    WyczyscPareElementow(o.PowiazaneElementy);
    o.Zarezerwowany = 0;
    n.ZmianaStanu = 1;
  }
  for (TZwWk& z : n.ZwrotniceWk) {
    if (z.NazwaIT != nazwaIT) continue;
    if (z.IndeksSygnalu == -1) z.UtwierdzonaPoc = 0;
    z.UtwierdzonaMan = 0;
    WyczyscPareElementow(z.PowiazaneElementy);
    z.UlozonaDoPrzebiegu = 0;
    n.ZmianaStanu = 1;
  }
}

bool Zajety(const TOdcinek& o) { return !o.NumerPociagu.empty(); }
bool Utwierdzony(const TOdcinek& o) { return o.UtwierdzonyPoc || o.UtwierdzonyMan || o.Zarezerwowany; }

// The parts build on each other: a circuit released by the countdown is already unlocked for the
// checks below, so the end's dependencies can fall in the same step.
void ZwolnienieSygnalu(Nastawnia& n, int32_t i, int32_t dt) {
  TSygn& g = n.Sygnaly[size_t(i)];
  const int32_t S = g.OdcinekPrzedKoncem;
  const bool maOdcinek = S >= 0 && S < int32_t(n.Odcinki.size());
  // With a section before the end, the time runs only while that section is occupied and its
  // linked elements pass the check; otherwise it stands. Without a section there is nothing to
  // release and the time is dropped at once.
  if (g.CzasZwolnienia > 0 &&
      (!maOdcinek || (Zajety(n.Odcinki[size_t(S)]) && SprawdzPareElementow(n, n.Odcinki[size_t(S)].PowiazaneElementy)))) {
    // A section sharing its circuit with a switch is released here only for a signal that is a
    // train route's end.
    const bool moze = !maOdcinek || g.KoniecPoc || !ObwodZwrotnicy(n, n.Odcinki[size_t(S)].NazwaIT);
    if (moze) {
      if (!maOdcinek) {
        g.CzasZwolnienia = 0;
      } else if (Odlicz(g.CzasZwolnienia, dt)) {
        const std::string nazwaIT = n.Odcinki[size_t(S)].NazwaIT;
        ZwolnijObwod(n, nazwaIT);
      }
    }
  }
  TSygn& s = n.Sygnaly[size_t(i)];
  if (maOdcinek && !Utwierdzony(n.Odcinki[size_t(S)])) s.OdcinekPrzedKoncem = -1;
  // Both conditions are needed: an unlocked section alone does not lift the dependencies while the
  // release time still runs.
  if ((s.Zaleznosc50 || s.Zaleznosc100 || s.ZaleznoscDZ) && s.OdcinekPrzedKoncem == -1 && s.CzasZwolnienia == 0) {
    s.Zaleznosc50 = s.Zaleznosc100 = s.ZaleznoscDZ = 0;
    n.ZmianaStanu = 1;
    n.ZadanieRysowania = 1;  // the head is no longer red
  }
  const int32_t P = s.OdcinekZaStartem;
  // The start section must be both unlocked and empty; a train still standing on it keeps the
  // start's dependencies.
  if (P >= 0 && P < int32_t(n.Odcinki.size()) && !Utwierdzony(n.Odcinki[size_t(P)]) && !Zajety(n.Odcinki[size_t(P)])) {
    s.OdcinekZaStartem = -1;
    s.ZaleznoscZWTO = s.ZaleznoscZWTOm = 0;
    n.ZmianaStanu = 1;
    n.ZadanieRysowania = 1;
  }
  // The link to the next signal lasts as long as an aspect, a dependency or a setting needs it.
  // ObsluzZmianySygnalowPBL reads it when a proceed goes, and runs earlier in the step.
  if (s.NastepnySygnal >= 0 && !s.WolnaDrogaPoc && !s.WolnaDrogaMan && !s.Ostrzegawczy && !s.ZaleznoscZWTO &&
      !s.ZaleznoscZWTOm && !s.Zaleznosc50 && !s.Zaleznosc100 && !s.ZaleznoscDZ && !s.WybranyStartPoc &&
      !s.NastawianiePoc)
    s.NastepnySygnal = -1;
}

// One element's feedback countdown; true when it ran out on this step.
bool OdliczKontrole(int32_t& czas, int32_t dt) {
  // The countdown stops at 1, not 0, because 1 marks an element that did not answer: CosMiga
  // blinks it and WSpoczynku takes it as at rest. With dt 50, 120 goes to 70, 20 and 1; only the
  // last returns true, so the alarm comes once.
  if (czas <= 1) return false;
  czas = std::max(1, czas - dt);
  return czas == 1;
}

// The field did not answer: the alarm, the information line and, once, the last order again. An
// element that never had an order composed (an empty OstatniRozkaz) has nothing to resend.
void BrakOdpowiedzi(Nastawnia& n, const std::string& nazwa, const std::string& rozkaz) {
  Loguj(n, 'A', "Brak informacji zwrotnej o stanie " + nazwa);
  Loguj(n, 'I', "Próba ponownego wysterowania " + nazwa);
  if (!rozkaz.empty()) WyslijRozkaz(n, rozkaz);
}

// The coupled partner: the last switch whose name is the switch's Sprzezona.
int32_t Sprzezona(const Nastawnia& n, const TZwWk& z) {
  if (z.Sprzezona.empty()) return -1;
  int32_t k = -1;
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i)
    if (n.ZwrotniceWk[i].Nazwa == z.Sprzezona) k = int32_t(i);
  return k;
}

// A switch reporting neither position is moving until its feedback time runs out; after that it
// counts as at rest, so the queue may order it again.
bool WRuchu(const TZwWk& z) { return !z.LezyPlus && !z.LezyMinus && z.CzasKontroli != 1; }
bool WSpoczynku(const TZwWk& z) { return z.LezyPlus || z.LezyMinus || z.CzasKontroli == 1; }

// The prefix of a switch name up to and including its last "_"; '' when it has none.
std::string Przedrostek(const std::string& nazwa) {
  const size_t p = nazwa.rfind('_');
  return p == std::string::npos ? std::string() : nazwa.substr(0, p + 1);
}

// Other switches of the prefix in motion.
int32_t WRuchuZPrzedrostkiem(const Nastawnia& n, size_t j, const std::string& przedrostek) {
  // An empty prefix fits every name, so a switch without "_" is weighed against all moving
  // switches.
  int32_t m = 0;
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i)
    if (i != j && n.ZwrotniceWk[i].Nazwa.starts_with(przedrostek) && WRuchu(n.ZwrotniceWk[i])) ++m;
  return m;
}

// The queue entry at k becomes '' (done or dropped), if it is still the entry this pass took.
void Zakoncz(Nastawnia& n, size_t k, const std::string& wpis) {
  // Compared by content as well as by index, since a nested command may have put another entry in
  // this place.
  if (k < n.ZwrotniceDoPrzestawienia.size() && n.ZwrotniceDoPrzestawienia[k] == wpis)
    n.ZwrotniceDoPrzestawienia[k].clear();
}

// One queued position for switch j; false when the entry is finished and no other switch needs looking at.
bool PrzestawZwrotnice(Nastawnia& n, size_t k, const std::string& wpis, size_t j) {
  const bool plus = wpis.back() == '+';
  const TZwWk& z = n.ZwrotniceWk[j];
  const int32_t ks = Sprzezona(n, z);
  const TZwWk* para = ks >= 0 ? &n.ZwrotniceWk[size_t(ks)] : nullptr;
  bool wMiejscu = plus ? z.LezyPlus : z.LezyMinus;
  // A coupled pair is in place only when both switches lie in the wanted position.
  if (para && wMiejscu) wMiejscu = plus ? para->LezyPlus : para->LezyMinus;
  if (wMiejscu) {
    n.ZwrotniceWk[j].UlozonaDoPrzebiegu = 1;
    Zakoncz(n, k, wpis);
    return false;
  }
  // Without setting power, or with either switch of the pair moving, the entry stays queued for a
  // later pass.
  if (!n.NapiecieNastawcze || !WSpoczynku(z) || (para && !WSpoczynku(*para))) return true;
  // With four others of the prefix moving this switch may still start as the fifth; with five it
  // waits.
  if (WRuchuZPrzedrostkiem(n, j, Przedrostek(z.Nazwa)) > 4) return true;
  const std::string polecenie = z.Nazwa + (plus ? " Plus" : " Minus");
  // An accepted command leaves the entry queued. A later pass finds the switch in place, marks it
  // as set for the route and only then finishes the entry.
  if (SprawdzPolecenie(n, polecenie)) {
    WykonajPolecenie(n, polecenie, false, TZrodloPolecenia::Krok);
    return true;
  }
  // A refused command is not retried: the entry is dropped and logged. The message line shows it
  // for 8 seconds of step time, but never over unacknowledged alarms.
  Zakoncz(n, k, wpis);
  const std::string tekst = "Niemożliwe przebiegowe nastawienie " + polecenie;
  Loguj(n, 'I', tekst);
  if (!n.AlarmyNiepotwierdzone) {
    n.TekstStatusu = tekst;
    n.CzasStatusu = 8000;
    n.StatusPodpowiedz = 0;
    n.ZadanieRysowania = 1;
  }
  return false;
}

}  // namespace

void OdliczZwolnienia(Nastawnia& n, int32_t dt) {
  // Sections and switches come before the signals, whose checks then see the locks dropped in this
  // step.
  for (TOdcinek& o : n.Odcinki)
    if (!o.NazwaIT.empty() && Odlicz(o.CzasZwolnienia, dt)) {
      ZwolnijOdcinek(o);
      n.ZmianaStanu = 1;
      n.ZadanieRysowania = 1;
    }
  for (TZwWk& z : n.ZwrotniceWk)
    if (!z.NazwaIT.empty() && Odlicz(z.CzasZwolnienia, dt)) {
      ZwolnijZwrotnice(z);
      n.ZmianaStanu = 1;
      n.ZadanieRysowania = 1;
    }
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) ZwolnienieSygnalu(n, int32_t(i), dt);
}

void ZadajNumerowTD2(Nastawnia& n) {
  if (!n.TrybLacza.TD2TCP || n.OpoznienieStartuTD2 >= 1) return;
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    TOdcinek& o = n.Odcinki[i];
    if (!o.PokazNumerPociagu) continue;
    if (o.NumerPociagu == "????" && !o.ZadanieNumeru) {
      o.ZadanieNumeru = 1;
      WyslijRozkaz(n, o.NazwaIT + ":numer");
    } else if (o.NumerPociagu != "????" && o.ZadanieNumeru) {
      o.ZadanieNumeru = 0;
    }
  }
}

void OdliczKontrole(Nastawnia& n, int32_t dt) {
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i)
    if (OdliczKontrole(n.ZwrotniceWk[i].CzasKontroli, dt))
      BrakOdpowiedzi(n, n.ZwrotniceWk[i].Nazwa, n.ZwrotniceWk[i].OstatniRozkaz);
  // A signal's feedback time stands still while its CzasOczekiwaniaSSP is not 0.
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    if (n.Sygnaly[i].CzasOczekiwaniaSSP == 0 && OdliczKontrole(n.Sygnaly[i].CzasKontroli, dt))
      BrakOdpowiedzi(n, n.Sygnaly[i].Nazwa, n.Sygnaly[i].OstatniRozkaz);
  for (size_t i = 0; i < n.Przejazdy.size(); ++i)
    if (OdliczKontrole(n.Przejazdy[i].CzasKontroli, dt))
      BrakOdpowiedzi(n, n.Przejazdy[i].Opis, n.Przejazdy[i].OstatniRozkaz);
  for (size_t i = 0; i < n.PrzejazdySz.size(); ++i)
    if (OdliczKontrole(n.PrzejazdySz[i].CzasKontroli, dt))
      BrakOdpowiedzi(n, n.PrzejazdySz[i].Opis, n.PrzejazdySz[i].OstatniRozkaz);
}

void OdliczNastawianie(Nastawnia& n, int32_t dt) {
  for (TSygn& s : n.Sygnaly) {
    if (s.NastawianiePoc || s.NastawianieMan || s.NastawianieKoniec) {
      // Skipping at the ceiling keeps the alarm to one entry per setting. The sum below is made in
      // 64 bits, as dt may be close to the 32-bit limit.
      if (s.CzasNastawiania >= NajdluzszeNastawianie) continue;
      s.CzasNastawiania = int32_t(std::min<int64_t>(int64_t(s.CzasNastawiania) + dt, NajdluzszeNastawianie));
      if (s.CzasNastawiania == NajdluzszeNastawianie && (s.NastawianiePoc || s.NastawianieMan))
        Loguj(n, 'A', "Długi czas nastawiania przebiegu od sygnalizatora " + s.Nazwa);
    } else if (s.CzasNastawiania > 0) {
      s.CzasNastawiania = 0;
    }
  }
}

void OdliczZastepczy(Nastawnia& n, int32_t dt) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    TSygn& s = n.Sygnaly[i];
    if (!Odlicz(s.CzasZastepczego, dt)) continue;
    // Kept as the last order so that BrakOdpowiedzi can repeat it if the field stays silent.
    s.OstatniRozkaz = s.Nazwa + "_osz";
    s.W24ZZastepczym = 0;
    UzbrojKontrole(s);
    const std::string rozkaz = s.OstatniRozkaz;
    WyslijRozkaz(n, rozkaz);
  }
}

void ObsluzKolejkeZwrotnic(Nastawnia& n) {
  // By index and by copy: a switch command may run a nested question in which other commands change
  // the queue.
  for (size_t k = 0; k < n.ZwrotniceDoPrzestawienia.size(); ++k) {
    const std::string wpis = n.ZwrotniceDoPrzestawienia[k];
    if (wpis.size() < 2 || (wpis.back() != '+' && wpis.back() != '-')) continue;
    const std::string nazwa = wpis.substr(0, wpis.size() - 1);
    for (size_t j = 0; j < n.ZwrotniceWk.size(); ++j) {
      if (n.ZwrotniceWk[j].Nazwa != nazwa) continue;
      // False ends the search for this entry; true goes on to further switches of the same name.
      if (!PrzestawZwrotnice(n, k, wpis, j)) break;
    }
  }
  // Finished entries go; the others keep their order.
  std::erase_if(n.ZwrotniceDoPrzestawienia, [](const std::string& w) { return w.empty(); });
}

void ObsluzKolejkePrzebiegow(Nastawnia& n) {
  if (n.PrzebiegiOczekujace.empty()) return;
  // A route selection in progress holds the queue back; otherwise one entry is run per step.
  for (const TSygn& s : n.Sygnaly)
    if (s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec) return;
  std::string wpis = n.PrzebiegiOczekujace.front();
  // Taken off the queue before it runs: the command may ask a question in which steps run again.
  n.PrzebiegiOczekujace.erase(n.PrzebiegiOczekujace.begin());
  // Restores the spelling of the command words: "A pociag" becomes "A Pociąg". The search resumes
  // behind the inserted text, whose byte length differs from the replaced one.
  for (auto [z, na] : {std::pair<const char*, const char*>{" pociag", " Pociąg"}, {" manewr", " Manewr"}}) {
    const std::string zc(z), nac(na);
    for (size_t p = wpis.find(zc); p != std::string::npos; p = wpis.find(zc, p + nac.size())) wpis.replace(p, zc.size(), nac);
  }
  WykonajPolecenie(n, wpis, true, TZrodloPolecenia::KolejkaPrzebiegow);
}

void WyslijRozkazyStartowe(Nastawnia& n, int32_t dt) {
  const bool td2 = n.TrybLacza.TD2TCP;
  if (!td2 && !n.TrybLacza.MaszynaTCP && !n.TrybLacza.MaszynaWM) return;
  if (!Odlicz(n.OpoznienieStartuTD2, dt)) return;
  if (td2) {
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      TSygn& s = n.Sygnaly[i];
      // The flag is cleared as the order goes out, so each marked signal gets it once.
      if (!s.WjazdSBL || s.SygnalAPO) continue;
      s.OstatniRozkaz = s.Nazwa + "_wyg";
      s.WjazdSBL = 0;
      const std::string rozkaz = s.OstatniRozkaz;
      WyslijRozkaz(n, rozkaz);
    }
  }
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    if (!n.ZwrotniceWk[i].Wykolejnica) continue;
    n.ZwrotniceWk[i].Wykolejnica = 0;
    const std::string rozkaz = n.ZwrotniceWk[i].Nazwa + (td2 ? ":Otw" : "o");
    WyslijRozkaz(n, rozkaz);
  }
  // Odlicz ignores negative values, so the start orders are not sent again unless the delay is set
  // anew.
  n.OpoznienieStartuTD2 = -1;
}

void PostarzNumery(Nastawnia& n, int32_t dt) {
  for (TOdcinek& o : n.Odcinki) {
    // A changed number starts again at age 0 and gains this step's dt just below; the age then
    // stops at INT32_MAX instead of wrapping.
    if (o.NumerPociagu != o.NumerZapamietany) {
      o.NumerZapamietany = o.NumerPociagu;
      o.WiekNumeru = 0;
    }
    if (!o.NumerPociagu.empty()) o.WiekNumeru = int32_t(std::min<int64_t>(int64_t(o.WiekNumeru) + dt, INT32_MAX));
  }
}
