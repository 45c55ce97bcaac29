// Ending at every moment: the board's close box and "&Beenden" during a field flash, during the
// title blink, during a joke flash inside a field flash, with each information window open, and
// with the "Datei" menu open during a turn. Each time the game (ende_spiel) must end with exit
// status 0 within a second of the click. Under the sanitizers their reports would show in that
// status; under a real X server the close box goes through the X server.
#include <QProcess>
#include <QTest>
#include <chrono>

namespace {

constexpr qint64 Hoechstens_ms = 1000;

qint64 Jetzt_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

class EndeTest : public QObject {
    Q_OBJECT

private slots:
    void endetSofortMitStatusNull_data() {
        QTest::addColumn<QString>("Moment");
        QTest::addColumn<QString>("Weg");
        const QStringList Momente{"Feldblitz", "Titelblinken", "Gag_im_Feldblitz", "Regeln",
                                  "Velto",     "Erwartungen",  "Werbung",          "Dateimenue"};
        for (const QString& m : Momente)
            for (const QString& w : {QStringLiteral("Schliessfeld"), QStringLiteral("Beenden")})
                QTest::addRow("%s, %s", qPrintable(m), qPrintable(w)) << m << w;
    }

    void endetSofortMitStatusNull() {
        QFETCH(QString, Moment);
        QFETCH(QString, Weg);
        QProcess Spiel;
        Spiel.start(QStringLiteral(ENDE_SPIEL), {Moment, Weg});
        QVERIFY2(Spiel.waitForStarted(), qPrintable(Spiel.errorString()));
        const bool Geendet = Spiel.waitForFinished(60'000);
        const qint64 Schluss = Jetzt_ns();
        const QString Ausgabe = QString::fromLocal8Bit(Spiel.readAllStandardOutput());
        const QString Fehler = QString::fromLocal8Bit(Spiel.readAllStandardError());
        if (!Geendet) Spiel.kill();
        QVERIFY2(Geendet, qPrintable("the game did not end at all\n" + Fehler));

        QCOMPARE(Spiel.exitStatus(), QProcess::NormalExit);
        QVERIFY2(Spiel.exitCode() == 0, qPrintable(QStringLiteral("status %1\n%2").arg(Spiel.exitCode()).arg(Fehler)));
        const QRegularExpressionMatch Ende = QRegularExpression("^Ende (\\d+)$", QRegularExpression::MultilineOption).match(Ausgabe);
        QVERIFY2(Ende.hasMatch(), qPrintable("no ending click was reported\n" + Ausgabe + Fehler));
        const qint64 ms = (Schluss - Ende.captured(1).toLongLong()) / 1'000'000;
        qInfo("%s, %s: status 0 after %lld ms", qPrintable(Moment), qPrintable(Weg), ms);
        QVERIFY2(ms < Hoechstens_ms, qPrintable(QStringLiteral("ended %1 ms after the click").arg(ms)));
    }
};

QTEST_GUILESS_MAIN(EndeTest)
#include "ende_test.moc"
