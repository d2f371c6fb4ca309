/*
 * Carries records between programs over local sockets. Nasluchuj opens a mailbox, NowePolaczenie
 * admits peers of the same user, and Czytaj gathers their bytes in Bufory until a whole frame is
 * there, then hands it to OnRekord. Wyslij goes the other way: it frames a record and writes it on
 * a connection kept per window name in Nadawcy.
 */
#include "platform/okno_wm.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

namespace {

constexpr qsizetype NaglowekRamki = 8;

QString Katalog() {
  const QByteArray z = qgetenv("NASTAWNIA_WM_KATALOG");
  if (!z.isEmpty()) return QFile::decodeName(z);
  QString k = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return k.isEmpty() ? QDir::tempPath() : k;
}

}  // namespace

TOknoWM::TOknoWM(QObject* rodzic) : QObject(rodzic) {}

TOknoWM::~TOknoWM() {
  // The lambdas capture this and change Bufory, so they are cut off before the members go away.
  for (auto& [gniazdo, bufor] : Bufory) gniazdo->disconnect(this);
  if (Serwer) Serwer->close();
}

QString TOknoWM::Sciezka(const std::string& okno) { return Katalog() + "/" + QString::fromStdString(okno); }

QByteArray TOknoWM::Ramka(uint32_t dwData, const std::string& dane) {
  QByteArray r(NaglowekRamki, '\0');
  qToLittleEndian<quint32>(dwData, r.data());
  // For 5 bytes of data the frame has 13: dwData at offset 0, the length 5 at offset 4, the data
  // from offset 8.
  qToLittleEndian<quint32>(quint32(dane.size()), r.data() + 4);
  r.append(dane.data(), qsizetype(dane.size()));
  return r;
}

bool TOknoWM::TenSamUzytkownik(QLocalSocket* gniazdo) {
  ucred kto{};
  socklen_t dl = sizeof kto;
  // The kernel supplies these credentials, not the peer itself; a failed query counts as a foreign
  // user.
  if (::getsockopt(int(gniazdo->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &kto, &dl) != 0) return false;
  return kto.uid == ::getuid();
}

bool TOknoWM::Nasluchuj(const std::string& okno, std::string& blad) {
  // A repeated call succeeds without looking at okno: one object holds one mailbox.
  if (Serwer && Serwer->isListening()) return true;
  if (!Serwer) {
    Serwer = new QLocalServer(this);
    Serwer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Serwer, &QLocalServer::newConnection, this, &TOknoWM::NowePolaczenie);
  }
  const QString sciezka = Sciezka(okno);
  if (Serwer->listen(sciezka)) return true;
  if (Serwer->serverError() == QAbstractSocket::AddressInUseError) {
    // A mailbox left by a program that died is taken over; a live one belongs to another window.
    QLocalSocket proba;
    proba.connectToServer(sciezka);
    if (proba.waitForConnected(200)) {
      blad = "okno o tej nazwie już działa";
      return false;
    }
    // The leftover socket file keeps the name occupied, so it has to go before listen can succeed.
    QLocalServer::removeServer(sciezka);
    if (Serwer->listen(sciezka)) return true;
  }
  blad = Serwer->errorString().toStdString();
  return false;
}

void TOknoWM::NowePolaczenie() {
  while (QLocalSocket* g = Serwer->nextPendingConnection()) {
    if (!TenSamUzytkownik(g)) {
      g->abort();
      g->deleteLater();
      continue;
    }
    // The empty entry is what admits a peer: Czytaj ignores a socket without one.
    Bufory[g];
    connect(g, &QLocalSocket::readyRead, this, [this, g] { Czytaj(g); });
    connect(g, &QLocalSocket::disconnected, this, [this, g] {
      Bufory.erase(g);
      g->deleteLater();
    });
    // Bytes that came before readyRead was connected may raise no further signal, so they are read
    // now.
    if (g->bytesAvailable() > 0) Czytaj(g);
  }
}

void TOknoWM::Czytaj(QLocalSocket* g) {
  auto it = Bufory.find(g);
  if (it == Bufory.end()) return;
  it->second.append(g->readAll());
  for (;;) {
    // Looked up again each time: the handler of a record may run an event loop.
    it = Bufory.find(g);
    if (it == Bufory.end()) return;
    QByteArray& b = it->second;
    if (b.size() < NaglowekRamki) return;
    const uint32_t dwData = qFromLittleEndian<quint32>(b.constData());
    const uint32_t cbData = qFromLittleEndian<quint32>(b.constData() + 4);
    if (cbData > MaksRekordu) {
      // The stream cannot be trusted past a forged length: the peer is dropped.
      Bufory.erase(it);
      // The disconnected handler may run from here; it erases by key, so an entry already gone
      // does no harm.
      g->abort();
      return;
    }
    if (b.size() < NaglowekRamki + qsizetype(cbData)) return;
    const std::string dane(b.constData() + NaglowekRamki, cbData);
    // The frame leaves the buffer before the handler runs, or a nested Czytaj would deliver the
    // same record again.
    b.remove(0, NaglowekRamki + qsizetype(cbData));
    if (OnRekord) OnRekord(dwData, dane);
  }
}

bool TOknoWM::Wyslij(const std::string& okno, uint32_t dwData, const std::string& dane) {
  if (dane.size() > MaksRekordu) return false;
  // A reference into the map: a new name starts as nullptr, and assigning g below stores the
  // connection.
  QLocalSocket*& g = Nadawcy[okno];
  if (g && g->state() != QLocalSocket::ConnectedState) {
    g->deleteLater();
    g = nullptr;
  }
  if (!g) {
    auto* nowe = new QLocalSocket(this);
    nowe->connectToServer(Sciezka(okno));
    if (!nowe->waitForConnected(200) || !TenSamUzytkownik(nowe)) {
      nowe->abort();
      nowe->deleteLater();
      return false;  // no such window: the record is lost, as a window message to nobody would be
    }
    // Whatever the receiver sends back is read and dropped, so that it does not pile up.
    connect(nowe, &QLocalSocket::readyRead, nowe, [nowe] { nowe->readAll(); });
    g = nowe;
  }
  const QByteArray r = Ramka(dwData, dane);
  // Success means that the socket took the whole frame, not that the receiver has handled it.
  if (g->write(r) != r.size()) return false;
  g->flush();
  return true;
}
