// The owner drawing of the program's menus (the panel popup, the route kind popup and the menu bar
// with its menus): the look of each item is the console's WygladPozycji; this style only paints it.
// An item with a handler carries the property "akcja".
#pragma once

#include <QProxyStyle>
#include <functional>

class TStylMenu : public QProxyStyle {
  Q_OBJECT

 public:
  TStylMenu();
  void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                   const QWidget* w = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* opt = nullptr, const QWidget* w = nullptr,
                QStyleHintReturn* ret = nullptr) const override;
};

// The style shared by every menu of the program.
TStylMenu* StylMenu();
// Marks an action as one with a handler (drawn bold).
void UstawAkcje(class QAction* a, bool akcja = true);
// Calls akcja each time the mouse leaves the menu or moves over a separator: no item is highlighted
// then, so a description shown for one has to go.
void PrzyOpuszczeniu(class QMenu* m, std::function<void()> akcja);
