/*
 * Builds one large station text out of a small one by rewriting its lines once per copy. A first
 * pass over the text finds how far each copy must move. Then every line is split into tokens, its
 * keyword is looked up in a rule table, and the rule says which token positions are shifted and
 * which get the copy's prefix. Names and the references to them go through the same prefixing, so
 * each copy refers to its own elements.
 */
#include "bench/generator_stacji.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/tokenizer_pulpitu.h"
#include "common/vu_liczby.h"

namespace {

// Which tokens of a line kind are x coordinates, names, and lists or patterns of names.
struct TRegulaKopii {
  std::string_view Slowo;
  std::vector<int> X;      // shifted to the right
  std::vector<int> Nazwy;  // names and comma lists of names (block-end markers and "none" kept)
  std::vector<int> Wzorce; // "od-do;opóźnienie" slots of an SSP
  bool Raz = false;        // only in the first copy
  bool WszystkieNazwy = false;  // every token after the keyword is a name
};

const std::vector<TRegulaKopii>& Reguly() {
  // Positions count tokens from the keyword, which is 0, so {"odc", {3, 5, 7, 9}, {1, 2}} shifts
  // four numbers and prefixes two names. A row with empty lists, such as "zamien", repeats its
  // tokens unchanged in every copy.
  static const std::vector<TRegulaKopii> r = {
      {"czas", {}, {}, {}, true},
      {"ekrany", {}, {}, {}, true},
      {"obraz", {}, {}, {}, true},
      {"odc", {3, 5, 7, 9}, {1, 2}, {}},
      {"zw", {5, 7, 9, 11}, {1, 2, 3}, {}},
      {"ct", {2, 4, 6}, {1}, {}},
      {"sygn", {2, 4, 6}, {1, 14, 25}, {}},
      {"prz", {3, 5}, {1, 2}, {}},
      {"przsz", {3, 5}, {1, 2, 8, 9, 10, 11, 12, 13, 14, 15}, {17, 18, 19, 20, 21, 22, 23, 24}},
      {"pbl", {3}, {1, 2, 7, 8, 9, 10, 11}, {}},
      {"blin", {5}, {1, 2, 3, 4}, {}},
      {"obj", {2}, {}, {}},
      {"wariant", {}, {1, 2, 3}, {}},
      {"zakaz", {}, {1, 2, 3}, {}},
      {"zamien", {}, {}, {}},
      {"przebBZ", {}, {}, {}, false, true},
      {"przebBZm", {}, {}, {}, false, true},
      {"defOB", {}, {1, 2}, {}},
      {"defDo", {}, {1, 3}, {}},
      {"defZwTO", {}, {1, 2}, {}},
      {"defZwTOm", {}, {1, 2}, {}},
      {"defSDH", {}, {1, 2}, {}},
  };
  return r;
}

// One name with the copy's prefix; "none", "*" and the position suffixes of dependency items stay.
std::string Nazwa(std::string_view nazwa, const std::string& przedrostek) {
  if (nazwa.empty() || nazwa == "none" || nazwa == "*") return std::string(nazwa);
  return przedrostek + std::string(nazwa);
}

// A comma list (or a "/" pair of dependency heads), each item with the prefix.
std::string Lista(std::string_view lista, const std::string& przedrostek, std::string_view separatory) {
  std::string wynik;
  size_t poczatek = 0;
  for (size_t i = 0; i <= lista.size(); ++i) {
    // The step past the last character closes the final item, and empty items stay empty: "a,,b"
    // in copy 1 becomes "k1_a,,k1_b".
    if (i == lista.size() || separatory.find(lista[i]) != std::string_view::npos) {
      wynik += Nazwa(lista.substr(poczatek, i - poczatek), przedrostek);
      if (i < lista.size()) wynik += lista[i];
      poczatek = i + 1;
    }
  }
  return wynik;
}

// An empty result means the line is left out of this copy. Copy 0 is prefixed too, with "k0_",
// though its shift is 0.
std::string Linia(std::string_view linia, int32_t kopia, int32_t przesuniecie) {
  std::vector<std::string_view> t;
  PodzielLiniePulpitu(linia, t);
  if (t.size() < 2) return {};
  const auto& reguly = Reguly();
  const auto r = std::find_if(reguly.begin(), reguly.end(), [&](const TRegulaKopii& x) { return x.Slowo == t[0]; });
  if (r == reguly.end()) return std::string(linia);
  if (r->Raz) return kopia == 0 ? std::string(linia) : std::string();
  const std::string przedrostek = "k" + std::to_string(kopia) + "_";
  std::vector<std::string> wynik(t.begin(), t.end());
  for (int i : r->X) {
    int32_t x = 0;
    // A position beyond a short line, or a token that is no number, is passed over and keeps its
    // text.
    if (i < static_cast<int>(t.size()) && VUStrToInt32(t[i], x)) wynik[i] = std::to_string(x + przesuniecie);
  }
  auto nazwy = [&](int i) {
    if (i < static_cast<int>(t.size())) wynik[i] = Lista(t[i], przedrostek, ",/");
  };
  for (int i : r->Nazwy) nazwy(i);
  if (r->WszystkieNazwy) {
    for (int i = 1; i < static_cast<int>(t.size()); ++i) nazwy(i);
  }
  for (int i : r->Wzorce) {
    if (i >= static_cast<int>(t.size())) continue;
    const std::string_view w = t[i];
    // Without a semicolon the whole token is the pattern. In copy 2 "a-b;5" becomes "k2_a-k2_b;5",
    // the part from the semicolon on being kept.
    const size_t srednik = std::min(w.find(';'), w.size());
    wynik[i] = Lista(w.substr(0, srednik), przedrostek, ",-") + std::string(w.substr(srednik));
  }
  std::string s;
  for (const auto& x : wynik) {
    if (!s.empty()) s += ' ';
    s += x;
  }
  return s;
}

}  // namespace

std::string GenerujStacje(const std::string& wzorzec, int32_t kopie) {
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(wzorzec, linie);
  int32_t szerokosc = 0;
  for (auto l : linie) {
    std::vector<std::string_view> t;
    PodzielLiniePulpitu(l, t);
    for (size_t i = 1; i < t.size(); ++i) {
      int32_t v = 0;
      // Every integer counts here, not only x coordinates, so the shift may exceed the real width.
      if (VUStrToInt32(t[i], v)) szerokosc = std::max(szerokosc, v);
    }
  }
  // A largest number of 64 gives a shift of 80, so copy 2 starts 160 to the right.
  szerokosc = std::min(szerokosc + 16, 100000);
  std::string wynik;
  // The lower bound of 1 keeps a negative count from turning into a huge size.
  wynik.reserve(wzorzec.size() * static_cast<size_t>(std::max(kopie, 1)));
  for (int32_t k = 0; k < kopie; ++k) {
    for (auto l : linie) {
      const std::string s = Linia(l, k, k * szerokosc);
      if (s.empty()) continue;
      wynik += s;
      wynik += "\r\n";
    }
  }
  return wynik;
}

int32_t KopieDlaOdcinkow(const std::string& wzorzec, int32_t odcinki) {
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(wzorzec, linie);
  int32_t wKopii = 0;
  for (auto l : linie) wKopii += l.starts_with("odc ");
  // Rounds up: 7 sections per copy and 20 wanted give (20 + 6) / 7 = 3 copies.
  return wKopii == 0 ? 0 : (odcinki + wKopii - 1) / wKopii;
}
