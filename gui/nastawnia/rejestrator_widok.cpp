#include "gui/nastawnia/rejestrator_widok.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "console/archiwum.h"
#include "model/nastawnia.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor KolorBGR(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont CzcionkaPanelu() {
  QFont f;
  f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(13);
  return f;
}

QFrame* NowyPanel(QWidget* rodzic) {
  auto* p = new QFrame(rodzic);
  p->setAutoFillBackground(true);
  return p;
}

QPlainTextEdit* NowaNotatka(QFrame* panel) {
  auto* m = new QPlainTextEdit(panel);
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  m->setUndoRedoEnabled(false);  // an undo stack would keep a second copy of every line
  m->setFont(CzcionkaPanelu());
  m->setFrameShape(QFrame::NoFrame);
  QPalette pal = m->palette();
  pal.setColor(QPalette::Base, QColor(0x40, 0x40, 0x40));
  pal.setColor(QPalette::Text, Qt::white);
  m->setPalette(pal);
  return m;
}

// The caret where the operator has not put one: at the end, or at the start of the last line.
bool KursorNaOstatniej(const QPlainTextEdit* m) {
  const QTextCursor c = m->textCursor();
  return !c.hasSelection() && (c.atEnd() || (c.atBlockStart() && c.block() == m->document()->lastBlock()));
}

// Appends lines to a pane. The caret there goes to the start of the new last line, not its end: the pane
// brings the caret into sight when it is shown, and a line longer than the pane would scroll the times of
// every line out of it. A caret the operator placed stays, and so do the scroll bars.
void DopiszDoNotatki(QPlainTextEdit* m, const QString& tekst) {
  const bool przesun = KursorNaOstatniej(m);
  m->appendPlainText(tekst);
  if (!przesun) return;
  QScrollBar* poziomy = m->horizontalScrollBar();
  QScrollBar* pionowy = m->verticalScrollBar();
  const int x = poziomy->value(), y = pionowy->value();
  QTextCursor c = m->textCursor();
  c.movePosition(QTextCursor::End);
  c.movePosition(QTextCursor::StartOfBlock);
  m->setTextCursor(c);
  poziomy->setValue(x);
  pionowy->setValue(y);
}

// The memo shows the lines as one block: its layout is worked out once, not once per line.
void PokazWszystkie(QPlainTextEdit* m, const std::vector<std::string>& linie) {
  m->clear();
  if (linie.empty()) return;
  QStringList teksty;
  teksty.reserve(static_cast<qsizetype>(linie.size()));
  for (const std::string& l : linie) teksty.append(Tekst(l));
  DopiszDoNotatki(m, teksty.join(QLatin1Char('\n')));
}

void UstawGeometrie(QWidget* w, int x, int y, int szer, int wys) {
  w->setGeometry(x, y, std::max(szer, 0), std::max(wys, 0));
}

// The memo fills its panel but for the panel's one-pixel border.
void UstawPanel(QFrame* p, QWidget* memo, int x, int y, int szer, int wys) {
  UstawGeometrie(p, x, y, szer, wys);
  UstawGeometrie(memo, 1, 1, szer - 2, wys - 2);
}

}  // namespace

TRejestratorWidok::TRejestratorWidok(Nastawnia& n, QWidget* rodzic) : QWidget(rodzic), n_(n) {
  setObjectName("pnlRejestrator");
  lblLogInfo = new QLabel("Polecenia, komunikaty, alarmy:", this);
  lblLogRoz = new QLabel("Rozkazy dla urządzeń wykonawczych:", this);
  lblLogMeld = new QLabel("Meldunki od urządzeń wykonawczych:", this);
  lblLogAlarmy = new QLabel("Niepotwierdzone alarmy:", this);
  lblLogZapis = new QLabel("Zapis archiwum do pliku:", this);
  QPalette czerwona = lblLogAlarmy->palette();
  czerwona.setColor(QPalette::WindowText, Qt::red);
  lblLogAlarmy->setPalette(czerwona);
  QFont gruba = lblLogAlarmy->font();
  gruba.setBold(true);
  lblLogAlarmy->setFont(gruba);

  pnlLogInfo = NowyPanel(this);
  pnlLogRoz = NowyPanel(this);
  pnlLogMeld = NowyPanel(this);
  pnlLogAlarmy = NowyPanel(this);
  pnlLogZapis = NowyPanel(this);
  memLogInfo = NowaNotatka(pnlLogInfo);
  memLogRoz = NowaNotatka(pnlLogRoz);
  memLogMeld = NowaNotatka(pnlLogMeld);
  memLogAlarmy = NowaNotatka(pnlLogAlarmy);
  edtLogZapis = new QLineEdit(pnlLogZapis);
  edtLogZapis->setFrame(false);
  PokazNazweEksportu();
  // Only what the operator types goes back to the core, so the core's bytes stay as they are until then.
  connect(edtLogZapis, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QByteArray b = t.toUtf8();
    n_.edtLogZapis.assign(b.constData(), static_cast<size_t>(b.size()));
  });
  btnLogZapis = new QPushButton("Zapisz", this);
  connect(btnLogZapis, &QPushButton::clicked, this, [this] { btnLogZapisClick(); });
  UstawKolorAlarmow(n_.pnlLogAlarmy.Color);

  PokazWszystkie(memLogInfo, n_.memLogInfo);
  PokazWszystkie(memLogRoz, n_.memLogRoz);
  PokazWszystkie(memLogMeld, n_.memLogMeld);
  OdswiezAlarmy();
  n_.OnWpis = [this](TPanelRejestratora p, const std::string& linia) { Dopisz(p, linia); };
  n_.OnPotwierdzenie = [this](int32_t ile) { UsunPotwierdzone(ile); };
  n_.OnKolorAlarmow = [this](uint32_t kolor) { UstawKolorAlarmow(kolor); };
  resize(1024, 615);
}

TRejestratorWidok::~TRejestratorWidok() {
  n_.OnWpis = nullptr;
  n_.OnPotwierdzenie = nullptr;
  n_.OnKolorAlarmow = nullptr;
}

QPlainTextEdit* TRejestratorWidok::Memo(TPanelRejestratora p) const {
  switch (p) {
    case TPanelRejestratora::LogInfo: return memLogInfo;
    case TPanelRejestratora::LogRoz: return memLogRoz;
    case TPanelRejestratora::LogMeld: return memLogMeld;
    case TPanelRejestratora::LogAlarmy: break;
  }
  return memLogAlarmy;
}

void TRejestratorWidok::Dopisz(TPanelRejestratora p, const std::string& linia) {
  oczekujace_[static_cast<size_t>(p)].append(Tekst(linia));
  if (wypisanieZaplanowane_) return;
  wypisanieZaplanowane_ = true;
  QTimer::singleShot(0, this, [this] { WypiszOczekujace(); });
}

void TRejestratorWidok::WypiszOczekujace() {
  wypisanieZaplanowane_ = false;
  for (size_t i = 0; i < oczekujace_.size(); ++i) {
    QStringList& linie = oczekujace_[i];
    if (linie.isEmpty()) continue;
    DopiszDoNotatki(Memo(static_cast<TPanelRejestratora>(i)), linie.join(QLatin1Char('\n')));
    linie.clear();
  }
}

void TRejestratorWidok::UsunPotwierdzone(int32_t ile) {
  // The acknowledged lines are the oldest: those shown first, then those still waiting.
  QStringList& czekajace = oczekujace_[static_cast<size_t>(TPanelRejestratora::LogAlarmy)];
  const int32_t pokazane = memLogAlarmy->document()->isEmpty() ? 0 : memLogAlarmy->blockCount();
  if (ile >= pokazane) {
    memLogAlarmy->clear();
    czekajace.erase(czekajace.begin(), czekajace.begin() + std::min<qsizetype>(ile - pokazane, czekajace.size()));
  } else if (ile > 0) {
    QTextCursor c(memLogAlarmy->document());
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, ile);
    c.removeSelectedText();
  }
  // Whatever the pane holds must be what waits for acknowledgement; should the two ever part, the
  // pane is shown anew.
  const size_t jest = static_cast<size_t>(memLogAlarmy->document()->isEmpty() ? 0 : memLogAlarmy->blockCount()) +
                      static_cast<size_t>(czekajace.size());
  if (jest != n_.memLogAlarmy.size()) OdswiezAlarmy();
}

void TRejestratorWidok::OdswiezAlarmy() {
  oczekujace_[static_cast<size_t>(TPanelRejestratora::LogAlarmy)].clear();
  PokazWszystkie(memLogAlarmy, n_.memLogAlarmy);
}

void TRejestratorWidok::UstawKolorAlarmow(uint32_t kolor) {
  QPalette pal = pnlLogAlarmy->palette();
  pal.setColor(QPalette::Window, KolorBGR(kolor));
  pnlLogAlarmy->setPalette(pal);
}

void TRejestratorWidok::PokazNazweEksportu() { edtLogZapis->setText(Tekst(n_.edtLogZapis)); }

void TRejestratorWidok::btnLogZapisClick() {
  try {
    ZapiszArchiwum(n_, n_.edtLogZapis);
  } catch (const std::exception&) {
    // ZapiszArchiwum reports its own failures; nothing may leave a Qt slot.
  }
}

void TRejestratorWidok::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int W = width(), RH = height();
  const int szer = (W - 22) / 2;
  const int wysInfo = static_cast<int>(std::nearbyint((RH - 96) * 0.8));
  const int wysAlarmy = static_cast<int>(std::nearbyint((RH - 96) * 0.2));
  const int wysRoz = (RH - 111) / 2;
  const int lewa = 8, gora = 24, prawa = szer + 15;

  lblLogInfo->move(lewa, gora - 16);
  UstawPanel(pnlLogInfo, memLogInfo, lewa, gora, szer, wysInfo);
  const int goraAlarmow = gora + wysInfo + 32;
  UstawPanel(pnlLogAlarmy, memLogAlarmy, lewa, goraAlarmow, szer, wysAlarmy);
  lblLogAlarmy->move(lewa, goraAlarmow - 16);

  lblLogZapis->move(lewa, RH - 30);
  // The caption is wider in Linux fonts than the field's place allows: the field then starts after it
  // and keeps its right end.
  lblLogZapis->adjustSize();
  const int prawyKoniecPola = lewa + 136 + szer - 240;
  const int lewyKoniecPola = std::max(lewa + 136, lewa + lblLogZapis->width() + 6);
  UstawPanel(pnlLogZapis, edtLogZapis, lewyKoniecPola, RH - 33, prawyKoniecPola - lewyKoniecPola, 23);
  UstawGeometrie(btnLogZapis, szer - 89, RH - 34, 75, 25);

  lblLogRoz->move(prawa, gora - 16);
  UstawPanel(pnlLogRoz, memLogRoz, prawa, gora, szer, wysRoz);
  lblLogMeld->move(prawa, wysRoz + 55);
  UstawPanel(pnlLogMeld, memLogMeld, prawa, wysRoz + 71, szer, wysRoz);
}
