// Track circuits: one TOdcIT per distinct circuit name with the elements of other circuits that touch
// it, found by walking the drawn geometry; and, for every signal that may start routes, the section in
// front of it.
#pragma once

struct Nastawnia;

// Rebuilds OdcinkiIT and sets OdcinekStartowy and KierunekOdcinka of the route start signals.
// Needs the track index of the loaded station (built by linking before it).
void ZbudujOdcinkiIT(Nastawnia& n);
