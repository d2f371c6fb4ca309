// The test mode of the command "debug": the hidden recorder controls become usable and, when no
// simulator was chosen, the built-in report generator starts and answers the handshake itself.
#pragma once

struct Nastawnia;

// Enables the hidden test controls and records I "Tryb testowy". Only while the link is unconfirmed
// and no link mode was chosen: starts the report generator, confirms the link with the station's own
// ready report and queues a "circuit free" report for every track circuit, ten per 10 ms.
void WlaczTrybTestowy(Nastawnia& n);
