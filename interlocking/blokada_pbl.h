// The semi-automatic line block: the operator's block commands on one end of a PBL line.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// The block commands, numbered as the line ends exchange them.
namespace PolecenieBlokady {
constexpr int32_t WBL = 1;   // give the request
constexpr int32_t oWBL = 2;  // take the request (or the permission) back
constexpr int32_t POZ = 3;   // grant the permission
constexpr int32_t KO = 4;    // end of the block (arrival)
constexpr int32_t DPO = 5;   // dispatch message without a route
constexpr int32_t DKO = 6;   // arrival expected without a route
}  // namespace PolecenieBlokady

// Applies one block command to the end PBLe[koniec] and its partner.
void ObsluzPoleceniePBL(Nastawnia& n, int32_t koniec, int32_t polecenie);
// The partner of the end PBLe[koniec]: the other end that names it as it names the other (the last
// such), -1 when none. The commands and the step's own changes both go by it.
int32_t PartnerPBL(const Nastawnia& n, int32_t koniec);
// Whether the section or switch circuit of that name is occupied; a name of no circuit counts as
// occupied.
bool SprawdzZajetosc(const Nastawnia& n, const std::string& nazwa);

// The step's share. Every signal whose train proceed changed since the last step: the block end its
// route leads to, or whose entry signal it is, follows the change; the open-line crossings of the route
// are switched on in the same pass (WlaczSSPPoZmianieSygnalu).
void ObsluzZmianySygnalowPBL(Nastawnia& n);
// The block ends' countdowns, lowered by dt; an end whose countdown runs out returns to its rest state
// with its partner.
void OdliczPBL(Nastawnia& n, int32_t dt);
