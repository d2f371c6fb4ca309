// The stand-in of window messages between programs: each window that takes records listens on a local
// socket named after its title, in the user's runtime folder (or the folder NASTAWNIA_WM_KATALOG names),
// and every record travels as dwData (u32 little-endian), cbData (u32 little-endian) and cbData bytes.
// Only a peer of the same user is spoken to, either way.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "link/klienci_lacza.h"

class QLocalServer;
class QLocalSocket;

class TOknoWM : public QObject, public IKlientWM {
  Q_OBJECT

 public:
  // The largest data block a record may carry; a peer announcing more is dropped.
  static constexpr uint32_t MaksRekordu = 64 * 1024;

  explicit TOknoWM(QObject* rodzic = nullptr);
  ~TOknoWM() override;

  bool Nasluchuj(const std::string& okno, std::string& blad) override;
  bool Wyslij(const std::string& okno, uint32_t dwData, const std::string& dane) override;

  // The socket path of a window's mailbox.
  static QString Sciezka(const std::string& okno);
  // One record's frame, as it goes on the socket.
  static QByteArray Ramka(uint32_t dwData, const std::string& dane);
  // Whether the process at the other end of a connected local socket runs as our user.
  static bool TenSamUzytkownik(QLocalSocket* gniazdo);

 private:
  void NowePolaczenie();
  void Czytaj(QLocalSocket* gniazdo);

  QLocalServer* Serwer = nullptr;
  std::map<QLocalSocket*, QByteArray> Bufory;     // partial frames of each accepted peer
  std::map<std::string, QLocalSocket*> Nadawcy;   // our connection to each window written to
};
