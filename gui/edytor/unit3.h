// The toolbox: one page per kind of object and the layout's settings page. Its controls stand for the
// values of the main window's TPrzybornik (and the settings of the model): "Dodaj" starts an add mode,
// "Zapisz" writes the page into the one selected object.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TForm1;
class TForm4;

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm3(TForm1& form1);
  ~TForm3() override;

  QTabWidget* PageControl1 = nullptr;
  QPlainTextEdit* memInneWpisy = nullptr;
  QListWidget* ListBox1 = nullptr;
  TForm4* Form4 = nullptr;

  // Every control shows its value again (after a fill from the selection or a preset).
  void Odswiez();
  // The settings page from the model (after reading a file or "Nowy").
  void OdswiezUstawienia();
  void PokazStrone(int32_t strona);

  // Finds a control by the name of its value (Edit27, chkKNS, ...), for tests.
  QWidget* Kontrolka(const std::string& nazwa) const;

 private:
  QWidget* Strona(const char* tytul, QFormLayout*& uklad);
  QLineEdit* NoweEdit(const char* nazwa, std::string& pole);
  QLineEdit* Edit(QFormLayout* u, const char* nazwa, const char* etykieta, std::string& pole);
  // The four tracks by the two directions of an SSP, edits 2k-1 and 2k in row k.
  QWidget* SiatkaTorow(const char* tytul, const char* nazwa, std::array<std::string, 8>& pola,
                       const QString& podpowiedz);
  QCheckBox* Check(QFormLayout* u, const char* nazwa, const char* etykieta, bool& pole);
  QComboBox* NoweCombo(const char* nazwa, const std::vector<const char*>& pozycje, int32_t& pole);
  QComboBox* Combo(QFormLayout* u, const char* nazwa, const char* etykieta, const std::vector<const char*>& pozycje,
                   int32_t& pole);
  void Przyciski(QFormLayout* u, int32_t strona, const std::function<std::string()>& zapisz);
  void Przycisk(QFormLayout* u, const char* tytul, const std::function<void()>& akcja);
  void UtworzUstawienia();

  TForm1& form1_;
  std::vector<std::function<void()>> odswiezanie_;
  std::vector<std::function<void()>> odswiezanieUstawien_;
  std::vector<std::pair<std::string, QWidget*>> kontrolki_;
  std::vector<std::string> wpisyWidoczne_;  // the extra entries as the memo was filled, for their bytes
  bool wypelnianie_ = false;
};

// The reference window of the extra entries, also a scratch pad.
class TForm4 : public QWidget {
  Q_OBJECT

 public:
  TForm4();
  QPlainTextEdit* Memo1 = nullptr;
  QString TekstPoczatkowy;  // the memo's text when the window was made
};
