#include "platform/klient_tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

std::string Blad(int kod) { return std::strerror(kod); }

// Connects one resolved address within the time limit; the socket or -1 with the reason.
int PolaczAdres(const addrinfo* a, int32_t limitMs, std::string& blad) {
  const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
  if (s < 0) {
    blad = Blad(errno);
    return -1;
  }
  const int flagi = ::fcntl(s, F_GETFL);
  ::fcntl(s, F_SETFL, flagi | O_NONBLOCK);
  int wynik = ::connect(s, a->ai_addr, a->ai_addrlen);
  if (wynik < 0 && errno == EINPROGRESS) {
    pollfd p{s, POLLOUT, 0};
    wynik = ::poll(&p, 1, limitMs);
    if (wynik == 0) {
      blad = "przekroczony czas oczekiwania na połączenie";
      ::close(s);
      return -1;
    }
    int kod = 0;
    socklen_t dl = sizeof kod;
    if (wynik < 0) kod = errno;
    else ::getsockopt(s, SOL_SOCKET, SO_ERROR, &kod, &dl);
    wynik = kod == 0 ? 0 : -1;
    errno = kod;
  }
  if (wynik < 0) {
    blad = Blad(errno);
    ::close(s);
    return -1;
  }
  ::fcntl(s, F_SETFL, flagi & ~O_NONBLOCK);
  const int tak = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &tak, sizeof tak);
  return s;
}

}  // namespace

TKlientTCP::~TKlientTCP() { Zamknij(); }

bool TKlientTCP::Polacz(const std::string& host, int32_t port, std::string& blad) {
  // A live connection is never dropped for a new one: its disconnect event would start the reconnect
  // countdown, whose connect would drop the new one in turn, every 10 s for good.
  if (Polaczony()) {
    blad = "połączenie jest już nawiązane";
    return false;
  }
  // One the peer has closed, and the main thread not yet dropped, is dropped (and reported) first.
  Rozlacz();
  if (port < 1 || port > 65535) {
    blad = "nieprawidłowy numer portu";
    return false;
  }
  addrinfo wzor{};
  wzor.ai_family = AF_UNSPEC;
  wzor.ai_socktype = SOCK_STREAM;
  addrinfo* adresy = nullptr;
  const std::string usluga = std::to_string(port);
  if (const int kod = ::getaddrinfo(host.c_str(), usluga.c_str(), &wzor, &adresy); kod != 0) {
    blad = ::gai_strerror(kod);
    return false;
  }
  int s = -1;
  for (const addrinfo* a = adresy; a && s < 0; a = a->ai_next) s = PolaczAdres(a, LimitPolaczenia, blad);
  ::freeaddrinfo(adresy);
  if (s < 0) return false;
  {
    std::lock_guard<std::mutex> blokada(Czytanie);
    Bufor.clear();
    Odrzucanie = false;
    Zerwane = false;
    Gniazdo = s;
  }
  if (OnConnected) OnConnected();
  return true;
}

bool TKlientTCP::Zamknij() {
  const int s = Gniazdo.exchange(-1);
  if (s < 0) return false;
  // Wakes a reader waiting in poll(), then closes once it has let go, so that it never reads a socket
  // number that has meanwhile been given to another connection.
  ::shutdown(s, SHUT_RDWR);
  std::lock_guard<std::mutex> blokada(Czytanie);
  ::close(s);
  Bufor.clear();
  Odrzucanie = false;
  return true;
}

void TKlientTCP::Rozlacz() {
  if (Zamknij() && OnDisconnected) OnDisconnected();
}

bool TKlientTCP::Polaczony() const { return Gniazdo >= 0 && !Zerwane; }

bool TKlientTCP::WyslijLinie(const std::string& linia) {
  const int s = Gniazdo;
  if (s < 0 || Zerwane) return false;
  const std::string dane = linia + "\r\n";
  size_t wyslane = 0;
  while (wyslane < dane.size()) {
    const ssize_t w = ::send(s, dane.data() + wyslane, dane.size() - wyslane, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      Rozlacz();
      return false;
    }
    wyslane += size_t(w);
  }
  return true;
}

bool TKlientTCP::WezLinie(std::string_view terminator, std::string& linia) {
  for (;;) {
    const size_t i = Bufor.find(terminator);
    if (i == std::string::npos) return false;
    const bool odrzucana = Odrzucanie;
    Odrzucanie = false;
    if (!odrzucana) {
      linia.assign(Bufor, 0, i);
      if (terminator == "\n" && !linia.empty() && linia.back() == '\r') linia.pop_back();
    }
    Bufor.erase(0, i + terminator.size());
    if (!odrzucana) return true;
  }
}

TWynikOdczytu TKlientTCP::CzytajLinie(std::string_view terminator, int32_t limitMs, std::string& linia) {
  linia.clear();
  if (terminator.empty()) terminator = "\n";
  std::lock_guard<std::mutex> blokada(Czytanie);
  const int s = Gniazdo;
  if (s < 0 || Zerwane) return TWynikOdczytu::Zerwane;
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  char porcja[4096];
  for (;;) {
    if (WezLinie(terminator, linia)) return TWynikOdczytu::Linia;
    if (Bufor.size() > MaksDlugoscLinii) {
      // Keep only what could be the start of a terminator split across reads.
      Bufor.erase(0, Bufor.size() - (terminator.size() - 1));
      if (!Odrzucanie) {
        Odrzucanie = true;
        return TWynikOdczytu::ZaDluga;
      }
    }
    const auto zostalo =
        std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now()).count();
    if (zostalo <= 0) return TWynikOdczytu::BrakDanych;
    pollfd p{s, POLLIN, 0};
    const int w = ::poll(&p, 1, int(zostalo));
    if (w < 0 && errno == EINTR) continue;
    if (w == 0) return TWynikOdczytu::BrakDanych;
    const ssize_t r = w < 0 ? -1 : ::recv(s, porcja, sizeof porcja, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      Zerwane = true;
      return TWynikOdczytu::Zerwane;
    }
    Bufor.append(porcja, size_t(r));
  }
}
