#include "settings/shared_settings.h"

#include "platform/device_idiom.h"

#include <gtest/gtest.h>

namespace corvane::settings {
namespace {

    class IdiomGuard {
    public:
        explicit IdiomGuard(platform::DeviceIdiom idiom)
            : saved_(platform::deviceIdiom())
        {
            platform::setDeviceIdiom(idiom);
        }
        ~IdiomGuard() { platform::setDeviceIdiom(saved_); }

    private:
        platform::DeviceIdiom saved_;
    };

    TEST(SharedSettings, FontSizeAndDragMovesFollowTheIdiom)
    {
        struct Row {
            const char* name;
            platform::DeviceIdiom idiom;
            double fontSize;
            bool dragMove;
        };
        const Row rows[] = {
            { "tablet", platform::DeviceIdiom::Pad, 22, true },
            { "phone", platform::DeviceIdiom::Phone, 18, false },
        };
        for (const auto& row : rows) {
            IdiomGuard idiom(row.idiom);
            const SharedSettings settings;
            EXPECT_EQ(settings.fontSize(), row.fontSize) << row.name;
            EXPECT_EQ(settings.dragMove(), row.dragMove) << row.name;
        }
    }

    TEST(SharedSettings, StartsWithTheBuiltInDefaults)
    {
        const SharedSettings settings;
        EXPECT_EQ(settings.pieceType(), SharedSettings::alpha_pieces());
        EXPECT_EQ(settings.pieceType(), 5);
        EXPECT_EQ(settings.boardColorType(), 7);
        EXPECT_EQ(settings.boardBackground(), 9);
        EXPECT_EQ(settings.largeObservedBoards(), 3);
        EXPECT_EQ(settings.lightSquareColor(), (platform::Color { 220, 240, 255, 255 }));
        EXPECT_EQ(settings.darkSquareColor(), (platform::Color { 14, 114, 199, 255 }));
        EXPECT_TRUE(settings.autoQueen());
        EXPECT_TRUE(settings.useChannelsList());
        EXPECT_TRUE(settings.receivingNotify());
        EXPECT_FALSE(settings.agreedToEula());
        EXPECT_FALSE(settings.otherServer());
        EXPECT_EQ(settings.mainSelectedPrefix(), "Command");
        EXPECT_EQ(settings.splitVisibleSelectedPrefix(), "Command");
        EXPECT_EQ(settings.whoAmI(), "");

        const auto& seek = settings.mySeek();
        EXPECT_EQ(seek.time(), "10");
        EXPECT_EQ(seek.inc(), "0");
        EXPECT_EQ(seek.minSeek(), 0);
        EXPECT_EQ(seek.maxSeek(), 4000);
        EXPECT_TRUE(seek.rated());
        EXPECT_TRUE(seek.formula());
        EXPECT_EQ(seek.wild(), "0");
        EXPECT_EQ(seek.seekViewChoice(), 1);
    }

    TEST(SharedSettings, ChannelListPairsEachRowWithItsValue)
    {
        const SharedSettings settings("Chess Radio");
        ASSERT_EQ(settings.channels().size(), 23u);
        ASSERT_EQ(settings.commands().size(), 23u);
        EXPECT_EQ(settings.channels()[0], "Touch the channel you want to enter");
        EXPECT_EQ(settings.commands()[1], "");
        EXPECT_EQ(settings.channels()[2], "Shouts");
        EXPECT_EQ(settings.commands()[2], "shout");
        EXPECT_EQ(settings.channels()[4], "165 Chess Radio");
        EXPECT_EQ(settings.commands()[4], "165");
        EXPECT_EQ(settings.channels()[22], "280 BettingBot");
        EXPECT_EQ(settings.commands()[22], "280");
    }

    TEST(SharedSettings, LockChatFollowsGuestAndAgreement)
    {
        struct Row {
            const char* name;
            bool guest;
            bool agreed;
            bool locked;
        };
        const Row rows[] = {
            { "member who has not agreed", false, false, true },
            { "member who has agreed", false, true, false },
            { "guest who has not agreed", true, false, false },
            { "guest who has agreed", true, true, false },
        };
        for (const auto& row : rows) {
            SharedSettings settings;
            settings.setGuest(row.guest);
            settings.setAgreedToEula(row.agreed);
            EXPECT_EQ(settings.lockChat(), row.locked) << row.name;
        }
    }

    TEST(SharedSettings, SetLockChatOnlyRecordsTheOppositeAsAgreement)
    {
        SharedSettings settings;
        settings.setLockChat(false);
        EXPECT_TRUE(settings.agreedToEula());
        EXPECT_FALSE(settings.lockChat());

        settings.setGuest(true);
        settings.setLockChat(true);
        EXPECT_FALSE(settings.agreedToEula());
        EXPECT_FALSE(settings.lockChat());
    }

    TEST(SharedSettings, BoardColorTypeSelectsTheSquareColours)
    {
        struct Row {
            const char* name;
            int type;
            platform::Color light;
            platform::Color dark;
        };
        const platform::Color customLight { 1, 2, 3, 128 };
        const platform::Color customDark { 4, 5, 6, 255 };
        const Row rows[] = {
            { "custom pair", 0, customLight, customDark },
            { "default scheme", 1, { 220, 240, 255, 255 }, { 14, 114, 199, 255 } },
            { "green", 2, { 240, 240, 224, 255 }, { 0, 160, 128, 255 } },
            { "tan-2, the last scheme", 7, { 246, 214, 171, 255 }, { 190, 124, 86, 255 } },
        };
        for (const auto& row : rows) {
            SharedSettings settings;
            settings.setLightSquareColor(customLight);
            settings.setDarkSquareColor(customDark);
            settings.setBoardColorType(row.type);
            EXPECT_EQ(settings.currentLightSquareColor(), row.light) << row.name;
            EXPECT_EQ(settings.currentDarkSquareColor(), row.dark) << row.name;
        }
    }

    TEST(SharedSettings, DefaultSchemeEqualsTheDefaultCustomPair)
    {
        SharedSettings settings;
        settings.setBoardColorType(1);
        const auto schemeLight = settings.currentLightSquareColor();
        const auto schemeDark = settings.currentDarkSquareColor();
        settings.setBoardColorType(0);
        EXPECT_EQ(settings.currentLightSquareColor(), schemeLight);
        EXPECT_EQ(settings.currentDarkSquareColor(), schemeDark);
    }

} // namespace
} // namespace corvane::settings
