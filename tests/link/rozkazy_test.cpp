// The order path: the simulators' words, the window-message records byte for byte, the replacement
// rules, the held orders and what is recorded when.
#include "link/rozkazy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/obj_przej.h"
#include "link/pbl_zdarzenia.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

// Takes ints so that values above 0x7F, such as 0x80, can stand in the list without a narrowing
// error; each is cut to one char. Zero bytes are kept, which a plain C string literal turned into
// a std::string would lose.
std::string Bajty(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(char(c));
  return s;
}

// Translation looks at the end of the order: "Zw4_plus" loses "_plus" and gains ":+", while a text
// with no known ending passes through as it stands. Letter case is free in "_MINUS" but not in
// "getstate", whose capital form goes out unchanged.
TEST(Rozkazy, TD2Words) {
  struct {
    std::string rozkaz, linia;
  } przypadki[] = {
      {"Zw4_plus", "Zw4:+"},        {"Zw4_MINUS", "Zw4:-"},       {"S2_s1", "S2:S1"},
      {"S2_s5", "S2:S5"},           {"S2_s10", "S2:S10"},         {"S2_s13", "S2:S13"},
      {"S2_s10a", "S2:S10a"},       {"S2_s12a", "S2:S12a"},       {"S2_sz", "S2:Sz"},
      {"S2_ms1", "S2:Ms1"},         {"S2_ms2", "S2:Ms2"},         {"S2_os1", "S2:Os1"},
      {"S2_os4", "S2:Os4"},         {"S2_sp2", "S2:Sp2"},         {"S2_wyg", "S2:Off"},
      {"S2_w19", "S2:W19"},         {"S2_w20", "S2:W20"},         {"S2_ow19", "S2:W19W20Off"},
      {"S2_ow20", "S2:W19W20Off"},  {"S5_w21_1", "S5:W21_1"},     {"S5_w21_15", "S5:W21_15"},
      {"S5_w21_0", "S5:W21Off"},    {"S5_w21_4", "S5_w21_4"},     {"S5_w21_6", "S5_w21_6"},
      {"S2_osp1", "S2:Osp1"},       {"S2_osp2", "S2:Osp2"},       {"S2_sr1", "S2_sr1"},
      {"S2_m1", "S2_m1"},           {"Wk3:Zmk", "Wk3:Zmk"},       {"K1:numer", "K1:numer"},
      {"getstate", "GetState"},     {"GETSTATE", "GETSTATE"},     {"gotow_nowa", "gotow_nowa"},
      {"S2_s1x", "S2_s1x"},  // a suffix only counts at the end
  };
  for (const auto& p : przypadki) {
    // A new core for each order keeps the transport and the log down to one entry, so whole lists
    // can be compared.
    RdzenLacza r(Tryb::TD2);
    WyslijRozkaz(r.n, p.rozkaz);
    EXPECT_EQ(r.transport.Linie, Linie{p.linia}) << p.rozkaz;
    // The record holds the translated words, not the order as the caller gave it.
    EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R " + p.linia}) << p.rozkaz;
  }
}

// Here the order is put in lower case unless RozrWielZn is set, and "_plus" becomes a bare "+",
// with no colon. "S2_sz" gains a "1" and gives "s2_sz1".
TEST(Rozkazy, MaSzynaWords) {
  struct {
    std::string rozkaz;
    bool rozrWielZn;
    std::string tekst;
  } przypadki[] = {
      {"Zw4_plus", false, "zw4+"},  {"Zw4_Minus", false, "zw4-"}, {"Zw4_plus", true, "Zw4+"},
      {"S2_sz", false, "s2_sz1"},   {"S2_s10a", false, "s2_s10a"}, {"Wk3:Zmk", false, "wk3z"},
      {"Wk3:OTW", false, "wk3o"},   {"P1_zamykaj", false, "p1_zamykaj"}, {"S2_w24", false, "s2_w24"},
      {"_sz", false, "_sz"},  // too short for the "1"
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::MaszynaTCP);
    r.n.RozrWielZn = p.rozrWielZn;
    WyslijRozkaz(r.n, p.rozkaz);
    // The ";" ends each item on the wire only; the record on the next check is without it.
    EXPECT_EQ(r.transport.Linie, Linie{p.tekst + ";"}) << p.rozkaz;
    EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R " + p.tekst}) << p.rozkaz;
  }
}

// "_osz" has no fixed translation: the signal's state decides. Any one of the three flags turns it
// into the S1 aspect, and with none set the signal goes dark ("Off" or "wyg"). The signal is
// looked up by name, so it has to be in Sygnaly before the order is sent.
TEST(Rozkazy, SubstitutionSignalOffDependsOnTheSignal) {
  struct {
    bool startPoc, startMan, koniecPoc;
    std::string td2, maszyna;
  } przypadki[] = {
      {true, false, false, "S2:S1", "s2_s1"},
      {false, true, false, "S2:S1", "s2_s1"},
      {false, false, true, "S2:S1", "s2_s1"},
      {false, false, false, "S2:Off", "s2_wyg"},
  };
  for (const auto& p : przypadki) {
    for (Tryb t : {Tryb::TD2, Tryb::MaszynaTCP}) {
      RdzenLacza r(t);
      TSygn s;
      s.Nazwa = "S2";
      s.StartPoc = p.startPoc, s.StartMan = p.startMan, s.KoniecPoc = p.koniecPoc;
      r.n.Sygnaly.push_back(s);
      WyslijRozkaz(r.n, "S2_osz");
      // Only the MaSzyna text gets the ";" terminator.
      EXPECT_EQ(r.transport.Linie, Linie{t == Tryb::TD2 ? p.td2 : p.maszyna + ";"});
    }
  }
  // With no signal found there are no flags to read, and the order falls back to the "Off" form.
  RdzenLacza r(Tryb::TD2);  // no such signal
  WyslijRozkaz(r.n, "S9_osz");
  EXPECT_EQ(r.transport.Linie, Linie{"S9:Off"});
}

// A record is two four-byte numbers with the low byte first, a length byte, the text and a closing
// zero. The first number repeats dwData: 0x37305545 is stored as 45 55 30 37. The second is 2 for
// the switch order and 9 for ODSWIT, whichever case the text leaves in.
TEST(Rozkazy, WindowMessageRecordsByteForByte) {
  RdzenLacza r(Tryb::MaszynaWM);
  WyslijRozkaz(r.n, "Zw4_plus");
  WyslijRozkaz(r.n, "ODSWIT");
  r.n.RozrWielZn = 1;  // the layout keeps the case: still MaSzyna's refresh request
  WyslijRozkaz(r.n, "ODSWIT");
  ASSERT_EQ(r.transport.Rekordy.size(), 3u);
  for (const auto& rek : r.transport.Rekordy) EXPECT_EQ(rek.dwData, 0x37305545u);
  // The length byte counts the text alone: 4 for "zw4+", without the closing zero.
  EXPECT_EQ(r.transport.Rekordy[0].Dane, Bajty({0x45, 0x55, 0x30, 0x37, 2, 0, 0, 0, 4, 'z', 'w', '4', '+', 0}));
  EXPECT_EQ(r.transport.Rekordy[1].Dane,
            Bajty({0x45, 0x55, 0x30, 0x37, 9, 0, 0, 0, 6, 'o', 'd', 's', 'w', 'i', 't', 0}));
  EXPECT_EQ(r.transport.Rekordy[2].Dane,
            Bajty({0x45, 0x55, 0x30, 0x37, 9, 0, 0, 0, 6, 'O', 'D', 'S', 'W', 'I', 'T', 0}));
  EXPECT_EQ(Teksty(r.n.memLogRoz), (Linie{"R zw4+", "R odswit", "R ODSWIT"}));
}

// The length is held in a single byte, so 300 characters could not be described by it. The text is
// cut to 247, giving a record of 8 + 1 + 247 + 1 = 257 bytes, still closed by its zero.
TEST(Rozkazy, LongOrderIsCutInTheRecord) {
  const std::string dlugi(300, 'a');
  const std::string rek = RekordRozkazu(dlugi);
  ASSERT_EQ(rek.size(), 8u + 1 + 247 + 1);
  // The cast matters where char is signed: there 247 would read as -9.
  EXPECT_EQ(uint8_t(rek[8]), 247);
  EXPECT_EQ(rek.substr(9, 247), std::string(247, 'a'));
  EXPECT_EQ(rek.back(), '\0');
}

// Over window messages each of the two orders yields a pair: a 20-byte pause record, then the
// usual text record. Indexes 0 and 2 are therefore the pause records of "pauza" and "unpauza", and
// they differ only in byte 16, which is 2 or 0.
TEST(Rozkazy, PauseRecordOnlyOverWindowMessages) {
  RdzenLacza r(Tryb::MaszynaWM);
  WyslijRozkaz(r.n, "pauza");
  WyslijRozkaz(r.n, "unpauza");
  ASSERT_EQ(r.transport.Rekordy.size(), 4u);  // each record, then the order itself
  EXPECT_EQ(r.transport.Rekordy[0].Dane,
            Bajty({0x45, 0x55, 0x30, 0x37, 5, 0, 0, 0, 3, 0, 0, 0, 0x00, 0x00, 0x80, 0x3E, 2, 0, 0, 0}));
  EXPECT_EQ(r.transport.Rekordy[2].Dane,
            Bajty({0x45, 0x55, 0x30, 0x37, 5, 0, 0, 0, 3, 0, 0, 0, 0x00, 0x00, 0x80, 0x3E, 0, 0, 0, 0}));
  // Skipping the first 8 bytes leaves the length byte, the text and the closing zero.
  EXPECT_EQ(r.transport.Rekordy[1].Dane.substr(8), Bajty({5, 'p', 'a', 'u', 'z', 'a', 0}));

  RdzenLacza t(Tryb::TD2);
  WyslijRozkaz(t.n, "pauza");
  EXPECT_TRUE(t.transport.Rekordy.empty());
  EXPECT_EQ(t.transport.Linie, Linie{"pauza"});
}

// An order ending in "_w24" is held in OpoznioneRozkazy and sent by OdliczOpoznioneRozkazy on its
// tenth call. Nothing is sent or recorded at the time of the order.
TEST(Rozkazy, HeldW24GoesOutTenStepsLater) {
  RdzenLacza r(Tryb::TD2);
  WyslijRozkaz(r.n, "S3_w24");
  EXPECT_TRUE(r.transport.Linie.empty());
  // Nine calls, one short of the release.
  for (int krok = 1; krok < 10; ++krok) OdliczOpoznioneRozkazy(r.n);
  EXPECT_TRUE(r.transport.Linie.empty());
  OdliczOpoznioneRozkazy(r.n);
  EXPECT_EQ(r.transport.Linie, Linie{"S3:W24"});
  // The "(op)" mark is added to the record only; the line sent is plain "S3:W24".
  EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R S3:W24 (op)"});
  EXPECT_TRUE(r.n.OpoznioneRozkazy.empty());
}

// In the TD2 mode these orders end inside the program. "_ow24" is dropped rather than held like
// "_w24", and the crossing orders only set or clear ZadanieZamkniecia on the object named before
// the underscore. The MaSzyna mode sends "p1_zamykaj" as text instead.
TEST(Rozkazy, TD2DropsAndCrossingDemands) {
  RdzenLacza r(Tryb::TD2);
  r.n.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>("P1", true, true, true, -1, 0, true));
  WyslijRozkaz(r.n, "S3_ow24");
  WyslijRozkaz(r.n, "P1_zamykaj");
  EXPECT_TRUE(r.n.ObiektyPrzej[0]->ZadanieZamkniecia);
  WyslijRozkaz(r.n, "P1_otwieraj");
  EXPECT_FALSE(r.n.ObiektyPrzej[0]->ZadanieZamkniecia);
  EXPECT_TRUE(r.transport.Linie.empty());
  EXPECT_TRUE(r.n.memLogRoz.empty());
  EXPECT_TRUE(r.n.OpoznioneRozkazy.empty());
}

TEST(Rozkazy, LineBlockAndDigestGoOutUntouched) {
  RdzenLacza r(Tryb::TD2);
  TZamienRozkaz z;
  z.Wzorce = {"*.sc"};  // a rule that would catch them
  z.Zamiany = {"X"};
  r.n.ZamianyRozkazow.push_back(z);
  // Each text is a trap for one stage: this one ends in ".sc", which the rule would turn into "X",
  // and the digest below ends in "_plus", which translation would turn into ":+".
  const std::string bl = "/bl 12 ST:S1 Nowa.sc";
  const std::string sha = "/SHA2 " + std::string(64, 'a') + "_plus";
  WyslijRozkaz(r.n, bl);
  WyslijRozkaz(r.n, sha);
  EXPECT_EQ(r.transport.Linie, (Linie{bl, sha}));
}

// A star stands for at least one character, and what it took is put in place of the star in each
// output. "*:S1" on "S1:S1" takes "S1", so "*:S2" gives "S1:S2", while the literal "X" is copied.
// The result is true only when a pattern matched.
TEST(Rozkazy, ReplacementRules) {
  struct {
    std::vector<std::string> wzorce, zamiany;
    std::string tekst;
    std::vector<std::string> wynik;
  } przypadki[] = {
      {{"*:S1"}, {"*:S2", "X"}, "S1:S1", {"S1:S2", "X"}},  // star to star, then a literal
      {{"Zw1*"}, {"Y*"}, "Zw1:+", {"Y:+"}},                // a leading part for a leading part
      {{"*abc"}, {"Q"}, "abc", {}},                        // the rest alone is no match
      {{"*abc"}, {"Q"}, "xabc", {"Q"}},
      {{"*"}, {"Q"}, "S1:S1", {}},                         // a lone star matches nothing
      {{"*"}, {"Q"}, "*", {}},                             // not even a typed "*"
      {{"S1:S1"}, {"A", "B"}, "S1:S1", {"A", "B"}},
      {{"s1:s1"}, {"A"}, "S1:S1", {}},                     // case counts
      {{"x", "*:S1"}, {"*:Off"}, "S4:S1", {"S4:Off"}},     // the second pattern of an entry
  };
  for (const auto& p : przypadki) {
    Nastawnia n;
    n.ZamianyRozkazow.push_back({p.wzorce, p.zamiany});
    // A second entry with a lone star: were such a pattern ever to match, "never" would turn up in
    // the cases that expect no output.
    n.ZamianyRozkazow.push_back({{"*"}, {"never"}});
    // The old content shows that the output list is emptied even when nothing matches.
    TVUArrayOfString wyjscia{"old"};
    EXPECT_EQ(ZamienRozkaz(n, p.tekst, wyjscia), !p.wynik.empty()) << p.tekst;
    EXPECT_EQ(wyjscia, TVUArrayOfString(p.wynik.begin(), p.wynik.end())) << p.tekst;
  }
}

// Rules work on the translated text: the pattern "*:S1" catches an order given as "S1_s1". One
// order may leave as several lines, yet it is recorded once, as it stood before replacement.
TEST(Rozkazy, ReplacementOutputsGoOutTheRecordShowsTheOrder) {
  RdzenLacza r(Tryb::TD2);
  r.n.ZamianyRozkazow.push_back({{"*:S1"}, {"*:S2", "X"}});
  WyslijRozkaz(r.n, "S1_s1");
  EXPECT_EQ(r.transport.Linie, (Linie{"S1:S2", "X"}));
  EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R S1:S1"});
}

// BrakTransmisji marks a link not yet confirmed, and each mode treats it differently. The two
// orders sent are an ordinary one and the "gotow" handshake, which has to pass over TCP because
// its answer is what confirms the link.
TEST(Rozkazy, UnconfirmedLinkByMode) {
  for (Tryb t : {Tryb::TD2, Tryb::MaszynaTCP, Tryb::MaszynaWM}) {
    RdzenLacza r(t);
    r.n.BrakTransmisji = 1;
    WyslijRozkaz(r.n, "Zw1_plus");
    WyslijRozkaz(r.n, "gotow_nowa");
    // Window messages land in Rekordy and the other modes' texts in Linie, so the sum counts sent
    // orders in any mode.
    const size_t wyslane = r.transport.Linie.size() + r.transport.Rekordy.size();
    const size_t alarmy = r.n.memLogAlarmy.size();
    switch (t) {
      case Tryb::TD2:  // everything refused
        EXPECT_EQ(wyslane, 0u);
        EXPECT_EQ(alarmy, 2u);
        break;
      case Tryb::MaszynaTCP:  // only the handshake and heartbeat
        EXPECT_EQ(r.transport.Linie, Linie{"gotow_nowa;"});
        EXPECT_EQ(alarmy, 1u);
        break;
      default:  // window messages go out before the handshake
        EXPECT_EQ(wyslane, 2u);
        EXPECT_EQ(alarmy, 0u);
    }
    EXPECT_EQ(r.n.memLogRoz.size(), wyslane) << "an R line for every order sent, none for a refused one";
    for (const std::string& a : Teksty(r.n.memLogAlarmy)) EXPECT_EQ(a, "A Brak transmisji - nie wysłano rozkazu!");
  }
}

// The record is written only after the transport has accepted the order, so the log never claims
// an order that did not leave. The operator gets an alarm through the status queue instead, and a
// null transport is handled just like a refusal.
TEST(Rozkazy, OrderTheTransportDidNotTakeIsNotRecorded) {
  RdzenLacza r(Tryb::TD2);
  r.transport.Przyjmuje = false;
  WyslijRozkaz(r.n, "Zw1_plus");
  EXPECT_TRUE(r.n.memLogRoz.empty());
  EXPECT_EQ(r.n.KolejkaStatusu->Pobierz(), Linie{"A/Brak transmisji - nie wysłano rozkazu!"});
  r.n.Transport = nullptr;  // nothing connected at all
  WyslijRozkaz(r.n, "Zw1_plus");
  EXPECT_TRUE(r.n.memLogRoz.empty());
  EXPECT_EQ(r.n.KolejkaStatusu->Pobierz(), Linie{"A/Brak transmisji - nie wysłano rozkazu!"});
}

// The encoding of outgoing text follows NadawcaUTF8, which OdbierzLinie sets when the peer sends
// UTF-8 letters. Until then "Ł" leaves as the single byte A3 of code page 1250. The record stays
// in UTF-8 both times.
TEST(Rozkazy, PolishLettersInCodePageUntilThePeerSpeaksUTF8) {
  RdzenLacza r(Tryb::TD2);
  WyslijRozkaz(r.n, "Łk1_plus");
  r.n.NadawcaUTF8 = 1;
  WyslijRozkaz(r.n, "Łk1_plus");
  EXPECT_EQ(r.transport.Linie, (Linie{"\xA3k1:+", "Łk1:+"}));
  EXPECT_EQ(Teksty(r.n.memLogRoz), (Linie{"R Łk1:+", "R Łk1:+"}));
}

TEST(Rozkazy, NoModeSendsNothing) {
  RdzenLacza r(Tryb::Brak);
  WyslijRozkaz(r.n, "Zw1_plus");
  EXPECT_TRUE(r.transport.Linie.empty());
  EXPECT_TRUE(r.transport.Rekordy.empty());
  EXPECT_TRUE(r.n.memLogRoz.empty());
}

// With no link mode but GeneratorMeldunkow set, orders are recorded without being sent. "_plus" is
// left untranslated, but ":Zmk" is still shortened to "z", with the letter case kept.
TEST(Rozkazy, TestModeRecordsTheOrderAsGiven) {
  RdzenLacza r(Tryb::Brak);
  r.n.GeneratorMeldunkow = 1;
  WyslijRozkaz(r.n, "Zw1_plus");
  WyslijRozkaz(r.n, "Wk2:Zmk");
  EXPECT_EQ(Teksty(r.n.memLogRoz), (Linie{"R Zw1_plus", "R Wk2z"}));
  EXPECT_TRUE(r.transport.Linie.empty());
}

TEST(Rozkazy, AnyBytesAreAccepted) {
  // The explicit length 6 keeps the zero byte inside "a\0b_s1"; without it the string would end
  // after "a".
  const std::string teksty[] = {"", "_", ".", std::string(1 << 20, 'x') + "_plus", std::string("a\0b_s1", 6),
                                "\xff\xfe_osz", "*", "_osz", ":Zmk", "/bl ", "/SHA2 "};
  for (Tryb t : {Tryb::TD2, Tryb::MaszynaWM, Tryb::MaszynaTCP}) {
    RdzenLacza r(t);
    // Empty patterns, empty outputs and lone stars go through the matching together with texts as
    // short as "" and "_".
    r.n.ZamianyRozkazow.push_back({{"*", "*x", "x*", ""}, {"*", "", "*y"}});
    for (const std::string& s : teksty) WyslijRozkaz(r.n, s);
    // The megabyte-long order must also be cut to the 257-byte limit.
    for (const auto& rek : r.transport.Rekordy) EXPECT_LE(rek.Dane.size(), 8u + 1 + 247 + 1);
  }
}

}  // namespace

namespace {

// PodlaczZdarzeniaPBL sets the callbacks on the component, so pPBLTD2 has to exist before it is
// called. Raising OnTxKom by hand then shows that the component's lines take the same path as
// other orders, record included.
TEST(Rozkazy, LineBlockComponentLinesGoOutAsOrders) {
  RdzenLacza r(Tryb::TD2);
  r.n.pPBLTD2 = std::make_unique<TPBLTD2>();
  PodlaczZdarzeniaPBL(r.n);
  r.n.pPBLTD2->OnTxKom("/bl linie");
  EXPECT_EQ(r.transport.Linie, std::vector<std::string>{"/bl linie"});
  EXPECT_EQ(Teksty(r.n.memLogRoz), std::vector<std::string>{"R /bl linie"});
}

}  // namespace
