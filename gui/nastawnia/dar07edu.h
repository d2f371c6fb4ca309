// The main window of nastawnia. It owns the core object, the 50 ms step timer and the widgets; its
// handlers forward to the core and mirror what the core holds (caption, recorder panes).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <string>
#include <vector>

#include "model/nastawnia.h"

class QTimer;
class TPolePulpitu;
class TRejestratorWidok;

class DAR07EDU : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the window and runs its creation handler with these platform services, the program's
  // folder and the command-line arguments (after the program name).
  DAR07EDU(const TUslugi& uslugi, std::string folderProgramu, std::vector<std::string> parametry,
           QWidget* rodzic = nullptr);
  ~DAR07EDU() override;

  Nastawnia& Rdzen() { return n_; }
  // The operator cancelled the choice of the layout: the program ends instead of running.
  bool ZakonczenieZadane() const { return zakonczenieZadane_; }

  TPolePulpitu* imgPulpit = nullptr;
  TRejestratorWidok* pnlRejestrator = nullptr;
  QTimer* Timer1 = nullptr;
  QImage BitmapaLT;

  void FormCreate();
  bool FormCloseQuery();
  void FormDestroy();
  void FormResize();
  void Timer1Timer();

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;

 private:
  void PokazBlad(const std::string& tekst);

  Nastawnia n_;
  bool zakonczenieZadane_ = false;
  bool bladKrokuZgloszony_ = false;
};
