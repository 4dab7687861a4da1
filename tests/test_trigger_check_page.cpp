// The "Trigger Check" page on its own: the sloppy kit's log reports fill
// the findings worst first and the proposals; "Apply" asks for exactly the
// value proposed; the box is switched to logging by "Start" and back by
// "Stop", leaving the page, or not at all when it is gone.
#include "emulator/SloppyKit.h"
#include "emulator/ZembrikFirmware.h"
#include "monitor/TriggerCheckPage.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zembrik;

namespace {

constexpr qint64 ms = 1000 * 1000;

// Plays bars of the sloppy kit into the page, as the box logs them.
void play(TTriggerCheckPage &page, int bars)
{
    ZembrikFirmware box;
    const quint8 logOn[9] = {0x00, 0xBA, 0x0B, 0x01, 1, 0, 0, 0, 0};
    box.handleCommand(logOn, sizeof logOn);
    for (int bar = 0; bar < bars; ++bar)
        for (const TKitStroke &s : SloppyKitBar(bar))
            for (const InputReport &r : box.feedMidi(s.pairs))
                page.ProcessReport(r.data(), (qint64(bar) * kSloppyBarMs + s.atMs) * ms);
}

} // namespace

class TriggerCheckPageTest : public QObject {
    Q_OBJECT
private slots:
    void findsAndApplies_data()
    {
        QTest::addColumn<bool>("kq");
        QTest::newRow("KQ: threshold and duration") << true;
        QTest::newRow("base model: duration only") << false;
    }
    void findsAndApplies()
    {
        QFETCH(bool, kq);
        TTriggerCheckPage page;
        page.SetNoteNames({{38, QStringLiteral("Snare")}, {40, QStringLiteral("Snare Rim")}});
        page.SetBoxFacts(true, true, kq, 50);
        QSignalSpy logging(&page, &TTriggerCheckPage::BoxLogging);
        QSignalSpy velocity(&page, &TTriggerCheckPage::ApplyVelocityThreshold);
        QSignalSpy duration(&page, &TTriggerCheckPage::ApplyNoteDuration);

        play(page, 4); // before Start: nothing is taken
        page.Refresh();
        QCOMPARE(page.Analysis().NotesSeen().size(), 0);

        page.btnTrigStart->click();
        QCOMPARE(logging.size(), 1);
        QCOMPARE(logging.takeFirst().first().toBool(), true);
        QCOMPARE(page.btnTrigStart->text(), QStringLiteral("&Stop"));
        play(page, 4);
        page.Refresh();
        QStringList texts;
        for (int i = 0; i < page.listTrigFindings->count(); ++i)
            texts << page.listTrigFindings->item(i)->text();
        QVERIFY2(texts.contains(QStringLiteral("Snare (38) → Snare Rim (40): 4 of 8 hits, phantom velocity 6–9")),
                 qPrintable(texts.join(QLatin1Char('\n'))));
        QCOMPARE(texts.size(), 4); // rim, tom, stomp, closed pedal
        QVERIFY(page.cbTrigNote->count() >= 6);
        QVERIFY(page.imgTrigVelocities->Threshold() > 0);

        QCOMPARE(page.btnTrigApplyVelocity->isEnabled(), kq);
        page.btnTrigApplyVelocity->click();
        page.btnTrigApplyDuration->click();
        QCOMPARE(velocity.size(), kq ? 1 : 0);
        if (kq)
            QCOMPARE(velocity.first().first().toInt(), 10);
        QCOMPARE(duration.size(), 1);
        QCOMPARE(duration.first().first().toInt(), 30);

        page.Stop(); // leaving the page
        QCOMPARE(logging.size(), 1);
        QCOMPARE(logging.first().first().toBool(), false);
        page.Stop();
        QCOMPARE(logging.size(), 1); // once
    }

    // A box that went away is told nothing, and nothing starts without one.
    void lostBox()
    {
        TTriggerCheckPage page;
        QSignalSpy logging(&page, &TTriggerCheckPage::BoxLogging);
        page.btnTrigStart->click();
        QCOMPARE(logging.size(), 0);
        page.SetBoxFacts(true, true, true, 50);
        page.btnTrigStart->click();
        QCOMPARE(logging.size(), 1);
        page.SetBoxFacts(false, false, false, 0);
        QVERIFY(!page.Checking());
        page.Stop();
        QCOMPARE(logging.size(), 1);
        QVERIFY(!page.btnTrigStart->isEnabled());
    }
};

QTEST_MAIN(TriggerCheckPageTest)
#include "test_trigger_check_page.moc"
