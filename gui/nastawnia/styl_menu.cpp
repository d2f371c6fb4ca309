/*
 * Paints the items of menus and menu bars in a look the console decides. drawControl gathers an
 * item's caption and state, hands them with the palette's colours to WygladPozycji and paints the
 * result; other elements go to the Fusion base style. UstawAkcje leaves on the action the property
 * that drawControl reads back. PrzyOpuszczeniu is independent of the drawing and works through an
 * event filter on the menu.
 */
#include "gui/nastawnia/styl_menu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "console/podpowiedzi.h"

namespace {

// The console's colours hold red in the lowest byte, and these two overloads convert each way:
// QColor(255, 128, 0) becomes 0x0080FF and back. Alpha is dropped.
QColor Kolor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
uint32_t Kolor(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

TKoloryMenu KoloryMenu(const QPalette& p) {
  TKoloryMenu k;
  k.clForm = Kolor(p.color(QPalette::Active, QPalette::Window));
  k.clGrayText = Kolor(p.color(QPalette::Disabled, QPalette::WindowText));
  k.clMenuHighlight = Kolor(p.color(QPalette::Active, QPalette::Highlight));
  k.clHighlightText = Kolor(p.color(QPalette::Active, QPalette::HighlightedText));
  k.clMenuText = Kolor(p.color(QPalette::Active, QPalette::WindowText));
  return k;
}

// Watches a menu's events without consuming them: the base eventFilter returns false, so the menu
// still handles each one. The menu owns the filter and deletes it. As every move over a separator
// or an empty spot calls akcja_, it must bear being repeated.
class TOpuszczenieMenu : public QObject {
 public:
  TOpuszczenieMenu(QMenu* m, std::function<void()> akcja) : QObject(m), menu_(m), akcja_(std::move(akcja)) {
    m->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Leave) {
      akcja_();
    } else if (e->type() == QEvent::MouseMove) {
      const QAction* a = menu_->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      if (a == nullptr || a->isSeparator()) akcja_();
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QMenu* menu_;
  std::function<void()> akcja_;
};

}  // namespace

TStylMenu::TStylMenu() : QProxyStyle(QStyleFactory::create("Fusion")) {}

TStylMenu* StylMenu() {
  // QWidget::setStyle takes no ownership, so one object can serve many menus; it is not deleted,
  // so it outlasts them at exit.
  static TStylMenu* styl = new TStylMenu;
  return styl;
}

void UstawAkcje(QAction* a, bool akcja) {
  a->setProperty("akcja", akcja);
  QFont f = a->font();
  // The bold font is set on the action as well as in the drawing because QMenu sizes an item by
  // its action's font.
  f.setBold(akcja);
  a->setFont(f);
}

// A greyed item is highlighted under the mouse like any other, so its description still shows (with
// the link down every item of a popup is grey) and its grey highlight is drawn.
int TStylMenu::styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const {
  if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, opt, w, ret);
}

void PrzyOpuszczeniu(QMenu* m, std::function<void()> akcja) { new TOpuszczenieMenu(m, std::move(akcja)); }

void TStylMenu::drawControl(ControlElement element, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
  const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
  if (mi == nullptr || (element != CE_MenuItem && element != CE_MenuBarItem)) {
    QProxyStyle::drawControl(element, opt, p, w);
    return;
  }
  // The style option carries no action, so it is looked up by the centre of the item's rectangle.
  // Where none is found, the caption is the option's text up to the tab that precedes a shortcut:
  // "Open\tCtrl+O" gives "Open".
  QAction* a = nullptr;
  if (const auto* menu = qobject_cast<const QMenu*>(w)) a = menu->actionAt(opt->rect.center());
  if (const auto* bar = qobject_cast<const QMenuBar*>(w)) a = bar->actionAt(opt->rect.center());
  TStanPozycji s;
  s.Gorna = element == CE_MenuBarItem;
  const QString tekst = a ? a->text() : mi->text.section('\t', 0, 0);
  const QByteArray b = tekst.toUtf8();
  s.Caption.assign(b.constData(), size_t(b.size()));
  s.Akcja = a && a->property("akcja").toBool();
  s.Wlaczona = (opt->state & State_Enabled) != 0;
  // A menu bar item is sunken while its menu is open, and that counts as highlighted.
  s.Zaznaczona = (opt->state & State_Selected) != 0 || (s.Gorna && (opt->state & State_Sunken));
  s.Separator = mi->menuItemType == QStyleOptionMenuItem::Separator;
  const TWygladPozycji wyglad = WygladPozycji(s, KoloryMenu(opt->palette));

  const QRect r = opt->rect;
  p->save();
  p->fillRect(r, Kolor(wyglad.Tlo));
  if (wyglad.Separator) {
    const int mid = (r.top() + r.bottom() + 1) / 2;
    p->setPen(Kolor(wyglad.KolorTekstu));
    p->drawLine(r.left() + 5, mid, r.right() - 5, mid);
    p->restore();
    return;
  }
  QFont f = s.Gorna && a ? a->font() : mi->font;
  f.setBold(wyglad.Pogrubiona);
  p->setFont(f);
  p->setPen(Kolor(wyglad.KolorTekstu));
  const QFontMetrics m(f);
  // QRect::bottom() is top + height - 1, hence the + 1: a row with top 20 and height 24 has its
  // middle at (20 + 43 + 1) / 2 = 32, and text 16 high starts at 24.
  const int y = (r.top() + r.bottom() + 1) / 2 - m.height() / 2;
  p->setClipRect(r);
  p->drawText(QRect(r.left() + wyglad.TekstX, y, r.width() - wyglad.TekstX, m.height()),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromUtf8(wyglad.Tekst));
  if (mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
    QPen pioro(Kolor(wyglad.KolorTekstu));
    pioro.setWidth(2);
    p->setPen(pioro);
    p->drawLine(r.left() + 4, r.top() + 10, r.left() + 7, r.top() + 13);
    p->drawLine(r.left() + 7, r.top() + 13, r.left() + 12, r.top() + 8);
  }
  p->restore();
}
