// The recorder panel pnlRejestrator: the four panes mirroring the core's recorder, and the export field.
// The panes take the lines the core appends in batches, one block per pane each time the event loop
// comes round (once a step, or the whole load at once): one widget update per line would take seconds
// for a load that records a hundred thousand alarms.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

#include "console/rejestrator.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Nastawnia;

class TRejestratorWidok : public QWidget {
  Q_OBJECT

 public:
  // Shows what the core holds already and follows it from then on, until destroyed.
  explicit TRejestratorWidok(Nastawnia& n, QWidget* rodzic = nullptr);
  ~TRejestratorWidok() override;

  // Shows the colour of the frame around the alarm pane (0x00BBGGRR); it follows the core's
  // pnlLogAlarmy, which the step makes blink.
  void UstawKolorAlarmow(uint32_t kolor);
  // Shows the core's export name in the edit (the name chosen at start-up, for one).
  void PokazNazweEksportu();

  QLabel *lblLogInfo, *lblLogRoz, *lblLogMeld, *lblLogAlarmy, *lblLogZapis;
  QFrame *pnlLogInfo, *pnlLogRoz, *pnlLogMeld, *pnlLogAlarmy, *pnlLogZapis;
  QPlainTextEdit *memLogInfo, *memLogRoz, *memLogMeld, *memLogAlarmy;
  QLineEdit* edtLogZapis;
  QPushButton* btnLogZapis;

  void btnLogZapisClick();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPlainTextEdit* Memo(TPanelRejestratora p) const;
  void Dopisz(TPanelRejestratora p, const std::string& linia);
  // Appends the lines waiting for each pane, one block per pane.
  void WypiszOczekujace();
  // Takes the lines acknowledged off the front of the alarm pane.
  void UsunPotwierdzone(int32_t ile);
  void OdswiezAlarmy();

  Nastawnia& n_;
  std::array<QStringList, 4> oczekujace_;  // by TPanelRejestratora: lines not yet shown
  bool wypisanieZaplanowane_ = false;
};
