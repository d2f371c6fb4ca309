// The recorder: every operator command, order, report, information line and alarm of the running
// interlocking, stamped with the simulation time and the wall-clock time, kept in four panes; the list of
// unacknowledged alarms with its effect on the message line; the export of the three main panes.
// The panes on screen only mirror what is kept here, through the two events below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Nastawnia;

// The recorder's panes, named after the memos that show them.
enum class TPanelRejestratora : int32_t {
  LogInfo,    // memLogInfo: commands, information lines and alarms (I, P, A)
  LogRoz,     // memLogRoz: orders sent to the field (R)
  LogMeld,    // memLogMeld: reports received from the field (M)
  LogAlarmy,  // memLogAlarmy: alarms not yet acknowledged (A)
};

struct TStanRejestratora {
  // Every line of every pane, oldest first. The panes are never trimmed: the export needs them all.
  std::vector<std::string> memLogInfo, memLogRoz, memLogMeld;
  // Unacknowledged alarm lines, oldest first; acknowledgement removes them from the front.
  std::vector<std::string> memLogAlarmy;

  // The message line under the panel (drawn red while CzasStatusu is 0, i.e. a lasting message).
  std::string TekstStatusu;

  // The panel around the alarm pane, whose colour (0x00BBGGRR) the step turns red and white in turn
  // while alarms wait for acknowledgement.
  struct TPanelLogAlarmy {
    uint32_t Color = 0xFFFFFF;
  } pnlLogAlarmy;

  // The message-line and alarm globals (CzasSymulacji, AlarmyNiepotwierdzone, CzasStatusu,
  // StatusPodpowiedz, ZadanieRysowania) are the model's (model/stan.h).

  // Called after each line appended to a pane (an A line calls it for LogInfo, then for LogAlarmy).
  std::function<void(TPanelRejestratora, const std::string&)> OnWpis;
  // Called after acknowledgement removed this many lines from the front of memLogAlarmy.
  std::function<void(int32_t)> OnPotwierdzenie;
  // Called when the alarm panel's colour changed.
  std::function<void(uint32_t)> OnKolorAlarmow;
};

// Appends one recorder line of the kind 'I', 'A', 'P', 'R' or 'M'; any other kind writes nothing.
// An alarm also enters the unacknowledged list and takes the message line.
void Loguj(Nastawnia& n, char rodzaj, const std::string& tekst);

// Acknowledges the oldest unacknowledged alarm, or all of them while Ctrl is held.
// Does nothing when there is none. The message line is cleared once no alarm is left.
void PotwierdzAlarm(Nastawnia& n);

// Colours the alarm panel for the blink phase FazaMigania has just taken: while alarms wait, red in
// phase 1 and white in phase 0; once none waits, white. The step calls it on every phase change.
void KolorujPanelAlarmow(Nastawnia& n);
