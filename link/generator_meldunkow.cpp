#include "link/generator_meldunkow.h"

#include <array>
#include <vector>

#include "link/obsluga_meldunkow.h"
#include "link/teksty_lacza.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// The field's answers by order suffix, in the order they are applied.
constexpr TOdpowiedzGeneratora Odpowiedzi[] = {
    {"_plus.", "_knpl"},       {"_minus.", "_knmi"},      {"_s1.", "_knstoj"},       {"_s2.", "_knpoc"},
    {"_s3.", "_knpoc"},        {"_s4.", "_knpoc"},        {"_s5.", "_knpoc"},        {"_s6.", "_knpoc"},
    {"_s7.", "_knpoc"},        {"_s8.", "_knpoc"},        {"_s9.", "_knpoc"},        {"_s10.", "_knpoc"},
    {"_s11.", "_knpoc"},       {"_s12.", "_knpoc"},       {"_s13.", "_knpoc"},       {"_s10a.", "_knpoc"},
    {"_s11a.", "_knpoc"},      {"_s12a.", "_knpoc"},      {"_s13a.", "_knpoc"},      {"_sr1.", "_knstoj"},
    {"_sr2.", "_knpoc"},       {"_sr3.", "_knpoc"},       {"_sz.", "_knsz"},         {"_osz.", "_knstoj"},
    {"_ms1.", "_knstoj"},      {"_ms2.", "_knman"},       {"_m1.", "_knstoj"},       {"_m2.", "_knman"},
    {"_z1.", "_knstoj"},       {"_z2.", "_knman"},        {"_od1.", "_knos"},        {"_ot1.", "_knos"},
    {"_os1.", "_knos"},        {"_sp1.", "_knos"},        {"_od2.", "_kndw"},        {"_ot2.", "_kndw"},
    {"_ot3.", "_kndw"},        {"_os2.", "_kndw"},        {"_os3.", "_kndw"},        {"_os4.", "_kndw"},
    {"_sp2.", "_kndw"},        {"_sp3.", "_kndw"},        {"_sp4.", "_kndw"},        {"_wyg.", "_knstoj"},
    {"_zamykaj.", "_knzmk"},   {"_otwieraj.", "_knotw"},
};

// A dark signal's order on an automatic block signal's track names stays unanswered: those heads are
// lit by the line block, not by the order.
constexpr std::string_view TorySBL[] = {"_1p_", "_1n_", "_2p_", "_2n_", "_3p_", "_3n_", "_4p_", "_4n_"};

bool Zawiera(std::string_view t, std::string_view czesc) { return t.find(czesc) != std::string_view::npos; }

bool RozkazSBL(std::string_view male) {
  for (std::string_view w : TorySBL)
    if (Zawiera(male, w)) return true;
  return false;
}

// The crossing's report that a later order overrides.
std::string MeldunekPrzeciwny(const std::string& tekst) {
  const std::string male = MaleAscii(tekst);
  std::string wynik = tekst;
  if (const size_t i = male.find("_knzmk"); i != std::string::npos) return wynik.replace(i, 6, "_knotw");
  if (const size_t i = male.find("_knotw"); i != std::string::npos) return wynik.replace(i, 6, "_knzmk");
  return wynik;
}

}  // namespace

TMeldunekGeneratora MeldunekDlaRozkazu(const Nastawnia& n, const std::string& rozkaz) {
  std::string t = KluczNazwy(n, rozkaz) + ".";
  const std::string przed = t;
  for (const TOdpowiedzGeneratora& o : Odpowiedzi) {
    if (o.Rozkaz == "_wyg." && RozkazSBL(MaleAscii(t))) continue;
    ZamienWszystkieBezWielkosci(t, o.Rozkaz, o.Meldunek);
  }
  const std::string male = MaleAscii(t);
  const bool odpowiedz = t != przed || male.starts_with("gotow_") || Zawiera(male, "_wk") ||
                         (male.starts_with("wk") && (male.ends_with("z.") || male.ends_with("o.")));
  if (!odpowiedz) return {};
  if (t.ends_with('.')) t.pop_back();
  int32_t opoznienie = 1000;
  if (Zawiera(male, "_knpl") || Zawiera(male, "_knmi"))
    opoznienie = 3000;
  else if (Zawiera(male, "_knzmk") || Zawiera(male, "_knotw"))
    opoznienie = 8000;
  return {t, opoznienie};
}

void GenerujMeldunek(Nastawnia& n, const std::string& rozkaz) {
  TMeldunekGeneratora m = MeldunekDlaRozkazu(n, rozkaz);
  if (m.Tekst.empty()) return;
  if (m.Opoznienie == 8000) {
    const std::string przeciwny = MeldunekPrzeciwny(m.Tekst);
    for (TKomunikatOp& k : n.MeldunkiGeneratora)
      if (k.Tekst == przeciwny) k.Tekst.clear();
  }
  DodajMeldunekGeneratora(n, std::move(m.Tekst), m.Opoznienie);
}

void DodajMeldunekGeneratora(Nastawnia& n, std::string tekst, int32_t opoznienie) {
  // One queued inside a step waits for the next run; one queued between steps (a command) is due at it.
  const uint32_t pokolenie = n.KrokWToku ? n.LicznikGeneratora : n.LicznikGeneratora - 1;
  n.MeldunkiGeneratora.push_back({std::move(tekst), opoznienie, pokolenie});
}

void OdliczMeldunkiGeneratora(Nastawnia& n, int32_t dt) {
  // Due entries leave the queue before any is handled: a handler may queue new reports, or run a step
  // of its own from a dialog, and must find the queue whole.
  std::vector<std::string> nalezne;
  for (size_t i = n.MeldunkiGeneratora.size(); i-- > 0;) {
    TKomunikatOp& m = n.MeldunkiGeneratora[i];
    if (m.Pokolenie != n.LicznikGeneratora && m.Opoznienie > 0)
      m.Opoznienie = dt >= m.Opoznienie ? 0 : m.Opoznienie - dt;
    if (m.Opoznienie > 0) continue;
    nalezne.push_back(std::move(m.Tekst));
    n.MeldunkiGeneratora[i] = std::move(n.MeldunkiGeneratora.back());
    n.MeldunkiGeneratora.pop_back();
  }
  for (const std::string& tekst : nalezne)
    if (!tekst.empty()) ObsluzMeldunek(n, tekst);
  ++n.LicznikGeneratora;
}
