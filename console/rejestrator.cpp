/*
 * Formats a line once with both times and its kind, then appends it to the pane its kind is routed
 * to. An alarm line goes to a second pane too, which doubles as the queue of alarms awaiting
 * acknowledgement. Storing and notifying happen together, so an observer is told of a line that is
 * already in its pane. Acknowledging logs itself by the same route and then takes lines off the
 * queue; once the queue is empty, the alarm flag that drives the panel's colour is cleared.
 */
#include "console/rejestrator.h"

#include <cstdio>

#include "common/vu_czas.h"
#include "model/nastawnia.h"

namespace {

// Which pane a kind of line goes to; an alarm also enters the unacknowledged list.
struct TTrasaWpisu {
  char Rodzaj;
  TPanelRejestratora Panel;
  bool Alarm;
};

constexpr TTrasaWpisu TrasyWpisow[] = {
    {'I', TPanelRejestratora::LogInfo, false},
    {'A', TPanelRejestratora::LogInfo, true},
    {'P', TPanelRejestratora::LogInfo, false},
    {'R', TPanelRejestratora::LogRoz, false},
    {'M', TPanelRejestratora::LogMeld, false},
};

constexpr int32_t VK_CONTROL = 0x11;
constexpr uint32_t KolorCzerwony = 0x0000FF;
constexpr uint32_t KolorBialy = 0xFFFFFF;

const TTrasaWpisu* TrasaWpisu(char rodzaj) {
  for (const TTrasaWpisu& t : TrasyWpisow)
    if (t.Rodzaj == rodzaj) return &t;
  return nullptr;
}

std::vector<std::string>& Panel(Nastawnia& n, TPanelRejestratora p) {
  switch (p) {
    case TPanelRejestratora::LogInfo: return n.memLogInfo;
    case TPanelRejestratora::LogRoz: return n.memLogRoz;
    case TPanelRejestratora::LogMeld: return n.memLogMeld;
    case TPanelRejestratora::LogAlarmy: break;
  }
  return n.memLogAlarmy;
}

// The observer may log in turn and so grow the panes, so linia must not refer to an element of
// one.
void Dopisz(Nastawnia& n, TPanelRejestratora p, const std::string& linia) {
  Panel(n, p).push_back(linia);
  if (n.OnWpis) n.OnWpis(p, linia);
}

std::string GodzinaMinutaSekunda(int32_t g, int32_t m, int32_t s) {
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d:%02d:%02d", static_cast<int>(g), static_cast<int>(m),
                static_cast<int>(s));
  return bufor;
}

std::string CzasZegaraTekst(Nastawnia& n) {
  if (!n.Uslugi.Zegar) return GodzinaMinutaSekunda(0, 0, 0);
  TCzasLokalny t = n.Uslugi.Zegar->Teraz();
  return GodzinaMinutaSekunda(t.Godzina, t.Minuta, t.Sekunda);
}

bool CtrlWcisniety(Nastawnia& n) {
  if (!n.Uslugi.Klawiatura) return false;
  int16_t stan = n.Uslugi.Klawiatura->GetKeyState(VK_CONTROL);
  // GetKeyState keeps "held down" in the high bit and the toggle in the low bit, so 0 and 1 both
  // mean released, while a held key gives a negative value such as -127.
  return stan != 0 && stan != 1;
}

// The recorder line: simulation time, the wall-clock time in parentheses, the kind, the text.
std::string LiniaRejestratora(Nastawnia& n, char rodzaj, const std::string& tekst) {
  std::string linia = VUDayFractionToText(n.CzasSymulacji);
  linia += " (";
  linia += CzasZegaraTekst(n);
  linia += ") ";
  linia += rodzaj;
  linia += ' ';
  linia += tekst;
  return linia;
}

}  // namespace

void Loguj(Nastawnia& n, char rodzaj, const std::string& tekst) {
  const TTrasaWpisu* trasa = TrasaWpisu(rodzaj);
  if (!trasa) return;
  const std::string linia = LiniaRejestratora(n, rodzaj, tekst);
  Dopisz(n, trasa->Panel, linia);
  if (!trasa->Alarm) return;
  Dopisz(n, TPanelRejestratora::LogAlarmy, linia);
  n.AlarmyNiepotwierdzone = 1;
  n.TekstStatusu = "ALARM: " + tekst;
  n.CzasStatusu = 0;  // a lasting message: it stays until something replaces it
  n.StatusPodpowiedz = 0;
  n.ZadanieRysowania = 1;
}

void PotwierdzAlarm(Nastawnia& n) {
  if (n.memLogAlarmy.empty()) return;
  int32_t usuniete;
  if (CtrlWcisniety(n)) {
    Loguj(n, 'I', "Potwierdzono wszystkie alarmy");
    // Counted after logging, so the number reported equals what is cleared even if the observer of
    // that line added an alarm.
    usuniete = static_cast<int32_t>(n.memLogAlarmy.size());
    n.memLogAlarmy.clear();
  } else {
    // Copied before logging: the observer may append to the panes.
    const std::string najstarszy = n.memLogAlarmy.front();
    Loguj(n, 'I', "Potwierdzono alarm \"" + najstarszy + "\"");
    n.memLogAlarmy.erase(n.memLogAlarmy.begin());
    usuniete = 1;
  }
  if (n.OnPotwierdzenie) n.OnPotwierdzenie(usuniete);
  // While alarms remain, the flag and the message line stay as they are.
  if (!n.memLogAlarmy.empty()) return;
  n.AlarmyNiepotwierdzone = 0;
  n.TekstStatusu.clear();
  n.ZadanieRysowania = 1;
  n.StatusPodpowiedz = 0;
}

void KolorujPanelAlarmow(Nastawnia& n) {
  const uint32_t kolor = n.AlarmyNiepotwierdzone && n.FazaMigania ? KolorCzerwony : KolorBialy;
  // Without alarms the colour is white in both blink phases, so the observer is not called on
  // every phase change.
  if (n.pnlLogAlarmy.Color == kolor) return;
  n.pnlLogAlarmy.Color = kolor;
  if (n.OnKolorAlarmow) n.OnKolorAlarmow(kolor);
}
