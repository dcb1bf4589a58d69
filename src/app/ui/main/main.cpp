/*
 * Shows a single label as the window and runs Qt's event loop.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QObject::tr("Corvane Chess"));
    window.show();
    return application.exec();
}
