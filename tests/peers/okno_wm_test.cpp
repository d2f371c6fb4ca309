// The window-message stand-in between two mailboxes of this process (our window and a scripted
// MaSzyna window): records both ways byte for byte, a forged length and a short record, and another
// user refused.
#include "platform/okno_wm.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include "link/transport_lacza.h"
#include "tests/peers/petla_qt.h"

namespace {

struct Rekord {
  uint32_t dwData;
  std::string Dane;
  bool operator==(const Rekord&) const = default;
};

struct OknoWMTest : ::testing::Test {
  QTemporaryDir katalog;
  std::unique_ptr<TOknoWM> pulpit, symulator;
  std::vector<Rekord> doPulpitu, doSymulatora;

  void SetUp() override {
    Aplikacja();
    ASSERT_TRUE(katalog.isValid());
    qputenv("NASTAWNIA_WM_KATALOG", QFile::encodeName(katalog.path()));
    pulpit = std::make_unique<TOknoWM>();
    symulator = std::make_unique<TOknoWM>();
    pulpit->OnRekord = [this](uint32_t d, const std::string& b) { doPulpitu.push_back({d, b}); };
    symulator->OnRekord = [this](uint32_t d, const std::string& b) { doSymulatora.push_back({d, b}); };
    std::string blad;
    ASSERT_TRUE(pulpit->Nasluchuj(OknoPulpitu, blad)) << blad;
    ASSERT_TRUE(symulator->Nasluchuj(OknoSymulatora, blad)) << blad;
  }
  void TearDown() override { qunsetenv("NASTAWNIA_WM_KATALOG"); }
};

TEST_F(OknoWMTest, RecordsBothWaysByteForByte) {
  const std::string z0("ab\0c\xFF", 5);
  ASSERT_TRUE(pulpit->Wyslij(OknoSymulatora, 0x37305545, z0));
  ASSERT_TRUE(pulpit->Wyslij(OknoSymulatora, 7, ""));
  ASSERT_TRUE(symulator->Wyslij(OknoPulpitu, 0x37305545, std::string(TOknoWM::MaksRekordu, 'q')));
  ASSERT_TRUE(Czekaj([&] { return doSymulatora.size() == 2 && doPulpitu.size() == 1; }));
  EXPECT_EQ(doSymulatora, (std::vector<Rekord>{{0x37305545, z0}, {7, ""}}));
  EXPECT_EQ(doPulpitu[0].Dane, std::string(TOknoWM::MaksRekordu, 'q'));
}

TEST_F(OknoWMTest, ASendToNoWindowIsLost) {
  EXPECT_FALSE(pulpit->Wyslij("BRAK", 1, "x"));
  symulator.reset();  // the simulator closed
  EXPECT_FALSE(pulpit->Wyslij(OknoSymulatora, 1, "x"));
}

// A peer that announces more than 64 KiB is dropped with what it sent; a record cut short by the peer
// closing never arrives; the mailbox keeps serving others.
TEST_F(OknoWMTest, AForgedLengthAndAShortFrameAreDropped) {
  for (const QByteArray& zle : {TOknoWM::Ramka(1, "") .left(4) + QByteArray("\x01\x00\x01\x00", 4) + "xyz",
                                TOknoWM::Ramka(2, "abcdef").left(10)}) {
    QLocalSocket s;
    s.connectToServer(TOknoWM::Sciezka(OknoPulpitu));
    ASSERT_TRUE(s.waitForConnected(1000));
    s.write(zle);
    s.flush();
    s.waitForBytesWritten(1000);
    s.disconnectFromServer();
    Przetworz(200);
  }
  ASSERT_TRUE(symulator->Wyslij(OknoPulpitu, 3, "ok"));
  ASSERT_TRUE(Czekaj([&] { return !doPulpitu.empty(); }));
  EXPECT_EQ(doPulpitu, (std::vector<Rekord>{{3, "ok"}}));
}

// Another user cannot reach the mailbox (the machine lets a root test become nobody).
TEST_F(OknoWMTest, AnotherUserIsRefused) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const std::string sciezka = TOknoWM::Sciezka(OknoPulpitu).toStdString();
  const pid_t dziecko = ::fork();
  if (dziecko == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, sciezka.c_str(), sizeof a.sun_path - 1);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ::_exit(0);  // refused
    const QByteArray r = TOknoWM::Ramka(9, "obcy");
    (void)!::write(s, r.constData(), size_t(r.size()));
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(dziecko, &status, 0);
  Przetworz(200);
  EXPECT_TRUE(doPulpitu.empty());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user got through to the mailbox";
}

}  // namespace
