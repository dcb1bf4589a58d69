/*
 * Holds the INI reader and writer to what QSettings does with the same data. One test lets
 * QSettings write a table of texts, reads that file back with readSettingsIni and then compares
 * the output of settingsIniText with the file byte for byte. The other writes raw file texts and
 * compares the maps that both readers make of them. The fixture gives a test its own temporary
 * folder, and files are opened in binary so that line ends and control characters reach the
 * comparison unchanged.
 */
#include "platform/qt/settings_ini.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace corvane::platform::qt {
namespace {

    namespace fs = std::filesystem;

    // QSettings is the measure: settings files stored by earlier versions were written by it.
    class SettingsIniTest : public ::testing::Test {
    protected:
        // Runs before each test on a fresh fixture, so the file counter starts again at 0 while
        // the folder is a new one.
        void SetUp() override
        {
            // The random number keeps two runs on one machine from sharing a folder, where one
            // TearDown would delete the other's files.
            folder_ = fs::temp_directory_path()
                / ("corvane-settings-ini-" + std::to_string(std::random_device {}()));
            // The folder must exist before a test writes to it: std::ofstream creates a missing
            // file but not a missing folder.
            fs::create_directories(folder_);
        }
        void TearDown() override { fs::remove_all(folder_); }

        // A new file each time: QSettings keeps what it read of a file by its name.
        fs::path newFile() { return folder_ / ("settings-" + std::to_string(++files_) + ".ini"); }

        // Returns the whole file as raw bytes. A file that cannot be opened gives an empty string,
        // so the caller sees a failed comparison and not an error.
        static std::string text(const fs::path& file)
        {
            std::ifstream stream(file, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(stream)), {});
        }

        // Flattens what QSettings read into the map type of the reader under test, so that the two
        // can be compared with one equality check. Keys in a section come out of allKeys with the
        // section in front, as in "group/key".
        static SettingsIniValues readByQSettings(const fs::path& file)
        {
            QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
            SettingsIniValues values;
            for (const QString& key : settings.allKeys()) {
                const QVariant value = settings.value(key);
                // An entry such as "a=@Invalid()" is listed by allKeys but has no valid value, so
                // it is left out of the map. A valid value with no text form, such as a rectangle,
                // stays in it with an empty string.
                if (value.isValid())
                    values.emplace(key.toStdString(), value.toString().toStdString());
            }
            return values;
        }

        fs::path folder_;
        int files_ = 0;
    };

    // Every kind of text the program stores, written by QSettings, reads back the same here, and
    // written here gives QSettings' own bytes.
    TEST_F(SettingsIniTest, TextsReadAndWriteAsQSettingsStoresThem)
    {
        struct Row {
            const char* name;
            std::string key;
            std::string value;
        };
        // The string literals are split where a hex digit follows an escape: in one piece, "\x01"
        // would take the "1b" after it as more digits. The NUL row passes its length, 4 for "a",
        // NUL, "1" and "b", because a std::string made from a plain literal would stop at the NUL.
        // Keys must differ from row to row, since QSettings keeps the last value set for a key and
        // emplace keeps the first.
        const Row rows[] = {
            { "plain", "ServerMainHost", "main.daz.example" },
            { "comma", "comma", "a,b" },
            { "semicolon", "semicolon", "a;b" },
            { "equals sign", "equals", "a=b" },
            { "leading blank", "leading", " text" },
            { "trailing blank", "trailing", "text " },
            { "quotes", "quotes", "say \"hi\"" },
            { "backslash", "backslash", "C:\\folder" },
            { "line break and tab", "breaks", "one\ntwo\tthree\r" },
            { "control character before a hex digit", "control", std::string("a\x01") + "1bx" },
            { "NUL before a hex digit", "nul",
                std::string("a\0"
                            "1b",
                    4) },
            { "leading at sign", "at", "@home" },
            { "text shaped like a typed value", "typed", "@ByteArray(x)" },
            { "empty", "empty", "" },
            { "UTF-8 and DEL", "utf8", "é ü \x7f" },
            { "window geometry", "WindowGeometry", "AdnQywADAAAAAAAA+/8AAAAv==" },
            { "hash at the start", "hash", "#1" },
            { "key with blanks and an accent", "clé du jeu", "v" },
            { "key with a slash", "group/key", "v" },
            { "key with two slashes", "group/sub/key", "v" },
            { "key in a section named General", "General/key", "v" },
        };
        const fs::path written = newFile();
        {
            // The inner block matters: QSettings writes its changes out at the latest when it is
            // destroyed, so the file has its full content only after the closing brace.
            QSettings settings(QString::fromStdString(written.string()), QSettings::IniFormat);
            for (const Row& row : rows)
                settings.setValue(QString::fromStdString(row.key),
                    QString::fromUtf8(row.value.data(), static_cast<qsizetype>(row.value.size())));
        }
        const SettingsIniValues read = readSettingsIni(text(written));
        SettingsIniValues values;
        for (const Row& row : rows) {
            const auto found = read.find(row.key);
            // Stops the test here, because the next line dereferences the iterator.
            ASSERT_NE(found, read.end()) << row.name;
            EXPECT_EQ(found->second, row.value) << row.name;
            values.emplace(row.key, row.value);
        }
        // The loop finds missing keys, and this finds extra ones, such as a section line wrongly
        // read as an entry.
        EXPECT_EQ(read.size(), values.size());
        // Compares bytes and not parsed values, so the order of sections and keys, the escapes,
        // the quotes and the line ends must match as well.
        EXPECT_EQ(settingsIniText(values), text(written));
    }

    // Text as a hand or an older version may have left it reads as QSettings reads it.
    TEST_F(SettingsIniTest, AnyTextReadsAsQSettingsReadsIt)
    {
        struct Row {
            const char* name;
            std::string text;
        };
        // The rows hold no expected values, because QSettings supplies them at run time.
        // Backslashes are doubled for C++, so "\\x41" reaches the file as the four characters
        // \x41, and the reader has to decode it.
        const Row rows[] = {
            { "blanks around the equals sign", "  fontSize =  22  \n" },
            { "comments", "; a comment\n[General]\nk=v ; a comment too\n#k=hash is a key\n" },
            { "byte order mark", "\xEF\xBB\xBFk=v\n" },
            { "sections in any case", "[general]\na=1\n[%General]\nb=2\n[Some%20Group]\nc=3\n" },
            { "a section line's own key is not read", "[s]k=v\nj=w\n" },
            { "line carried on by a backslash", "k=one\\\ntwo\n" },
            { "line break inside quotes", "k=\"one\ntwo\"\nj=w\n" },
            { "hex and octal escapes", "k=\\x41\\101x\\xe9\\0\n" },
            { "unknown escape dropped", "k=a\\qb\n" },
            { "escape at the end keeps the blanks", "k=a  \\x\nj=b  \\\n" },
            { "quoted pieces joined", "k=\"a\" b \"c\"\n" },
            { "blank value", "k = \n" },
            { "Windows line ends", "k=v\r\nj=w\r\n" },
            { "list", "k=a, b\nj=a,\n" },
            { "typed values",
                "a=@Invalid()\nb=@String(s)\nc=@ByteArray(b)\nd=@Rect(1 2 3 4)\n"
                "e=@other\nf=@@x\n" },
            { "a later key wins", "k=1\nk=2\n" },
            { "escaped keys", "%E9%20key=1\nsub\\key=2\n%U0101=3\n%zz=4\n" },
            { "no equals sign", "just a line\nk=v\n" },
            { "empty key parts", "[g]\n\\a\\\\b\\=1\n" },
        };
        for (const Row& row : rows) {
            const fs::path file = newFile();
            // The stream is a temporary that is flushed and closed at the end of this statement,
            // before QSettings opens the file.
            std::ofstream(file, std::ios::binary) << row.text;
            // Whole maps are compared, so a key that one reader finds and the other drops fails
            // the row just as a different value does.
            EXPECT_EQ(readSettingsIni(row.text), readByQSettings(file)) << row.name;
        }
    }

} // namespace
} // namespace corvane::platform::qt
