// The start dialog under the offscreen platform: it shows the core's choices and writes back what the
// operator chose, with "OK" or without it (closed by its window).
#include "gui/nastawnia/frm_start.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tests/gui/aplikacja.h"

namespace {

QPushButton* PrzyciskOK(TfrmStart& d) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == "OK") return b;
  return nullptr;
}

TEST(FrmStart, ShowsTheChoicesAndWritesBackWhatWasChosenWithOk) {
  Aplikacja();
  TfrmStart d;
  TStanStartu stan;
  std::string adres = "10.0.0.7", port = "7424";
  QTimer::singleShot(0, &d, [&] {
    EXPECT_TRUE(d.rbBezPolaczenia->isChecked());
    EXPECT_EQ(d.edtIP->text(), "10.0.0.7");
    EXPECT_FALSE(d.rbMaszynaTCP->isVisibleTo(&d));
    d.rbTD2TCP->setChecked(true);
    d.cbTerminator->setCurrentIndex(1);
    d.edtPort->setText("7430");
    ASSERT_NE(PrzyciskOK(d), nullptr);
    PrzyciskOK(d)->click();
  });
  d.PokazModalnie(stan, adres, port);
  EXPECT_TRUE(stan.OK);
  EXPECT_TRUE(stan.rbTD2TCP);
  EXPECT_FALSE(stan.rbBezPolaczenia);
  EXPECT_EQ(stan.cbTerminator, 1);
  EXPECT_EQ(port, "7430");
  EXPECT_EQ(adres, "10.0.0.7");
}

TEST(FrmStart, ClosedWithoutOkLeavesTheFlagClear) {
  Aplikacja();
  TfrmStart d;
  TStanStartu stan;
  stan.OK = true;
  std::string adres = "127.0.0.1", port = "7424";
  QTimer::singleShot(0, &d, [&] { d.reject(); });
  d.PokazModalnie(stan, adres, port);
  EXPECT_FALSE(stan.OK);
}

}  // namespace
