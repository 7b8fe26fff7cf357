// A long run in one process: thousands of traversals of every mode, each
// ending on the base picture, with the resident memory printed after 10, 100,
// 1000 and all of them. Under AddressSanitizer the same run is checked for
// leaks when the process ends.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "TovaleskWindow.h"

namespace tovalesk {

class LongRunTest : public QObject {
    Q_OBJECT

    static long ResidentKib() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }

private slots:
    void thousandsOfTraversalsEndOnTheBasePicture() {
        const int traversals = qEnvironmentVariableIntValue("TOVALESK_LONG_RUN") > 0
                                   ? qEnvironmentVariableIntValue("TOVALESK_LONG_RUN")
                                   : 3000;
        TovaleskWindow window(QStringLiteral("https://long.example"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage base = window.Picture3().Picture();
        long ticks = 0;
        for (int n = 1; n <= traversals; ++n) {
            const int mode = (n * 7) % 11;  // every mode, in a shuffled order
            QTest::mouseClick(window.Option1().Item(mode), Qt::LeftButton);
            int k = 0;
            while (window.Timer1().Enabled() && k < 100) {
                emit window.Timer1().Tick();
                ++k;
            }
            ticks += k;
            QVERIFY2(!window.Timer1().Enabled(), qPrintable(QStringLiteral("traversal %1 never ended").arg(n)));
            QCoreApplication::processEvents();  // the repaints, as the event loop would
            if (window.Picture1().Shown() != base) QFAIL(qPrintable(QStringLiteral("traversal %1").arg(n)));
            if (n == 10 || n == 100 || n == 1000 || n == traversals) {
                qInfo("resident memory after %d traversals (%ld ticks): %ld KiB", n, ticks, ResidentKib());
            }
        }
        QCOMPARE(window.Picture3().Picture(), base);
    }
};

}  // namespace tovalesk

QTEST_MAIN(tovalesk::LongRunTest)
#include "LongRunTest.moc"
