// The main window of nastawnia. It owns the core object, the 50 ms step timer and the widgets; its
// handlers forward to the core and mirror what the core holds (caption, recorder panes).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "model/nastawnia.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TPolePulpitu;
class TRejestratorWidok;
class TSterowanieWidoku;
class TfrmInput;
class TfrmPulpit;
class TKlientTCP;
class TOknoWM;
class TMyszPulpitu;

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

  // The bottom strip: the command line, the view controls, "Pulpit", "Rejestrator", "Potwierdź alarm".
  TSterowanieWidoku* Widok = nullptr;
  QFrame* Panel2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr;
  // Menu "Widok" and its window items.
  QMenu* mmiWidok = nullptr;
  QAction *Otwrznoweoknopulpitu1 = nullptr, *Zapiszukadekranw1 = nullptr;
  // The Qt windows of OknaPulpitu, by the same index.
  std::vector<TfrmPulpit*> OknaPulpitu;

  void Otwrznoweoknopulpitu1Click();
  void Zapiszukadekranw1Click();

  // The mouse of every panel window, with the popup menus and the train-number dialog.
  TMyszPulpitu* Mysz = nullptr;
  // The menu bar's other menus and the items the core reads back (the view toggles' check marks).
  QMenu *mmiCzas = nullptr, *mmiNN = nullptr, *mmiANP = nullptr, *mmiTabl = nullptr;
  QAction *USTAW1 = nullptr, *MenuItem4 = nullptr, *WN1 = nullptr, *z1 = nullptr;
  QAction *mmiwANP = nullptr, *mmioANP = nullptr, *mmiProgram = nullptr;
  QAction *numeryzwr1 = nullptr, *Numerytorw1 = nullptr, *NumeryTm1 = nullptr;
  QAction *mmiTablDodaj = nullptr, *mmiTablUsun = nullptr;
  TfrmInput* frmInput = nullptr;
  void Button12Click();
  void USTAW1Click();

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
  void UtworzPasekPolecen(QWidget* srodek);
  void PodlaczOkna();
  void UtworzMenuGlowne();
  void DokonczMenuGlowne();
  // The message line follows the item highlighted in menu m.
  void PodlaczPodpowiedzi(QMenu* m);
  // Runs a core action from a Qt slot: a fault is recorded and shown, never left to Qt.
  void Bezpiecznie(const std::function<void()>& akcja);
  QWidget* Okno(int32_t indeks);

  // The simulator link's connections; they outlive the core's receiver thread.
  std::unique_ptr<TKlientTCP> TCPClient;
  std::unique_ptr<TOknoWM> OknoWM;
  void PodlaczLacze();
  // The popup of remote TD2 lines that the line-block component opens at the mouse cursor.
  QMenu* MenuLiniiTD2 = nullptr;
  void PodlaczMenuLiniiTD2();
  void PokazBladPolaczenia();

  Nastawnia n_;
  bool zakonczenieZadane_ = false;
  bool bladKrokuZgloszony_ = false;
};
