// The program's entry: the desktop services are set up, the application launches the window,
// and every file named on the command line is imported as if the desktop had opened it with us:
// a "file:" URL by its path, any other argument by the bytes of its name. Qt is given no
// argument, so none is taken for one of its options (shell/command_line.h).
#include "platform/file_size_signal.h"
#include "platform/qt/desktop_folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_dispatcher.h"
#include "platform/qt/qt_user_defaults.h"
#include "shell/command_line.h"
#include "shell/ui/application.h"

#include <QApplication>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace corvane;
    // Before any thread starts: under a file-size limit a write anywhere fails, never the program.
    platform::ignoreFileSizeSignal();
    const std::vector<std::string> files = shell::commandLineFiles(argc, argv);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane Chess"));
    platform::qt::installFontSubstitutions();
    platform::qt::installLocalizedLookup();

    platform::qt::QtUserDefaults defaults;
    platform::qt::QtDispatcher dispatcher;
    shell::ui::Application corvane(platform::qt::desktopFolders(), defaults, dispatcher);
    corvane.applicationDidFinishLaunching();

    for (const std::string& file : files) {
        if (file.starts_with("file:"))
            corvane.applicationHandleOpenURL(QUrl(QString::fromLocal8Bit(file)));
        else
            corvane.applicationOpenFile(std::filesystem::absolute(std::filesystem::path(file)));
    }
    return application.exec();
}
