/*
 * Decodes the first bytes of a diagnostics report into a TDiagnosticsView, the state the
 * diagnostics page shows, with its nav texts already translated. The button row, knob and switches
 * are decoded only for model 0. console picks which bits carry Back, Start and the nav press, and
 * Home is decoded only outside the Wii layout.
 */
#include "monitor/Diagnostics.h"

#include <QCoreApplication>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Diagnostics)
};
} // namespace

TDiagnosticsView DecodeDiagnostics(const quint8 *report, int model, int console)
{
    TDiagnosticsView v;
    // report must hold at least three bytes, and eighteen (up to index 17) when model is 0.
    const quint8 b0 = report[0], b1 = report[1], b2 = report[2];
    v.BaseModel = model == 0;
    if (v.BaseModel)
        v.Buttons = {bool(b0 & 0x04), bool(b0 & 0x08), bool(b0 & 0x01), bool(b0 & 0x02), bool(b0 & 0x10)};
    bool press;
    // On the Wii, Home stays unset, and the page then leaves its LED as it was.
    if (console == kConsoleWii) {
        v.Back = b1 & 0x01;
        v.Start = b1 & 0x02;
        press = b0 & 0x02;
    } else {
        v.Home = bool(b1 & 0x10);
        v.Back = b0 & 0x04;
        v.Start = b1 & 0x02;
        press = b1 & 0x01;
    }
    v.NavText = QStringLiteral("?");
    v.NavIcon = niCentred;
    // SELECT is set first so that the directions below replace it; only value 8 with a press keeps
    // it.
    if (press) {
        v.NavText = Text::tr("SELECT");
        v.NavIcon = niSelect;
    }
    switch (b2) {
    case 0:
        v.NavText = Text::tr("UP");
        v.NavIcon = niUp;
        break;
    case 2:
        v.NavText = Text::tr("RIGHT");
        v.NavIcon = niRight;
        break;
    case 4:
        v.NavText = Text::tr("DOWN");
        v.NavIcon = niDown;
        break;
    case 6:
        v.NavText = Text::tr("LEFT");
        v.NavIcon = niLeft;
        break;
    case 8:
        if (!press) {
            v.NavText = Text::tr("CENTERED");
            v.NavIcon = niCentred;
        }
        break;
    default:
        v.NavText = QStringLiteral("?");
        v.NavIcon = niCentred;
        break;
    }
    if (v.BaseModel) {
        v.Knob = report[15];
        // For example, 128 gives (12800 + 127) / 255 = 50 and 255 gives 100, which fits the dial's
        // 0 to 100 range.
        v.Dial = (report[15] * 100 + 127) / 255; // rounded to the nearest
        // The items are rows of the page's radio groups, whose order differs from the report
        // values; -1 stands for an unknown value.
        switch (report[16]) {
        case 0:
            v.ModeItem = 1;
            break; // "Program 1"
        case 1:
            v.ModeItem = 0;
            break; // "Program 2"
        case 2:
            v.ModeItem = 2;
            break; // "Play"
        default:
            v.ModeItem = -1;
            break;
        }
        switch (report[17]) {
        case 0:
            v.FunctionItem = 1;
            break; // "Function B"
        case 1:
            v.FunctionItem = 0;
            break; // "Function A"
        default:
            v.FunctionItem = -1;
            break;
        }
    }
    return v;
}

} // namespace zembrik
