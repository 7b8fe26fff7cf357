// The floor for start-up: a bare Qt Widgets program that shows a 467 x 375
// window with one label, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QLabel label(QStringLiteral("Рисуване"));
    label.setAlignment(Qt::AlignCenter);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    label.setPalette(palette);
    label.setFixedSize(467, 375);
    label.show();
    return QApplication::exec();
}
