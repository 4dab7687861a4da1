// Program entry: the application with its top-level error handler, the main
// window on the real HID bus, and the message loop.  The first device scan
// runs once the loop is up.  A second start only brings the first window to
// the front.
#include "Modules/Main.h"
#include "device/HidrawPlatform.h"
#include "i18n/Translations.h"
#include "shell/Prompter.h"
#include "shell/SingleWindow.h"
#include "shell/ZembrikApplication.h"

#include <cstdio>

using namespace zembrik;

int main(int argc, char **argv)
{
    TZembrikApplication app(argc, argv);
    LoadTranslations();
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("midizembrik-setup"));
    TSingleWindow single;
    if (single.Claim() == TSingleWindow::Start::Raised) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "MIDI Zembrik Setup is already running: its window was brought to the front.")));
        return 0;
    }

    TWidgetPrompter prompter;
    app.SetPrompter(&prompter);
    HidrawPlatform platform;
    TformMain formMain(&platform, prompter);
    prompter.SetParent(&formMain);
    single.SetWindow(&formMain);
    formMain.show();
    const int rc = app.exec();
    app.SetPrompter(nullptr);
    return rc;
}
