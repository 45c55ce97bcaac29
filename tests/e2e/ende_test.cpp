// Ending at every moment: the board's close box and "&Beenden" during a field flash, during the
// title blink, during a joke flash inside a field flash, with each information window open, and
// with the "Datei" menu open during a turn. Each time the game (ende_spiel) must end with exit
// status 0: its event loop must return at once after the click, and the process must be gone
// soon after. Under the sanitizers their reports would show in that status; under a real X
// server the close box goes through the X server.
#include <QProcess>
#include <QTest>
#include <chrono>

namespace {

// From the click to the end of the game's event loop: what the program itself does, the turn
// left running without pauses and the windows closed. A millisecond or two, also in a sanitizer
// build; a turn that went on pausing would take a fifth of a second for each flash left and more
// for the title blink.
constexpr qint64 Schleife_hoechstens_ms = 250;
// From there to the end of the process: destructors, Qt's and the sanitizers' teardown and the
// leak check, and the parent noticing, on a machine that may be busy with other work (some 15 ms
// when it is not). Only a hang is a fault here.
constexpr qint64 Rest_hoechstens_ms = 30'000;

// The time printed by ende_spiel on a line "<Was> <ns>", or -1.
qint64 Gemeldet(const QString& Ausgabe, const QString& Was) {
    const QRegularExpressionMatch m =
        QRegularExpression("^" + Was + " (\\d+)$", QRegularExpression::MultilineOption).match(Ausgabe);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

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
        const qint64 Klick = Gemeldet(Ausgabe, "Ende");
        const qint64 Schleife_zu = Gemeldet(Ausgabe, "Schleife_zu");
        QVERIFY2(Klick >= 0, qPrintable("no ending click was reported\n" + Ausgabe + Fehler));
        QVERIFY2(Schleife_zu >= 0, qPrintable("the end of the event loop was not reported\n" + Ausgabe + Fehler));
        const qint64 Schleife_ms = (Schleife_zu - Klick) / 1'000'000;
        const qint64 Rest_ms = (Schluss - Schleife_zu) / 1'000'000;
        qInfo("%s, %s: event loop ended %lld ms after the click, status 0 %lld ms later", qPrintable(Moment),
              qPrintable(Weg), Schleife_ms, Rest_ms);
        QVERIFY2(Schleife_ms < Schleife_hoechstens_ms,
                 qPrintable(QStringLiteral("the event loop ended %1 ms after the click").arg(Schleife_ms)));
        QVERIFY2(Rest_ms < Rest_hoechstens_ms,
                 qPrintable(QStringLiteral("the process ended %1 ms after its event loop").arg(Rest_ms)));
    }
};

QTEST_GUILESS_MAIN(EndeTest)
#include "ende_test.moc"
