// The objects built from the layout's dependency entries ("defOB", "defDo", "defZwTO", "defZwTOm",
// "defSDH"); owned by DefinicjeZWOB, DefinicjeSygnDZ and DefinicjeSDH.
#pragma once

// One extra-dependency definition.
class TDefDodZal {
 public:
  virtual ~TDefDodZal() = default;
};

// A "defOB" entry: flank protection of a switch.
class TDefZWOB : public TDefDodZal {};

// A "defDo", "defZwTO" or "defZwTOm" entry of a signal.
class TDefSygnDZ : public TDefDodZal {};

// A "defSDH" entry: a speed limit between two groups of signals.
class TDefSDH {
 public:
  virtual ~TDefSDH() = default;
};
