// The core's handlers of the three events of a line-block end object (TObjSBL); the loader binds every
// object's events to them.
#pragma once

#include <string>

struct Nastawnia;
class TObjSBL;

// An indication for the sender's line end: "stop" and "ostop" hold or free its exit signal; the others
// are carried out as commands on the line end.
void SBLOnKomunikat(Nastawnia& n, TObjSBL& sender, const std::string& tekst);
// Whether the indication may be carried out now for the sender's line end.
bool SBLOnPozwolenie(Nastawnia& n, TObjSBL& sender, const std::string& tekst);
// A block button for TD2, pressed for a line end worked together with TD2.
void SBLOnPrzycisk(Nastawnia& n, TObjSBL& sender, const std::string& kod);
// Records, as an alarm on the sender's line end, what the end did on the simulator's word alone.
void SBLOnAlarm(Nastawnia& n, TObjSBL& sender, const std::string& tekst);
