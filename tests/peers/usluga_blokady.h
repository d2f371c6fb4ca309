// The line-block service of the scripted TD2 server: it answers the client's "/bl " requests the way
// the simulator does, for one own element of one scenery on one track, with the remote lines of the
// other players. The Polish requests are taken in both forms a client may send, CP1250 or UTF-8, and
// the form of each is recorded so that a test can say what arrived on the wire.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UslugaBlokadyTD2 {
 public:
  struct LiniaZdalna {
    std::string scenery, hash, line, id;
  };

  std::string Sceneria = "Kolejowo";
  std::string Element = "BorKol";   // the own element's name as the service knows it
  std::string IdElementu = "e1";
  std::vector<LiniaZdalna> Linie;   // the lines of the other sceneries
  std::vector<std::string> Oferty;  // the remote ids the element can be connected with
  int32_t NastepnyUid = 77;         // the uid the next connection gets
  // The element's one track: its uid (-1 not connected), the remote id and the block state.
  int32_t Uid = -1;
  std::string Z;
  int32_t Stan = 0;
  // Each "/bl połącz" and "/bl rozłącz" received: the command, its form and its arguments.
  std::vector<std::string> Polskie;

  std::string OdpowiedzLinii() const {
    std::string j;
    for (const LiniaZdalna& l : Linie)
      j += std::string(j.empty() ? "" : ",") + "{\"scenery\":\"" + l.scenery + "\",\"hash\":\"" + l.hash +
           "\",\"line\":\"" + l.line + "\",\"id\":\"" + l.id + "\"}";
    return "/bl stan:spk_getLines [" + j + "]";
  }
  std::string OdpowiedzStanow() const {
    std::string oferty;
    for (const std::string& o : Oferty) oferty += std::string(oferty.empty() ? "" : ",") + "\"" + o + "\"";
    return "/bl stan:spk_getStates {\"" + Sceneria + "\":[{\"id\":\"" + IdElementu + "\",\"elementName\":\"" +
           Element + "\",\"canBeConnectedWith\":[" + oferty + "],\"status\":[{\"signalBlockUID\":" +
           std::to_string(Uid) + ",\"connectedWith\":\"" + Z + "\",\"state\":" + std::to_string(Stan) + "}]}]}";
  }

  // The replies to one received line; none for a line that is no request of the service.
  std::vector<std::string> Odpowiedz(const std::string& linia) {
    if (linia == "/bl linie") return {OdpowiedzLinii()};
    if (linia == "/bl stany") return {OdpowiedzStanow()};
    std::vector<std::string> a;
    if (Polecenie(linia, "połącz", "po\xB3\xB9" "cz", a) && a.size() == 5 && a[0] == IdElementu && a[1] == "1") {
      Uid = NastepnyUid++;
      Z = a[2];
      Stan = 0;
      return {OdpowiedzStanow()};
    }
    if (Polecenie(linia, "rozłącz", "roz\xB3\xB9" "cz", a) && a.size() == 1 && a[0] == std::to_string(Uid)) {
      Uid = -1;
      Z.clear();
      Stan = 0;
      return {OdpowiedzStanow()};
    }
    if (Polecenie(linia, "przycisk", "przycisk", a) && a.size() == 3 && a[1] == std::to_string(Uid) &&
        a[2] == IdElementu) {
      for (const auto& [kod, stan] : StanPoPrzycisku)
        if (a[0] == kod) Stan = stan;
      return {OdpowiedzStanow()};
    }
    return {};
  }

 private:
  // The state the service reports after a button of the own end.
  static constexpr std::pair<std::string_view, int32_t> StanPoPrzycisku[] = {
      {"WBL", 1}, {"-WBL", 0}, {"POZ", 6}, {"KO", 0},
  };

  // Whether the line is "/bl <name> ..." in either form; the blank-separated arguments into a.
  bool Polecenie(const std::string& linia, std::string_view utf8, std::string_view cp1250,
                 std::vector<std::string>& a) {
    for (const auto& [nazwa, forma] : {std::pair{utf8, "UTF-8"}, std::pair{cp1250, "CP1250"}}) {
      const std::string prefiks = "/bl " + std::string(nazwa) + " ";
      if (!linia.starts_with(prefiks)) continue;
      a.clear();
      std::string reszta = linia.substr(prefiks.size());
      for (size_t od = 0; od <= reszta.size();) {
        size_t k = reszta.find(' ', od);
        if (k == std::string::npos) k = reszta.size();
        a.push_back(reszta.substr(od, k - od));
        od = k + 1;
      }
      if (utf8 != cp1250) Polskie.push_back(std::string(utf8) + " " + forma + " " + reszta);
      return true;
    }
    return false;
  }
};
