#include "platform/klawiatura_qt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <utility>

namespace {

constexpr int16_t kWcisniety = static_cast<int16_t>(0xFF80);

struct TKlawiszVK {
  int Qt;
  int32_t Vk;
};

// Keys whose virtual-key code differs from the Qt key code. Letters A-Z and digits 0-9 have equal codes
// in both and are handled by range.
constexpr std::array<TKlawiszVK, 21> kTablica = {{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D},  {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, VK::SHIFT}, {Qt::Key_Control, VK::CONTROL}, {Qt::Key_Alt, VK::MENU},
    {Qt::Key_Pause, 0x13},     {Qt::Key_Escape, VK::ESCAPE}, {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},    {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Print, 0x2C},
}};

// The modifier behind a virtual-key code, including the left and right variants.
Qt::KeyboardModifier ModyfikatorVK(int32_t vk) {
  switch (vk) {
    case VK::SHIFT: case 0xA0: case 0xA1: return Qt::ShiftModifier;
    case VK::CONTROL: case 0xA2: case 0xA3: return Qt::ControlModifier;
    case VK::MENU: case 0xA4: case 0xA5: return Qt::AltModifier;
    default: return Qt::NoModifier;
  }
}

}  // namespace

TKlawiaturaQt::TKlawiaturaQt(std::function<Qt::KeyboardModifiers()> modyfikatory, QObject* rodzic)
    : QObject(rodzic), Modyfikatory(std::move(modyfikatory)) {
  if (!Modyfikatory) Modyfikatory = [] { return QGuiApplication::queryKeyboardModifiers(); };
  if (auto* aplikacja = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    aplikacja->installEventFilter(this);
    // Releases that happen while another program has the keyboard never reach us.
    connect(aplikacja, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
      if (s != Qt::ApplicationActive) Wcisniete.clear();
    });
  }
}

TKlawiaturaQt::~TKlawiaturaQt() {
  if (QCoreApplication* aplikacja = QCoreApplication::instance()) aplikacja->removeEventFilter(this);
}

int32_t TKlawiaturaQt::KodVK(int klawiszQt) {
  if ((klawiszQt >= Qt::Key_A && klawiszQt <= Qt::Key_Z) || (klawiszQt >= Qt::Key_0 && klawiszQt <= Qt::Key_9)) {
    return klawiszQt;
  }
  if (klawiszQt >= Qt::Key_F1 && klawiszQt <= Qt::Key_F24) return 0x70 + (klawiszQt - Qt::Key_F1);
  for (const auto& k : kTablica) {
    if (k.Qt == klawiszQt) return k.Vk;
  }
  return 0;
}

int16_t TKlawiaturaQt::GetKeyState(int32_t vk) {
  const Qt::KeyboardModifier m = ModyfikatorVK(vk);
  if (m != Qt::NoModifier) return Modyfikatory().testFlag(m) ? kWcisniety : 0;
  return Wcisniete.count(vk) != 0 ? kWcisniety : 0;
}

bool TKlawiaturaQt::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // One key event reaches the filter once per receiver it passes (window, widget, parents); noting a
  // key as down or up is the same every time, so that does no harm.
  switch (zdarzenie->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      // A key bound to a shortcut never arrives as a key press, only as its override query.
      if (const int32_t vk = KodVK(static_cast<QKeyEvent*>(zdarzenie)->key())) Wcisniete.insert(vk);
      break;
    }
    case QEvent::KeyRelease: {
      const auto* k = static_cast<QKeyEvent*>(zdarzenie);
      if (k->isAutoRepeat()) break;  // a held key repeats as release and press pairs
      if (const int32_t vk = KodVK(k->key())) Wcisniete.erase(vk);
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}
