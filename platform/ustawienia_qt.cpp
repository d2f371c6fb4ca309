#include "platform/ustawienia_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

std::string TUstawieniaQt::CzytajTekst(const std::string& plik, const std::string& sekcja,
                                       const std::string& klucz, const std::string& domyslny) {
  const QString sciezka = QFile::decodeName(QByteArray::fromStdString(plik));
  const QFileInfo info(sciezka);
  if (!info.exists()) return domyslny;
  if (!info.isFile() || !info.isReadable()) throw std::runtime_error("plik nie jest czytelny");
  QSettings ini(sciezka, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) throw std::runtime_error("błędny format pliku");
  const QVariant v = ini.value(QString::fromUtf8(sekcja) + "/" + QString::fromUtf8(klucz));
  if (!v.isValid()) return domyslny;
  return v.toString().toStdString();
}
