// The "Trigger Check" page: the user plays each pad a few times, and the
// page lists what the kit sent that was not played (cross-talk, double
// triggers, hi-hat chatter), worst first, draws the velocities of the
// newest hits of a note with the proposed threshold as a line, and offers
// the settings that would cure the faults.
//
// "Start" asks the window to switch the box's logging on (BoxLogging) and
// the window routes log reports here while the page is shown and checking;
// leaving the page, "Stop" or a lost box end the check, so the box is never
// left streaming.  "Apply" asks the window to set a value through the
// "Settings" page's own editor (ApplyVelocityThreshold, ApplyNoteDuration),
// which sends it as any change there does.  The view is redrawn at most at
// the display's rate, however fast reports come.  UI thread only.
#pragma once

#include "monitor/TriggerAnalysis.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace zembrik {

struct TBoxIdentity;

// The velocities of a note's newest hits as dots over time, phantoms in
// their own colour, with a threshold drawn across: what lies below the line
// the box would drop.
class TVelocityPicture : public QWidget {
    Q_OBJECT
public:
    explicit TVelocityPicture(QWidget *parent = nullptr);
    void SetDots(const QList<TVelocityDot> &dots, int threshold); // threshold -1: none
    QSize sizeHint() const override { return {360, 180}; }
    QSize minimumSizeHint() const override { return {200, 100}; }
    int Threshold() const { return threshold_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QList<TVelocityDot> dots_;
    int threshold_ = -1;
};

class TTriggerCheckPage : public QWidget {
    Q_OBJECT
public:
    explicit TTriggerCheckPage(QWidget *parent = nullptr);

    bool Checking() const { return checking_; }
    // What the page needs of the box: connected, with a MIDI log, with a
    // velocity threshold (the second model), and its note duration (the
    // double-trigger window; 0: unknown).
    void SetBoxFacts(bool connected, bool hasLog, bool hasVelocity, int noteDurationMs = 0);
    // The same from the box's identity, as the connection publishes it.
    void SetBox(const TBoxIdentity &box);
    // The box's note duration as the "Settings" page shows it, asked when
    // a check starts.
    std::function<int()> NoteDurationMs;
    // Names of notes for the findings; the "Generic Drums" chart's at first.
    void SetNoteNames(const QHash<int, QString> &names) { names_ = names; }

    // One input report: 64 data bytes, read at readAtNs (monotonic).
    void ProcessReport(const quint8 *data, qint64 readAtNs);
    // The box is gone: the check ends without a command.
    void Forget();
    // The box was greeted anew and knows nothing of logging: while
    // checking, logging is asked for once more.
    void Rearm();
    const TTriggerAnalysis &Analysis() const { return analysis_; }
    TTriggerReport LastReport() const { return report_; }

    QLabel *lblTrigIntro = nullptr;
    QPushButton *btnTrigStart = nullptr;
    QPushButton *btnTrigClear = nullptr;
    QLabel *lblTrigCount = nullptr;
    QListWidget *listTrigFindings = nullptr;
    QComboBox *cbTrigNote = nullptr;
    TVelocityPicture *imgTrigVelocities = nullptr;
    QLabel *lblTrigVelocity = nullptr;
    QPushButton *btnTrigApplyVelocity = nullptr;
    QLabel *lblTrigDuration = nullptr;
    QPushButton *btnTrigApplyDuration = nullptr;

public slots:
    void btnTrigStartClick();
    void btnTrigClearClick();
    void btnTrigApplyVelocityClick();
    void btnTrigApplyDurationClick();
    // The page is left: the check ends.
    void Stop();
    // Redraws now (the refresh timer calls it while something changed).
    void Refresh();

signals:
    void BoxLogging(bool on);
    void ApplyVelocityThreshold(int value);
    void ApplyNoteDuration(int milliseconds);

private:
    void setChecking(bool on);
    void useNoteDuration(int ms);
    void updateControls();
    void showNote();

    TTriggerOptions options_;
    TTriggerAnalysis analysis_;
    TTriggerReader reader_;
    TTriggerReport report_;
    QHash<int, QString> names_;
    QTimer *refresh_ = nullptr;
    bool dirty_ = false;
    bool checking_ = false;
    bool connected_ = false;
    bool hasLog_ = false;
    bool hasVelocity_ = false;
    QList<TTriggerEvent> scratch_;
};

} // namespace zembrik
