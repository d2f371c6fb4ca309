/*
 * Checks that Shift, Ctrl and Alt are read from the window system's modifiers and other keys from
 * the application's key events, and that the clock gives millisecond ticks and a plausible local
 * time. Key events go to a bare widget with no link to the keyboard object and are read back
 * through the shared services. The application must exist before a widget is made.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <thread>

#include "common/vu_dialogi.h"
#include "platform/klawiatura_qt.h"
#include "platform/zegar_qt.h"
#include "tests/platform/aplikacja_qt.h"

namespace {

void Wyslij(QObject* cel, QEvent::Type typ, int klawisz, bool powtorzenie = false) {
  QKeyEvent e(typ, klawisz, Qt::NoModifier, QString(), powtorzenie);
  QCoreApplication::sendEvent(cel, &e);
}

TEST(KlawiaturaQt, ModifiersComeFromTheWindowSystem) {
  TestowaAplikacja();
  Qt::KeyboardModifiers stan = Qt::ShiftModifier | Qt::AltModifier;
  // stan is captured by reference, so the assignment further down shows only if the modifiers are
  // asked for anew at each query. A held key reads 0xFF80, -128 as int16_t, so its sign bit is
  // set.
  TKlawiaturaQt k([&] { return stan; });
  EXPECT_EQ(k.GetKeyState(VK::SHIFT), static_cast<int16_t>(0xFF80));
  EXPECT_EQ(k.GetKeyState(0xA1), static_cast<int16_t>(0xFF80));  // right Shift
  EXPECT_EQ(k.GetKeyState(VK::MENU), static_cast<int16_t>(0xFF80));
  EXPECT_EQ(k.GetKeyState(VK::CONTROL), 0);
  stan = Qt::ControlModifier;
  EXPECT_EQ(k.GetKeyState(VK::SHIFT), 0);
  EXPECT_EQ(k.GetKeyState(VK::CONTROL), static_cast<int16_t>(0xFF80));
}

TEST(KlawiaturaQt, OtherKeysFollowTheApplicationsKeyEvents) {
  TestowaAplikacja();
  TKlawiaturaQt k([] { return Qt::KeyboardModifiers(); });
  // The services outlive this test while k is a local, so the old set is put back at the end;
  // otherwise a pointer to a dead keyboard would stay behind.
  TUslugi poprzednie = VUUslugi();
  VUUslugi().Klawiatura = &k;
  QWidget okno;
  EXPECT_FALSE(VUKeyDown(VK::ESCAPE));
  Wyslij(&okno, QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_TRUE(VUKeyDown(VK::ESCAPE));
  EXPECT_FALSE(VUKeyDown(VK::F12));
  Wyslij(&okno, QEvent::KeyPress, Qt::Key_F12);
  EXPECT_TRUE(VUKeyDown(VK::F12));
  Wyslij(&okno, QEvent::KeyRelease, Qt::Key_Escape, true);  // auto-repeat: still held
  EXPECT_TRUE(VUKeyDown(VK::ESCAPE));
  Wyslij(&okno, QEvent::KeyRelease, Qt::Key_Escape);
  EXPECT_FALSE(VUKeyDown(VK::ESCAPE));
  EXPECT_TRUE(VUKeyDown(VK::F12));
  VUUslugi() = poprzednie;
}

TEST(KlawiaturaQt, VirtualKeyCodes) {
  struct Przypadek { int qt; int32_t vk; };
  const Przypadek przypadki[] = {
      {Qt::Key_Escape, 0x1B}, {Qt::Key_F1, 0x70}, {Qt::Key_F12, 0x7B}, {Qt::Key_A, 0x41}, {Qt::Key_Z, 0x5A},
      {Qt::Key_0, 0x30},      {Qt::Key_Return, 0x0D}, {Qt::Key_Space, 0x20}, {Qt::Key_Left, 0x25},
      {Qt::Key_Delete, 0x2E}, {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
      {Qt::Key_Launch0, 0},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TKlawiaturaQt::KodVK(p.qt), p.vk) << p.qt;
}

TEST(ZegarQt, TickCountIsMonotonicMilliseconds) {
  TZegarQt z;
  const uint32_t a = z.GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const uint32_t b = z.GetTickCount();
  // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF8 to 0x0000000C gives
  // 20.
  EXPECT_GE(static_cast<uint32_t>(b - a), 20u);
  EXPECT_LT(static_cast<uint32_t>(b - a), 5000u);
  const TCzasLokalny t = z.Teraz();
  EXPECT_GE(t.Rok, 2024);
  EXPECT_TRUE(t.Miesiac >= 1 && t.Miesiac <= 12);
  EXPECT_TRUE(t.Godzina >= 0 && t.Godzina <= 23);
  EXPECT_TRUE(t.Milisekunda >= 0 && t.Milisekunda <= 999);
}

}  // namespace
