// A scripted TCP peer on a free loopback port: it accepts one connection at a time, sends the bytes a
// test gives it (in segments as given) and collects the lines it receives (ended by CR LF). Every wait
// is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class SerwerSkryptowy {
 public:
  SerwerSkryptowy() {
    nasluch_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int tak = 1;
    ::setsockopt(nasluch_, SOL_SOCKET, SO_REUSEADDR, &tak, sizeof tak);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;  // a free port
    if (::bind(nasluch_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(nasluch_, 4) != 0)
      throw std::runtime_error("no loopback port");
    socklen_t dl = sizeof a;
    ::getsockname(nasluch_, reinterpret_cast<sockaddr*>(&a), &dl);
    Port = ntohs(a.sin_port);
  }
  ~SerwerSkryptowy() {
    Zamknij();
    ::close(nasluch_);
  }

  int32_t Port = 0;
  std::vector<std::string> Odebrane;  // whole lines received, without CR LF

  // Accepts the client's connection (waiting at most ms).
  bool Akceptuj(int ms = 2000) {
    pollfd p{nasluch_, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return false;
    Zamknij();
    klient_ = ::accept4(nasluch_, nullptr, nullptr, SOCK_CLOEXEC);
    bufor_.clear();
    return klient_ >= 0;
  }
  void Wyslij(const std::string& bajty) {
    size_t w = 0;
    while (w < bajty.size()) {
      const ssize_t r = ::send(klient_, bajty.data() + w, bajty.size() - w, MSG_NOSIGNAL);
      if (r <= 0) return;
      w += size_t(r);
    }
  }
  // Reads what has arrived within ms into Odebrane.
  void Czytaj(int ms) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto zostalo =
          std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now()).count();
      if (zostalo <= 0 || klient_ < 0) break;
      pollfd p{klient_, POLLIN, 0};
      if (::poll(&p, 1, int(zostalo)) != 1) break;
      char b[4096];
      const ssize_t r = ::recv(klient_, b, sizeof b, 0);
      if (r <= 0) break;
      bufor_.append(b, size_t(r));
      for (size_t i; (i = bufor_.find("\r\n")) != std::string::npos; bufor_.erase(0, i + 2))
        Odebrane.push_back(bufor_.substr(0, i));
    }
  }
  // Waits at most ms for a received line that satisfies the test.
  bool CzekajNa(const std::function<bool(const std::string&)>& jaka, int ms = 3000) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    size_t od = 0;
    while (std::chrono::steady_clock::now() < koniec) {
      for (; od < Odebrane.size(); ++od)
        if (jaka(Odebrane[od])) return true;
      Czytaj(20);
    }
    return false;
  }
  void Zamknij() {
    if (klient_ >= 0) ::close(klient_);
    klient_ = -1;
  }

 private:
  int nasluch_ = -1;
  int klient_ = -1;
  std::string bufor_;
};
