// The TCP line client against a scripted peer over loopback: lines split across segments, several in
// one, the two terminators, an over-long line, and the peer closing.
#include "platform/klient_tcp.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/peers/serwer_td2.h"

namespace {

const std::string TD2(std::string("\n\r\0", 3));

struct KlientTCPTest : ::testing::Test {
  SerwerSkryptowy serwer;
  TKlientTCP klient;
  void SetUp() override {
    std::string blad;
    ASSERT_TRUE(klient.Polacz("127.0.0.1", serwer.Port, blad)) << blad;
    ASSERT_TRUE(serwer.Akceptuj());
  }
  // Every line the client reads until nothing more comes within 300 ms.
  std::vector<std::string> Linie(std::string_view terminator) {
    std::vector<std::string> w;
    for (std::string l;;) {
      const TWynikOdczytu r = klient.CzytajLinie(terminator, 300, l);
      if (r == TWynikOdczytu::Linia) w.push_back(l);
      else if (r == TWynikOdczytu::ZaDluga) w.push_back("<za długa>");
      else break;
    }
    return w;
  }
};

TEST_F(KlientTCPTest, Framing) {
  struct Przypadek {
    const char* Opis;
    std::string Terminator;
    std::vector<std::string> Segmenty;
    std::vector<std::string> Linie;
  };
  const Przypadek przypadki[] = {
      {"TD2 terminator split across segments", TD2, {"a\n", std::string("\r\0b", 3), std::string("\n\r\0", 3)}, {"a", "b"}},
      {"several lines in one segment", TD2, {std::string("x\n\r\0y\n\r\0z\n\r\0", 12)}, {"x", "y", "z"}},
      {"CR LF", "\r\n", {"p\r\nq", "\r", "\n"}, {"p", "q"}},
      {"LF drops a CR before it", "\n", {"k1\r\nk2\n"}, {"k1", "k2"}},
      {"a lone LF is no TD2 terminator", TD2, {"m\nn", std::string("\n\r\0", 3)}, {"m\nn"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    for (const std::string& s : p.Segmenty) {
      serwer.Wyslij(s);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Linie(p.Terminator), p.Linie);
  }
}

// A peer that never sends the terminator: the line is dropped once past 1 MiB, and the next line reads.
TEST_F(KlientTCPTest, AnOverLongLineIsDroppedAndTheNextOneRead) {
  std::thread nadawca([&] {
    serwer.Wyslij(std::string(MaksDlugoscLinii + 5000, 'x'));
    serwer.Wyslij(std::string("yyy\n\r\0ok\n\r\0", 11));
  });
  EXPECT_EQ(Linie(TD2), (std::vector<std::string>{"<za długa>", "ok"}));
  nadawca.join();
}

TEST_F(KlientTCPTest, ThePeerClosingEndsTheConnection) {
  serwer.Wyslij("ostatnia\n");
  serwer.Zamknij();
  std::string l;
  EXPECT_EQ(klient.CzytajLinie("\n", 1000, l), TWynikOdczytu::Linia);
  EXPECT_EQ(l, "ostatnia");
  EXPECT_EQ(klient.CzytajLinie("\n", 1000, l), TWynikOdczytu::Zerwane);
  EXPECT_FALSE(klient.Polaczony());
  EXPECT_FALSE(klient.WyslijLinie("nic"));
  int rozlaczenia = 0;
  klient.OnDisconnected = [&] { ++rozlaczenia; };
  klient.Rozlacz();
  klient.Rozlacz();
  EXPECT_EQ(rozlaczenia, 1);
}

// A connect while the connection is live keeps it: no disconnect event, and it still carries lines.
TEST_F(KlientTCPTest, AConnectWhileConnectedKeepsTheConnection) {
  int rozlaczenia = 0, polaczenia = 0;
  klient.OnDisconnected = [&] { ++rozlaczenia; };
  klient.OnConnected = [&] { ++polaczenia; };
  std::string blad;
  EXPECT_FALSE(klient.Polacz("127.0.0.1", serwer.Port, blad));
  EXPECT_EQ(blad, "połączenie jest już nawiązane");
  EXPECT_EQ(rozlaczenia, 0);
  EXPECT_EQ(polaczenia, 0);
  EXPECT_TRUE(klient.Polaczony());
  serwer.Wyslij("dalej\n");
  EXPECT_EQ(Linie("\n"), (std::vector<std::string>{"dalej"}));
}

TEST(KlientTCP, ARefusedConnectGivesItsReason) {
  int port = 0;
  {
    SerwerSkryptowy zamkniety;
    port = zamkniety.Port;
  }
  TKlientTCP klient;
  std::string blad;
  EXPECT_FALSE(klient.Polacz("127.0.0.1", port, blad));
  EXPECT_EQ(blad, "Connection refused");
  EXPECT_FALSE(klient.Polaczony());
}

}  // namespace
