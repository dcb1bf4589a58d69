// The program's entry: the desktop services are set up, the application launches the window,
// and every file named on the command line is imported as if the desktop had opened it with us:
// a "file:" URL by its path, any other argument by the bytes of its name.
#include "platform/qt/desktop_folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_dispatcher.h"
#include "platform/qt/qt_user_defaults.h"
#include "shell/ui/application.h"

#include <QApplication>
#include <QUrl>

#include <filesystem>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace corvane;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane Chess"));
    platform::qt::installFontSubstitutions();
    platform::qt::installLocalizedLookup();

    platform::qt::QtUserDefaults defaults;
    platform::qt::QtDispatcher dispatcher;
    shell::ui::Application corvane(platform::qt::desktopFolders(), defaults, dispatcher);
    corvane.applicationDidFinishLaunching();

    // QApplication has taken its own options out of argv.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("file:"))
            corvane.applicationHandleOpenURL(QUrl(QString::fromLocal8Bit(argv[i])));
        else
            corvane.applicationOpenFile(std::filesystem::absolute(std::filesystem::path(argv[i])));
    }
    return application.exec();
}
