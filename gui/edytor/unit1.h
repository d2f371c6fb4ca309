// The editor's main window: the drawing surface, the arrow buttons, the status bar, the main menu.
// It holds the whole editing model; its handlers forward to editor/ and redraw.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogi_edytora.h"
#include "editor/model_edytora.h"
#include "editor/przybornik.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TForm1;
class TForm3;

// Image1, the drawing surface: every paint draws the whole visible part of the layout.
class TObrazEdytora : public QWidget {
  Q_OBJECT

 public:
  explicit TObrazEdytora(TForm1& okno);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

 private:
  TForm1& okno_;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // dialogi: the dialogs the handlers use (tests give a fake); none given, the window's own on Qt.
  // parametry: the command line after the program's name.
  explicit TForm1(const std::vector<std::string>& parametry = {}, edytor::IDialogiEdytora* dialogi = nullptr);
  ~TForm1() override;

  edytor::TEdytor Model;
  // The toolbox's controls as values; the toolbox window shows and edits them.
  edytor::TPrzybornik Przybornik;
  TForm3* Form3 = nullptr;

  TObrazEdytora* Image1 = nullptr;
  QPushButton *Button1 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr;
  QLabel* PanelStatusu[3] = {};  // StatusBar1's panels: the prompt, the grid point, the selection

  QAction *Nowy1 = nullptr, *Wczytaj1 = nullptr, *Zapisz1 = nullptr, *Zapiszjako1 = nullptr;
  QAction *mmiSHA256 = nullptr, *Zakocz1 = nullptr;
  QAction *Numeryzwwk1 = nullptr, *Numerytorw1 = nullptr, *NumeryTm1 = nullptr, *Numeryczujnikw1 = nullptr;
  QAction *Siatka1 = nullptr, *mmiWylSkosy = nullptr, *Pokanumerypocigw1 = nullptr;
  QAction *Przybornik1 = nullptr, *Usu1 = nullptr, *Przesu1 = nullptr, *Przesubezs1 = nullptr;
  QAction *Przesuwszystkie1 = nullptr, *Przesuekranwlewo1 = nullptr, *Przesuekranwlewo2 = nullptr;
  QAction *Przesuekranwgr1 = nullptr, *Przesuekranwd1 = nullptr;
  QMenu* pmEdycja = nullptr;

  // The mouse on Image1, in its pixels.
  void Image1MouseDown(Qt::MouseButton przycisk, int x, int y, QPoint ekran);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(Qt::KeyboardModifiers klawisze, int x, int y);

  void FormCreate(const std::vector<std::string>& parametry);
  void FormResize();
  void Przerysuj();
  void WczytajPlikStartowy();

  void Nowy1Click();
  void Wczytaj1Click();
  void Zapisz1Click();
  void Zapiszjako1Click();
  void mmiSHA256Click();
  void Zakocz1Click();
  void Przybornik1Click();
  void Usu1Click();
  void Przesu1Click();
  void Przesubezs1Click();
  void Przesuwszystkie1Click();
  void Przesuekranwlewo1Click();
  void Przesuekranwlewo2Click();
  void Przesuekranwgr1Click();
  void Przesuekranwd1Click();
  void Button1Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void PrzesunObraz(bool poziomo, int32_t o);
  // A toolbox "Dodaj" (page index, or edytor::DodajTekst) and "Zapisz" (its message, if any, shown).
  void Dodaj(int32_t strona);
  void PokazWynik(const std::string& komunikat);
  // The seven view toggles: the item's check mark into its flag, then a redraw.
  void PrzelaczWidok(QAction* pozycja, bool& flaga, bool odwrotnie = false);

  edytor::IDialogiEdytora& Dialogi() { return *dialogi_; }

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void changeEvent(QEvent* zdarzenie) override;

 private:
  void UtworzMenu();
  // Runs a handler with every exception caught and shown: none may leave a Qt slot.
  template <typename F>
  void Bezpiecznie(F&& f);

  std::unique_ptr<edytor::IDialogiEdytora> wlasneDialogi_;
  edytor::IDialogiEdytora* dialogi_ = nullptr;
};
