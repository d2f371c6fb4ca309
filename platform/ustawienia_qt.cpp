/*
 * Reads and writes single texts of an INI file, opening a QSettings for each call. A missing file
 * or key gives the caller's default, while an unreadable or malformed file throws; writing reports
 * failure by returning false.
 */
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
  // Qt addresses a key by section and name joined with a slash: section "Okno" and key "X" become
  // "Okno/X".
  const QVariant v = ini.value(QString::fromUtf8(sekcja) + "/" + QString::fromUtf8(klucz));
  if (!v.isValid()) return domyslny;
  return v.toString().toStdString();
}

bool TUstawieniaQt::ZapiszTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                                const std::string& wartosc) {
  const QString sciezka = QFile::decodeName(QByteArray::fromStdString(plik));
  const QFileInfo info(sciezka);
  // Only a plain file is written: a folder or a device of that name is left alone.
  if (info.exists() && !info.isFile()) return false;
  QSettings ini(sciezka, QSettings::IniFormat);
  ini.setValue(QString::fromUtf8(sekcja) + "/" + QString::fromUtf8(klucz), QString::fromUtf8(wartosc));
  // setValue may leave the change in memory; sync writes it out, so that the status below covers
  // the write as well.
  ini.sync();
  return ini.status() == QSettings::NoError;
}
