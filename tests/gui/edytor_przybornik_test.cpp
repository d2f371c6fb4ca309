// The toolbox as the user reads it: the caption beside each control, the grids of the SSP page, the
// SBL/PBL choice of the block page, and the reference window's place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "aplikacja.h"
#include "gui/edytor/unit1.h"
#include "gui/edytor/unit3.h"
#include "editor/rysowanie_edytora.h"
#include "tests/editor/dialogi_testowe.h"

namespace {

// What the user reads at a control: a button's own caption, else the label of its form row, else the
// label left of it in its grid row and the one above it in its column.
QString Etykieta(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  QWidget* rodzic = w->parentWidget();
  if (rodzic == nullptr) return {};
  if (auto* f = qobject_cast<QFormLayout*>(rodzic->layout())) {
    QWidget* l = f->labelForField(w);
    if (auto* etykieta = qobject_cast<QLabel*>(l)) return etykieta->text();
    if (auto* przycisk = qobject_cast<QAbstractButton*>(l)) return przycisk->text();
  }
  if (auto* g = qobject_cast<QGridLayout*>(rodzic->layout())) {
    int wiersz = 0, kolumna = 0, rs = 0, ks = 0;
    g->getItemPosition(g->indexOf(w), &wiersz, &kolumna, &rs, &ks);
    auto tekst = [&](int r, int k) {
      QLayoutItem* i = g->itemAtPosition(r, k);
      auto* l = i != nullptr ? qobject_cast<QLabel*>(i->widget()) : nullptr;
      return l != nullptr ? l->text() : QString();
    };
    return tekst(wiersz, 0) + " " + tekst(0, kolumna);
  }
  return {};
}

TEST(EdytorPrzybornik, PodpisyKontrolek) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  const TForm3& t = *okno.Form3;
  const struct {
    const char* Nazwa;
    const char* Podpis;
  } kontrolki[] = {
      {"ComboBox1", "typ:"}, {"Edit27", "nazwa It:"}, {"edTOP1", "1: P (ct 1->3)"}, {"edTOP2", "1: N (ct 3->1)"},
      {"edTOP7", "4: P (ct 1->3)"}, {"edWSSP4", "2: N (ct 3->1)"}, {"CheckBox23", ""}, {"rbBLinSBL", "SBL, typ:"},
      {"rbBLinPBL", "PBL (Eap)"}, {"cbSBLTyp", "SBL, typ:"}, {"edBLinPS", "pierwszy sem. za stacją:"},
      {"chkKNS", "kolejność nastawiania"}, {"Edit29", "rozmiar bazowy:"},
  };
  for (const auto& k : kontrolki) {
    QWidget* w = t.Kontrolka(k.Nazwa);
    ASSERT_NE(w, nullptr) << k.Nazwa;
    EXPECT_EQ(Etykieta(w), QString::fromUtf8(k.Podpis)) << k.Nazwa;
  }
  // The grids' column heads carry what the two directions mean, the TOP grid its title.
  auto* siatka = qobject_cast<QGridLayout*>(t.Kontrolka("edTOP1")->parentWidget()->layout());
  ASSERT_NE(siatka, nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(siatka->itemAtPosition(0, 0)->widget())->text(), "TOP:");
  EXPECT_EQ(siatka->itemAtPosition(0, 1)->widget()->toolTip(), "P = kierunek zasadniczy");
  EXPECT_EQ(siatka->itemAtPosition(0, 2)->widget()->toolTip(), "N = kierunek przeciwny do zasadniczego");
  EXPECT_FALSE(t.Kontrolka("edWSSP1")->toolTip().isEmpty());
}

// Every page fits the toolbox's width: no control is cut off at the right edge behind a horizontal
// scroll bar, the long captions included.
TEST(EdytorPrzybornik, KazdaStronaMiesciSieWPrzyborniku) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  TForm3& t = *okno.Form3;
  t.show();
  for (int i = 0; i < t.PageControl1->count(); ++i) {
    t.PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    auto* strona = qobject_cast<QScrollArea*>(t.PageControl1->widget(i));
    ASSERT_NE(strona, nullptr) << i;
    EXPECT_EQ(strona->horizontalScrollBar()->maximum(), 0) << t.PageControl1->tabText(i).toStdString();
  }
  // The settings page is whole in the window, its "?" at the bottom included.
  t.PageControl1->setCurrentIndex(edytor::StronaUstawienia);
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<QScrollArea*>(t.PageControl1->widget(edytor::StronaUstawienia))->verticalScrollBar()->maximum(), 0);
}

// The sensor page has no tab: stepping through the tabs with the arrow keys passes it by, so the user
// never lands on a page whose tab is not there.
TEST(EdytorPrzybornik, StrzalkiPomijajaUkrytaStroneCzujnika) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  TForm3& t = *okno.Form3;
  t.show();
  t.PageControl1->setCurrentIndex(edytor::StronaSygnal);
  QTest::keyClick(t.PageControl1->tabBar(), Qt::Key_Left);
  EXPECT_EQ(t.PageControl1->currentIndex(), edytor::StronaZwrotnica);
  QTest::keyClick(t.PageControl1->tabBar(), Qt::Key_Right);
  EXPECT_EQ(t.PageControl1->currentIndex(), edytor::StronaSygnal);
}

TEST(EdytorPrzybornik, SBLAlboPBLRadiem) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  TForm3& t = *okno.Form3;
  auto* sbl = qobject_cast<QRadioButton*>(t.Kontrolka("rbBLinSBL"));
  auto* pbl = qobject_cast<QRadioButton*>(t.Kontrolka("rbBLinPBL"));
  ASSERT_NE(sbl, nullptr);
  ASSERT_NE(pbl, nullptr);
  EXPECT_TRUE(sbl->isChecked());
  EXPECT_FALSE(pbl->isChecked());
  pbl->click();
  EXPECT_TRUE(okno.Przybornik.rbBLinPBL);
  EXPECT_FALSE(sbl->isChecked());
  // A PBL symbol selected on the drawing sets the radio; an SBL one sets it back.
  okno.resize(1000, 700);
  okno.Model.BLinie.push_back({});
  okno.Model.BLinie[0].Nazwa = "B1", okno.Model.BLinie[0].PozycjaX = 2, okno.Model.BLinie[0].PozycjaY = 2;
  QTest::mouseClick(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 2 + 5, 16 * 2 + 5));
  EXPECT_EQ(t.PageControl1->currentIndex(), edytor::StronaBlokada);
  EXPECT_TRUE(sbl->isChecked());
  EXPECT_FALSE(okno.Przybornik.rbBLinPBL);
  okno.Model.BLinie[0].PBL = true;
  QTest::mouseClick(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 2 + 5, 16 * 2 + 5));
  EXPECT_TRUE(pbl->isChecked());
}

TEST(EdytorPrzybornik, OknoWzorowNaSrodkuEkranuAPrzybornikWRogu) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  const QWidget& wzory = *okno.Form3->Form4;
  EXPECT_EQ(wzory.size(), QSize(654, 479));
  const QScreen* ekran = QGuiApplication::primaryScreen();
  ASSERT_NE(ekran, nullptr);
  EXPECT_EQ(wzory.geometry().center(), ekran->geometry().center());
  // The toolbox stands 16 px from the screen's right edge and 88 px from its bottom.
  const QWidget& przybornik = *okno.Form3;
  EXPECT_EQ(przybornik.x(), ekran->geometry().width() - przybornik.width() - 16);
  EXPECT_EQ(przybornik.y(), ekran->geometry().height() - przybornik.height() - 88);
}

}  // namespace

namespace {

TEST(EdytorTForm1Mysz, RuchPokazujePunktSiatkiARamkaRysujeSie) {
  Aplikacja();
  DialogiEdytoraTestowe d;
  TForm1 okno({}, &d);
  okno.resize(1000, 700);
  auto ruch = [&](QPointF p, Qt::MouseButtons przyciski) {
    QMouseEvent z(QEvent::MouseMove, p, okno.Image1->mapToGlobal(p), Qt::NoButton, przyciski, Qt::NoModifier);
    QApplication::sendEvent(okno.Image1, &z);
  };
  ruch(QPointF(16 * 7 + 3, 16 * 4 + 9), Qt::NoButton);
  EXPECT_EQ(okno.PanelStatusu[1]->text(), "7, 4");
  // A press and a drag to another cell shows the rubber band.
  QTest::mousePress(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 2 + 5, 16 * 2 + 5));
  ruch(QPointF(16 * 5 + 5, 16 * 3 + 5), Qt::LeftButton);
  EXPECT_EQ(okno.PanelStatusu[1]->text(), "5, 3");
  const QImage obraz = okno.Image1->grab().toImage();
  EXPECT_EQ(obraz.pixel(16 * 2 + 1, 16 * 2 + 8) & 0xFFFFFF, 0x00FF00u);  // the band's left edge, green
  QTest::mouseRelease(okno.Image1, Qt::LeftButton, {}, QPoint(16 * 5 + 5, 16 * 3 + 5));
  EXPECT_NE(okno.Image1->grab().toImage().pixel(16 * 2 + 1, 16 * 2 + 8) & 0xFFFFFF, 0x00FF00u);  // gone
}

}  // namespace
