// korva-host: stand-in for the host ERP program (launcher comes with the library frame).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Korva"));
    label.show();
    return app.exec();
}
