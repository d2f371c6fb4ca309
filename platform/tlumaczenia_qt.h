// Qt's own dialogs and standard buttons (the open dialog, message-box buttons, file dialogs) speak
// the program's language, Polish, from the translations installed with Qt.
#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's Polish translations on the application. Returns the translator installed (owned by
// the application), or nullptr when the translations are not installed: the dialogs then stay in
// English and nothing else changes.
QTranslator* WczytajTlumaczeniaQt(QCoreApplication& aplikacja);
