// A long run in one process: thousands of traversals of every mode, each
// ending on the base picture, with the resident memory printed after 10, 100,
// 1000 and all of them, and its growth from the 100th to the last bounded.
// Under AddressSanitizer, whose quarantine keeps freed memory resident, the
// same run is checked for leaks when the process ends instead.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "TovaleskWindow.h"

namespace tovalesk {

// Resident memory may grow this much from the 100th traversal to the last:
// less than one canvas (274 x 205 x 4 bytes, 219 KiB) in all, so that even
// a few hundred bytes kept per traversal over thousands of them shows.
constexpr long AllowedGrowthKib = 512;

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
        long afterHundred = -1;
        long afterAll = -1;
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
                const long resident = ResidentKib();
                qInfo("resident memory after %d traversals (%ld ticks): %ld KiB", n, ticks, resident);
                if (n == 100) afterHundred = resident;
                if (n == traversals) afterAll = resident;
            }
        }
        QCOMPARE(window.Picture3().Picture(), base);
        if (traversals <= 100) return;
        QVERIFY(afterHundred > 0 && afterAll > 0);
        const long growth = afterAll - afterHundred;
        qInfo("resident memory grew by %ld KiB from the 100th traversal to the last", growth);
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(growth <= AllowedGrowthKib, "resident memory grows with the traversals");
#endif
    }
};

}  // namespace tovalesk

QTEST_MAIN(tovalesk::LongRunTest)
#include "LongRunTest.moc"
