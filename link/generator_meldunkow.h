// The test-mode report generator: without a simulator the program answers its own orders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Nastawnia;

// One row of the generator's answers: an order suffix (with the "." that marks the order's end) and
// the report suffix that replaces it.
struct TOdpowiedzGeneratora {
  std::string_view Rozkaz, Meldunek;
};

// The report the field would send back for an order, with its delay in ms; an empty text when the
// order gets no answer.
struct TMeldunekGeneratora {
  std::string Tekst;
  int32_t Opoznienie = 0;
};
TMeldunekGeneratora MeldunekDlaRozkazu(const Nastawnia& n, const std::string& rozkaz);

// Turns an order into the report the field would send back and queues it in MeldunkiGeneratora; a
// crossing's opposite report still queued is cancelled (the later order wins).
void GenerujMeldunek(Nastawnia& n, const std::string& rozkaz);

// Queues one generated report; it is first counted down at the next run of the queue.
void DodajMeldunekGeneratora(Nastawnia& n, std::string tekst, int32_t opoznienie);

// The step's generator queue: each delay falls by dt (not below 0), except for entries queued since
// the last run; the due entries are taken out first, then each one with a text goes to ObsluzMeldunek.
void OdliczMeldunkiGeneratora(Nastawnia& n, int32_t dt);
