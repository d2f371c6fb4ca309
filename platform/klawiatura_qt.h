// Key state of the platform on Qt, answering as GetKeyState does for the virtual-key codes the
// programs use. Shift, Ctrl and Alt are asked of the window system; other keys are followed through the
// application's key events, so they count as down only while one of our windows has the keyboard.
#pragma once

#include <QObject>
#include <functional>
#include <set>

#include "common/uslugi.h"

// Virtual-key codes the programs ask about by number.
namespace VK {
constexpr int32_t SHIFT = 0x10, CONTROL = 0x11, MENU = 0x12, ESCAPE = 0x1B, F12 = 0x7B;
}  // namespace VK

class TKlawiaturaQt : public QObject, public IKlawiatura {
  Q_OBJECT

 public:
  // The modifier source defaults to QGuiApplication::queryKeyboardModifiers; tests pass their own.
  explicit TKlawiaturaQt(std::function<Qt::KeyboardModifiers()> modyfikatory = {},
                         QObject* rodzic = nullptr);
  ~TKlawiaturaQt() override;

  // 0xFF80 (bit 15 set) for a key that is down, 0 for one that is up. The toggle bit is never set:
  // the programs only ask whether a key is down.
  int16_t GetKeyState(int32_t vk) override;

  // The virtual-key code of a Qt key, 0 when it has none in the table.
  static int32_t KodVK(int klawiszQt);

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  std::function<Qt::KeyboardModifiers()> Modyfikatory;
  std::set<int32_t> Wcisniete;
};
