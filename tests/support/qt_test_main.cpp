// Entry of the widget test programs: GoogleTest runs inside a QApplication, so widgets can be
// built and drawn under the offscreen platform. The platform is set here as well as by ctest's
// test environment, because ctest lists the tests by running the program without that
// environment.
#include <QApplication>
#include <gtest/gtest.h>

// Widget tests do not hunt leaks: Qt keeps its font, platform and media caches for the process.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
