/*
 * Builds and runs modal dialogs from plain descriptions and turns the way each one ended into a
 * number for the caller. The input form and the message box share one mechanism: each button
 * carries its answer as a dynamic property, read back once the button has been clicked. The form
 * keeps its result in Tag, set before done() ends exec(), and its texts are copied back only
 * afterwards. A message box must outlive its exec(), because the answer is read from the clicked
 * button it owns.
 */
#include "platform/dialogi_qt.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <vector>

namespace {

// The edit's height, which the form's geometry leaves to the platform's single-line edit.
constexpr int kWysokoscEdit = 23;
const char* const kWlasnoscTag = "Tag";

// The size is passed explicitly, so a zero byte inside the text does not cut it short.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// Label2, Edit2 and Cancel stay null unless the description asks for them, so code using them must
// check first. Creation order is also the Tab order: edits first, then buttons.
TVUInputForm::TVUInputForm(const TVUInputFormOpis& opis)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(Q(opis.Caption));
  setFixedSize(opis.Width, opis.Height);
  setSizeGripEnabled(false);

  Label1 = ZbudujEtykiete(opis.Label1);
  Edit1 = ZbudujEdit(opis.Edit1);
  if (opis.DrugaPara) {
    Label2 = ZbudujEtykiete(opis.Label2);
    Edit2 = ZbudujEdit(opis.Edit2);
  }
  OK = ZbudujPrzycisk(opis.OK);
  if (opis.ZCancel) Cancel = ZbudujPrzycisk(opis.Cancel);

  // Centred on the screen, as the form is created without an owner.
  if (QScreen* ekran = QGuiApplication::primaryScreen()) {
    const QRect obszar = ekran->availableGeometry();
    // The area's own origin is added because a taskbar or panel can shift it: with an area 1920 x
    // 1040 at (0, 40), a 300 x 120 form lands at (810, 500).
    move(obszar.x() + (obszar.width() - opis.Width) / 2, obszar.y() + (obszar.height() - opis.Height) / 2);
  }
  Edit1->setFocus();
}

QLabel* TVUInputForm::ZbudujEtykiete(const TVUInputFormOpis::Etykieta& etykieta) {
  auto* l = new QLabel(Q(etykieta.Caption), this);
  l->setTextFormat(Qt::PlainText);  // a prompt holding "<" or "&" shows as written, never as markup
  l->move(etykieta.Left, etykieta.Top);
  l->adjustSize();
  return l;
}

QLineEdit* TVUInputForm::ZbudujEdit(const TVUInputFormOpis::Pole& pole) {
  auto* e = new QLineEdit(Q(pole.Text), this);
  e->setGeometry(pole.Left, pole.Top, pole.Width, kWysokoscEdit);
  if (pole.Password) {
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*" for each character
  }
  // ZapiszTeksty relies on this flag: from here on only the user's editing sets it.
  e->setModified(false);
  // The filter sees Enter before the edit does, which lets the form close from either edit.
  e->installEventFilter(this);
  return e;
}

QPushButton* TVUInputForm::ZbudujPrzycisk(const TVUInputFormOpis::Przycisk& p) {
  auto* b = new QPushButton(Q(p.Caption), this);
  b->setGeometry(p.Left, p.Top, p.Width, p.Height);
  b->setProperty(kWlasnoscTag, p.Tag);
  // Enter belongs to the edits (Tag 1); no button becomes the dialog's default.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, b] { VUInputButtonClick(b); });
  return b;
}

// A sender that is not a button leaves Tag as it was, and the form still closes.
void TVUInputForm::VUInputButtonClick(QObject* sender) {
  if (qobject_cast<QPushButton*>(sender) != nullptr) Tag = sender->property(kWlasnoscTag).toInt();
  done(Tag);
}

// Return is the main key and Enter the keypad one. False hands the key on to the edit.
bool TVUInputForm::VUInputEditKeyDown(int klawisz) {
  if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter) return false;
  Tag = 1;
  done(Tag);
  return true;
}

// Runs whatever the Tag, so the caller has to check the returned Tag before using the texts.
// Skipping untouched edits matters because bytes that are not valid UTF-8 would not survive the
// trip through QString.
void TVUInputForm::ZapiszTeksty(TVUInputFormOpis& opis) const {
  if (Edit1->isModified()) opis.Edit1.Text = Edit1->text().toStdString();
  if (Edit2 != nullptr && Edit2->isModified()) opis.Edit2.Text = Edit2->text().toStdString();
}

bool TVUInputForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::KeyPress && (obiekt == Edit1 || (Edit2 && obiekt == Edit2))) {
    // Returning true ends the key's journey here, so it does not go on to keyPressEvent after the
    // form has closed.
    if (VUInputEditKeyDown(static_cast<QKeyEvent*>(zdarzenie)->key())) return true;
  }
  return QDialog::eventFilter(obiekt, zdarzenie);
}

// Replaces QDialog's own handling of these keys, where Escape would reject the dialog.
void TVUInputForm::keyPressEvent(QKeyEvent* zdarzenie) {
  switch (zdarzenie->key()) {
    case Qt::Key_Escape:  // no binding: the form stays open
      zdarzenie->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter on a focused button presses it, as on the desktop the form was designed for.
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
        b->click();
        zdarzenie->accept();
        return;
      }
      zdarzenie->accept();
      return;
    default:
      QDialog::keyPressEvent(zdarzenie);
  }
}

namespace {

// Ties a Qt button to its caption and to the Windows answer it stands for.
struct TPrzyciskPudelka {
  QMessageBox::StandardButton Przycisk;
  const char* Tekst;
  int32_t Odpowiedz;
};

constexpr TPrzyciskPudelka kOk{QMessageBox::Ok, "OK", MB::IDOK};
constexpr TPrzyciskPudelka kAnuluj{QMessageBox::Cancel, "Anuluj", MB::IDCANCEL};
constexpr TPrzyciskPudelka kTak{QMessageBox::Yes, "Tak", MB::IDYES};
constexpr TPrzyciskPudelka kNie{QMessageBox::No, "Nie", MB::IDNO};

// The buttons of each message-box type, left to right; a type we do not know shows OK.
std::vector<TPrzyciskPudelka> PrzyciskiTypu(uint32_t typ) {
  switch (typ) {
    case MB::OKCANCEL: return {kOk, kAnuluj};
    case MB::YESNOCANCEL: return {kTak, kNie, kAnuluj};
    case MB::YESNO: return {kTak, kNie};
    default: return {kOk};
  }
}

// The icon sits in bits 4-7, apart from the button type in bits 0-3.
QMessageBox::Icon IkonaFlag(uint32_t flagi) {
  switch (flagi & 0xF0) {
    case MB::ICONERROR: return QMessageBox::Critical;
    case MB::ICONQUESTION: return QMessageBox::Question;
    case MB::ICONWARNING: return QMessageBox::Warning;
    case MB::ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> ZbudujMessageBox(const std::string& caption, const std::string& tekst,
                                              uint32_t flagi) {
  auto pudelko = std::make_unique<QMessageBox>();
  pudelko->setWindowTitle(Q(caption));
  pudelko->setTextFormat(Qt::PlainText);  // names from a layout are never taken for markup
  pudelko->setText(Q(tekst));
  pudelko->setIcon(IkonaFlag(flagi));
  // With Windows flags 0x124 the type is 4 (Yes/No), the icon 0x20 (question) and the default
  // index 1, so "Nie" is the default button.
  const auto przyciski = PrzyciskiTypu(flagi & 0x0F);
  for (const auto& p : przyciski) {
    QAbstractButton* b = pudelko->addButton(p.Przycisk);
    // Replaces the caption Qt gives a standard button, which would follow Qt's own translation.
    b->setText(QString::fromUtf8(p.Tekst));
    b->setProperty(kWlasnoscTag, p.Odpowiedz);
  }
  // Bits 8-11 choose the default button: 0 the first, 1 the second, 2 the third.
  const size_t domyslny = (flagi >> 8) & 0x0F;
  // An index past the last button falls back to the first. The list holds at least one button for
  // any type, so element 0 exists.
  pudelko->setDefaultButton(przyciski[domyslny < przyciski.size() ? domyslny : 0].Przycisk);
  return pudelko;
}

int32_t OdpowiedzMessageBox(const QMessageBox& pudelko) {
  const QAbstractButton* b = pudelko.clickedButton();
  if (b == nullptr) return MB::IDCANCEL;
  const QVariant odp = b->property(kWlasnoscTag);
  // A button without the stored answer counts as cancelled.
  return odp.isValid() ? odp.toInt() : MB::IDCANCEL;
}

// Parts are taken in pairs, so a last description without patterns is dropped, and an empty filter
// gives an empty result.
QString FiltrQt(const std::string& filtr) {
  const QStringList czesci = Q(filtr).split('|');
  QStringList wynik;
  for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
    QString opis = czesci[i].trimmed();
    // Qt separates patterns with spaces, not semicolons.
    const QString wzorce = czesci[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
    if (wzorce.isEmpty()) continue;
    // A description that already names its patterns ("Stacje (*.kvx)") is not given them twice.
    for (const QString& koncowka : {"(" + czesci[i + 1].trimmed() + ")", "(" + wzorce + ")"}) {
      // Both spellings are tried: for "Plan (*.a;*.b)|*.a;*.b" the first ending matches, leaving
      // "Plan", and the result is "Plan (*.a *.b)".
      if (opis.endsWith(koncowka)) {
        opis.chop(koncowka.size());
        opis = opis.trimmed();
        break;
      }
    }
    // A description that is only the patterns themselves ("*.anp|*.anp") is shown once, as written.
    const bool bezOpisu = opis.isEmpty() || opis == wzorce || opis == czesci[i + 1].trimmed();
    wynik << (bezOpisu ? wzorce : opis + " (" + wzorce + ")");
  }
  return wynik.join(";;");
}

int32_t TDialogiQt::MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) {
  const auto pudelko = ZbudujMessageBox(caption, tekst, flagi);
  pudelko->exec();
  return OdpowiedzMessageBox(*pudelko);
}

int32_t TDialogiQt::PokazFormularz(TVUInputFormOpis& form) {
  TVUInputForm f(form);
  f.exec();
  f.ZapiszTeksty(form);
  // Closing by the close box does not touch Tag, so it returns the initial 0.
  return f.Tag;
}

// The incoming path is where the dialog starts. On cancel it stays unchanged. Paths go through
// QFile's file-name encoding both ways, not through Q().
bool TDialogiQt::OtworzPlik(const std::string& filtr, std::string& sciezka) {
  const QString wybrany =
      QFileDialog::getOpenFileName(nullptr, QString::fromUtf8("Otwórz"), QFile::decodeName(sciezka.c_str()),
                                   FiltrQt(filtr));
  if (wybrany.isEmpty()) return false;
  sciezka = QFile::encodeName(wybrany).toStdString();
  return true;
}
