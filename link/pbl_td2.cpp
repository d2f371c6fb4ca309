/*
 * Keeps the own line ends in step with the line-block service and lets the operator pair one with
 * a remote line. Once the scenery is known and the link ready, the timer asks for the lines; their
 * reply leads to a request for the states, which ObsluzStany matches to LinieWlasne by name and
 * track. For a pairing, WybierzLinie marks the line, the states supply its offers, the timer shows
 * them and MenuLiniiClick sends the request. A line counts as connected or disconnected only when
 * a states reply says so, not when the request is sent.
 */
#include "link/pbl_td2.h"

#include <algorithm>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "common/vu_teksty.h"

namespace {

using json = nlohmann::json;

constexpr std::string_view PrefiksLinii = "/bl stan:spk_getLines ";
constexpr std::string_view PrefiksStanow = "/bl stan:spk_getStates ";

// A reply larger than this is no honest list of lines; it is dropped unread.
constexpr size_t NajdluzszaOdpowiedz = 1 << 20;

// With exceptions off, bad JSON gives a discarded value, just as an oversized text does. It is
// neither array nor object, so the callers' type tests turn it away.
json Parsuj(std::string_view tekst) {
  if (tekst.size() > NajdluzszaOdpowiedz) return json(json::value_t::discarded);
  return json::parse(tekst.begin(), tekst.end(), nullptr, false);
}

// A member of the expected type, else the default: a missing member is read as absent.
std::string Tekst(const json& o, const char* klucz) {
  const auto it = o.find(klucz);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t Liczba(const json& o, const char* klucz, int64_t domyslna) {
  const auto it = o.find(klucz);
  return it != o.end() && it->is_number_integer() ? it->get<int64_t>() : domyslna;
}

// Whether every named member present has the type the service sends; an entry that does not is
// skipped whole rather than read with guessed values (a uid given as text is no disconnection).
bool Ksztalt(const json& o, std::initializer_list<const char*> teksty, std::initializer_list<const char*> liczby) {
  if (!o.is_object()) return false;
  for (const char* k : teksty)
    if (const auto it = o.find(k); it != o.end() && !it->is_string()) return false;
  for (const char* k : liczby)
    if (const auto it = o.find(k); it != o.end() && !it->is_number_integer()) return false;
  return true;
}

// Whether a text from the service can stand as one argument of a client line: the ids and hashes go
// back out inside "/bl " lines, and a line break or other control byte in one would end that line
// early and start another of the sender's choosing.
bool JednoSlowo(const std::string& t) {
  // The cast matters: where char is signed, the bytes of a UTF-8 letter are negative and would
  // count as control bytes.
  return std::none_of(t.begin(), t.end(), [](char c) { return uint8_t(c) < 0x20 || uint8_t(c) == 0x7F; });
}

}  // namespace

void TPBLTD2::DodajLinie(int32_t n, const std::string& nazwa, int32_t tor) {
  if (!zarejestrowane_.insert(n).second) return;
  // "12Abc" becomes "Abc", while "123" becomes "3": the last character stays even if it is a
  // digit.
  size_t od = 0;
  while (nazwa.size() - od >= 2 && nazwa[od] >= '0' && nazwa[od] <= '9') ++od;
  TLiniaTD2 l;
  l.n = n;
  l.elementName = nazwa.substr(od);
  l.track = tor;
  LinieWlasne.push_back(std::move(l));
}

void TPBLTD2::UstawScenerie(const std::string& sceneria) { Sceneria = sceneria; }

// CzasWyboru is left alone, so a running hold-off goes on after the selection is dropped.
void TPBLTD2::PorzucWybor() {
  Wybrana = -1;
  DwaTory = false;
  IdWybranego.clear();
  MoznaPolaczycZ.clear();
  MenuZbudowane = false;
}

void TPBLTD2::ObsluzTimer(int32_t dt) {
  if (Wybrana >= 0 && !MoznaPolaczycZ.empty() && !MenuZbudowane) {
    TVUArrayOfString pozycje;
    for (const std::string& id : MoznaPolaczycZ)
      for (const TLiniaZdalnaTD2& z : LinieZdalne)
        if (z.id == id) pozycje.push_back(z.scenery + " / " + z.line);
    VUNaturalSort(pozycje);
    // Offers whose ids are not yet in LinieZdalne give no captions; the flag then stays false and
    // the next step tries again, so the states may arrive before the lines.
    if (!pozycje.empty()) {
      // Set before OnMenu, so a timer step run during the callback does not open the menu again.
      MenuZbudowane = true;
      PozycjeMenu = pozycje;
      if (OnMenu) OnMenu(PozycjeMenu);
    }
  }
  // Above 0 the time runs down and drops the selection at 0; below 0 it only climbs back: -1000
  // with dt 50 takes 20 steps and drops nothing.
  if (CzasWyboru > 0) {
    CzasWyboru = std::max(0, CzasWyboru - dt);
    if (CzasWyboru == 0 && Wybrana >= 0) PorzucWybor();
  } else if (CzasWyboru < 0) {
    CzasWyboru = std::min(0, CzasWyboru + dt);
  }
  const bool gotowe = !OnLaczeGotowe || OnLaczeGotowe();
  if (!Sceneria.empty() && !LinieZadane && OnTxKom && gotowe) {
    LinieZadane = true;
    OnTxKom("/bl linie");
  }
}

void TPBLTD2::MenuLiniiClick(const std::string& pozycja) {
  // A choice cancels the countdown that closing the menu may have started.
  CzasWyboru = -1000;
  const TLiniaZdalnaTD2* wybrana = nullptr;
  for (const TLiniaZdalnaTD2& z : LinieZdalne)
    if (z.scenery + " / " + z.line == pozycja) wybrana = &z;
  if (!wybrana || Wybrana < 0 || Wybrana >= int32_t(LinieWlasne.size())) return;
  const TLiniaTD2& l = LinieWlasne[Wybrana];
  // On a two-track element the numbers cross: own track 1 asks for remote 2, own track 2 for
  // remote 1. A single track asks for 1.
  const char* dwa = DwaTory && l.track == 1 ? "2" : "1";
  Wyslij("/bl połącz " + IdWybranego + " " + std::to_string(l.track) + " " + wybrana->id + " " + dwa + " " +
         wybrana->hash);
}

void TPBLTD2::MenuLiniiClose() {
  // If the choice came first, CzasWyboru is already negative and the selection survives the
  // closing, so the two events may come in either order.
  if (CzasWyboru == 0) CzasWyboru = 1000;
}

void TPBLTD2::WybierzLinie(int32_t n) {
  for (size_t i = 0; i < LinieWlasne.size(); ++i) {
    if (LinieWlasne[i].n != n) continue;
    // Old offers must go first, because ObsluzStany takes new ones only while MoznaPolaczycZ is
    // empty.
    PorzucWybor();
    Wybrana = int32_t(i);
    if (LinieZdalne.empty()) Wyslij("/bl linie");
    if (!Stany.empty()) {
      // A copy, because ObsluzKomunikat assigns Stany and then goes on reading its argument.
      const std::string stany = Stany;
      ObsluzKomunikat(stany);
    } else {
      Wyslij("/bl stany");
    }
    return;
  }
}

void TPBLTD2::RozlaczLinie(int32_t n) {
  // The stored uid stays until a states reply reports the line free; ObsluzStany clears it then.
  for (const TLiniaTD2& l : LinieWlasne)
    if (l.n == n) Wyslij("/bl rozłącz " + l.signalBlockUID);
  if (Wybrana >= 0 && Wybrana < int32_t(LinieWlasne.size()) && LinieWlasne[Wybrana].n == n) PorzucWybor();
}

int32_t TPBLTD2::WyslijPrzycisk(int32_t n, const std::string& tekst) {
  for (const TLiniaTD2& l : LinieWlasne) {
    if (l.n != n) continue;
    if (tekst.starts_with("/bl"))
      Wyslij(tekst + " " + l.signalBlockUID);
    else
      Wyslij("/bl przycisk " + tekst + " " + l.signalBlockUID + " " + l.elementId);
  }
  return 0;
}

void TPBLTD2::ObsluzKomunikat(const std::string& komunikat) {
  if (komunikat.starts_with(PrefiksLinii)) {
    ObsluzLinie(komunikat.substr(PrefiksLinii.size()));
  } else if (komunikat.starts_with(PrefiksStanow)) {
    // Kept with its prefix, so WybierzLinie can feed it through this method again.
    Stany = komunikat;
    ObsluzStany(komunikat.substr(PrefiksStanow.size()));
  }
}

void TPBLTD2::ObsluzLinie(const std::string& tekst) {
  // Each reply replaces the whole list; an unreadable one leaves it empty, and WybierzLinie then
  // asks again.
  LinieZdalne.clear();
  const json j = Parsuj(tekst);
  if (j.is_array()) {
    for (const json& e : j) {
      if (!Ksztalt(e, {"scenery", "hash", "line", "id"}, {})) continue;
      if (!JednoSlowo(Tekst(e, "hash")) || !JednoSlowo(Tekst(e, "id"))) continue;
      LinieZdalne.push_back({Tekst(e, "scenery"), Tekst(e, "hash"), Tekst(e, "line"), Tekst(e, "id")});
    }
  }
  // The first states are asked for after the lines, so that NazwaZdalnej can name the far ends.
  if (Stany.empty()) Wyslij("/bl stany");
}

std::string TPBLTD2::NazwaZdalnej(const std::string& id) const {
  // An unknown id gives "?", not "", which OnPolaczenie would pass on as a disconnection.
  std::string nazwa = "?";
  for (const TLiniaZdalnaTD2& z : LinieZdalne)
    if (z.id == id) nazwa = z.scenery + " / " + z.line;
  return nazwa;
}

void TPBLTD2::ObsluzStany(const std::string& tekst) {
  if (Sceneria.empty()) return;
  const json j = Parsuj(tekst);
  if (!j.is_object()) return;
  const auto it = j.find(Sceneria);
  if (it == j.end() || !it->is_array()) return;
  for (const json& e : *it) {
    if (!Ksztalt(e, {"id", "elementName"}, {"lineTracks"})) continue;
    const std::string nazwa = Tekst(e, "elementName");
    const std::string id = Tekst(e, "id");
    if (!JednoSlowo(id)) continue;
    if (Wybrana >= 0 && Wybrana < int32_t(LinieWlasne.size()) && LinieWlasne[Wybrana].elementName == nazwa &&
        MoznaPolaczycZ.empty()) {
      DwaTory = Liczba(e, "lineTracks", 1) == 2;
      IdWybranego = id;
      const auto oferty = e.find("canBeConnectedWith");
      if (oferty != e.end() && oferty->is_array())
        for (const json& o : *oferty)
          if (o.is_string()) MoznaPolaczycZ.push_back(o.get<std::string>());
    }
    const auto statusy = e.find("status");
    if (statusy == e.end() || !statusy->is_array()) continue;
    // The position gives the track: entry 0 is track 1, entry 1 is track 2. A malformed entry is
    // skipped but still counts.
    for (size_t k = 0; k < statusy->size(); ++k) {
      const json& s = (*statusy)[k];
      if (!Ksztalt(s, {"connectedWith"}, {"signalBlockUID", "state"})) continue;
      // A missing uid reads as -1, which means not connected.
      const std::string uid = std::to_string(Liczba(s, "signalBlockUID", -1));
      const int32_t stan = int32_t(Liczba(s, "state", 0));
      for (size_t li = 0; li < LinieWlasne.size(); ++li) {
        TLiniaTD2& l = LinieWlasne[li];
        if (l.elementName != nazwa || l.track != int32_t(k) + 1) continue;
        // Copied because the callbacks might change LinieWlasne; l is not used after them, and the
        // state test below indexes the list afresh.
        const int32_t numer = l.n;
        if (uid != "-1" && l.signalBlockUID.empty()) {
          l.elementId = id;
          l.signalBlockUID = uid;
          if (OnPolaczenie) OnPolaczenie(numer, NazwaZdalnej(Tekst(s, "connectedWith")));
          if (Wybrana == int32_t(li)) PorzucWybor();
        } else if (uid == "-1" && !l.signalBlockUID.empty()) {
          l.elementId.clear();
          l.signalBlockUID.clear();
          if (OnPolaczenie) OnPolaczenie(numer, "");
          if (OnStan) OnStan(numer, 0);
        }
        // A line connected just above gets its state at once. A freed one has an empty uid, which
        // differs from "-1", so the 0 already sent stands.
        if (LinieWlasne[li].signalBlockUID == uid && OnStan) OnStan(numer, stan);
      }
    }
  }
}
