#include "gui/nastawnia/dar07edu.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <exception>

#include "console/rejestrator.h"
#include "gui/nastawnia/bitmapa_lt.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/rejestrator_widok.h"
#include "interlocking/krok.h"
#include "model/tworzenie.h"
#include "panel/odswiezanie.h"
#include "platform/plotno_qt.h"

namespace {

// The bottom strip under the panel holds the command line and the view buttons.
constexpr int WysokoscPaskaPolecen = 41;

}  // namespace

DAR07EDU::DAR07EDU(const TUslugi& uslugi, std::string folderProgramu, std::vector<std::string> parametry,
                   QWidget* rodzic)
    : QMainWindow(rodzic) {
  n_.Uslugi = uslugi;
  n_.FolderProgramu = std::move(folderProgramu);
  n_.ParametryWywolania = std::move(parametry);

  setWindowTitle(QString::fromUtf8(n_.Caption));
  resize(1024, 656);
  auto* srodek = new QWidget(this);
  srodek->setAutoFillBackground(true);
  QPalette paleta = srodek->palette();
  paleta.setColor(QPalette::Window, Qt::black);
  srodek->setPalette(paleta);
  setCentralWidget(srodek);
  imgPulpit = new TPolePulpitu(n_, n_, srodek);
  // The recorder follows the core from the start, so that the loader's alarms reach its panes.
  pnlRejestrator = new TRejestratorWidok(n_, srodek);
  pnlRejestrator->hide();
  BitmapaLT = UtworzBitmapeLT();
  UstawObrazStaly(TObrazStaly::LT, BitmapaLT);
  // The step's repaint request invalidates the panel while it is shown (the recorder hidden).
  n_.OnUniewaznijPulpity = [this] {
    if (isVisible() && !pnlRejestrator->isVisible()) imgPulpit->update();
  };

  Timer1 = new QTimer(this);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &DAR07EDU::Timer1Timer);

  FormCreate();
  FormResize();
  // The step runs only once the event loop does; a program told to end never gets there.
  Timer1->start();
}

DAR07EDU::~DAR07EDU() {
  Timer1->stop();
  n_.OnUniewaznijPulpity = nullptr;
  FormDestroy();
  // The widgets watch the core object: they go before it does.
  delete takeCentralWidget();
}

void DAR07EDU::FormCreate() {
  try {
    zakonczenieZadane_ = !UtworzNastawnie(n_);
  } catch (const std::exception& e) {
    // The program goes on with what was created; the first step then never starts it up.
    PokazBlad(e.what());
  }
  setWindowTitle(QString::fromUtf8(n_.Caption));
  pnlRejestrator->PokazNazweEksportu();
}

bool DAR07EDU::FormCloseQuery() {
  try {
    return PotwierdzZamkniecie(n_);
  } catch (const std::exception& e) {
    PokazBlad(e.what());
    return false;
  }
}

void DAR07EDU::FormDestroy() {
  try {
    ZamknijNastawnie(n_);
  } catch (const std::exception&) {
    // Nothing is left to tell: the window is going.
  }
}

void DAR07EDU::FormResize() {
  const int szer = centralWidget()->width();
  const int wys = std::max(0, centralWidget()->height() - WysokoscPaskaPolecen);
  imgPulpit->setGeometry(0, 0, szer, wys);
  pnlRejestrator->setGeometry(0, 0, szer, wys);
  n_.ZadanieRysowania = 1;
}

void DAR07EDU::Timer1Timer() {
  try {
    ::Timer1Timer(n_);
    OdswiezPulpity(n_);
  } catch (const std::exception& e) {
    // A fault of the step would recur every 50 ms: it is recorded and shown once.
    if (bladKrokuZgloszony_) return;
    bladKrokuZgloszony_ = true;
    Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
    PokazBlad(e.what());
  }
}

void DAR07EDU::closeEvent(QCloseEvent* zdarzenie) {
  if (FormCloseQuery()) {
    zdarzenie->accept();
  } else {
    zdarzenie->ignore();
  }
}

void DAR07EDU::resizeEvent(QResizeEvent* zdarzenie) {
  QMainWindow::resizeEvent(zdarzenie);
  FormResize();
}

void DAR07EDU::PokazBlad(const std::string& tekst) {
  if (n_.Uslugi.Dialogi) n_.Uslugi.Dialogi->MessageBox(TytulPulpitu, tekst, MB::OK | MB::ICONERROR);
}
