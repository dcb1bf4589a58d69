/*
 * Checks the two lookups that lead from a piece to its drawing. A set number and piece code give a
 * .png name, and that name gives an .svg path below the resources folder. One test chains both and
 * looks for the files on disk, so CORVANE_RESOURCES must point at the real drawings.
 */
#include "chessboard/piece_images.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane::chessboard {
namespace {

    TEST(PieceImages, NamesBySetAndCode)
    {
        EXPECT_EQ(pieceImageName(5, 5), "alpha_wq.png");
        EXPECT_EQ(pieceImageName(5, 12), "alpha_bk.png");
        EXPECT_EQ(pieceImageName(1, 1), "fantasy_wp.png");
        // Set 42 is out of range and falls back to the same drawings as set 1.
        EXPECT_EQ(pieceImageName(42, 8), "fantasy_bn.png");
        EXPECT_EQ(pieceImageName(9, 9), "uscf2_bb.png");
        EXPECT_EQ(pieceImageName(5, 0), "");
        EXPECT_EQ(pieceImageName(5, 13), "");
    }

    TEST(PieceImages, EveryNameHasItsDrawing)
    {
        const std::filesystem::path resources = CORVANE_RESOURCES;
        for (int set = 1; set <= 9; ++set) {
            for (int code = 1; code <= 12; ++code) {
                const std::string file = pieceImageFile(pieceImageName(set, code));
                ASSERT_FALSE(file.empty()) << set << " " << code;
                EXPECT_TRUE(std::filesystem::is_regular_file(resources / file)) << file;
            }
        }
        EXPECT_EQ(pieceImageFile("alpha_wq.png"), "pieces/alpha_wq.svg");
    }

    TEST(PieceImages, OtherNamesHaveNoFile)
    {
        // Besides the empty name, the rows spoil the extension, the piece letters, the folder, the
        // set or the underscore.
        for (const char* name : { "", "alpha_wq", "alpha_wq.svg", "alpha_xq.png", "alpha_wz.png",
                 "../alpha_wq.png", "other_wq.png", "alpha-wq.png", "_wq.png" })
            EXPECT_EQ(pieceImageFile(name), "") << name;
    }

} // namespace
} // namespace corvane::chessboard
