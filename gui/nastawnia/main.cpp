#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow okno;
  okno.setWindowTitle("Pulpit nastawczy");
  okno.resize(1024, 656);
  okno.show();
  return app.exec();
}
