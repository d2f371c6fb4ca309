/*
 * Moves edtPort on to the next TD2 port to try and arms the retry countdown; rejected ports
 * collect in OdrzuconePorty, so later calls pass over them too.
 */
#include "link/polaczenie.h"

#include <algorithm>
#include <charconv>

#include "model/nastawnia.h"

namespace {

constexpr int32_t PierwszyPortTD2 = 7424, OstatniPortTD2 = 7434;

bool Odrzucony(const Nastawnia& n, int32_t port) {
  return std::find(n.OdrzuconePorty.begin(), n.OdrzuconePorty.end(), port) != n.OdrzuconePorty.end();
}

}  // namespace

void ZnajdzNastepnyPort(Nastawnia& n, bool odrzuc) {
  int32_t biezacy = PierwszyPortTD2 - 1;
  const char* p = n.edtPort.data();
  // Text that does not begin with a number, or a number too large for int32_t, counts as 7423, so
  // the search starts at 7424.
  if (std::from_chars(p, p + n.edtPort.size(), biezacy).ec != std::errc{}) biezacy = PierwszyPortTD2 - 1;
  if (odrzuc) n.OdrzuconePorty.push_back(biezacy);
  // Compared before adding, so that no number in the field can overflow.
  int32_t nastepny = biezacy >= OstatniPortTD2 ? PierwszyPortTD2 : biezacy + 1;
  while (Odrzucony(n, nastepny) && nastepny <= OstatniPortTD2) ++nastepny;
  if (nastepny > OstatniPortTD2) nastepny = PierwszyPortTD2;
  n.edtPort = std::to_string(nastepny);
  n.CzasPonowieniaTD2 = 2000;
}
