/*
 * Checks reading whole files and parsing them with errors that name the file. Each test writes
 * small files into a scratch directory that the fixture creates and removes.
 */
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's directory.
    TextFileTest() : dir(fs::temp_directory_path() / ("emberwood-textfile-" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~TextFileTest() override {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        // Binary mode prevents newline translation, and the temporary stream closes at the end of
        // the statement, so the bytes are written before the path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir;
};

std::optional<int> ParseNumber(const std::string& text, std::string& error) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        error = "needs a number";
        return std::nullopt;
    }
}

TEST_F(TextFileTest, ReadsEveryByteAndAnswersNothingForAMissingFile) {
    // The explicit length keeps the embedded zero; without it the string would end after "b".
    const std::string bytes = std::string("a\r\nb\0c\n", 7);
    EXPECT_EQ(engine::ReadTextFile(Write("bytes.txt", bytes)), bytes);
    // An empty file yields an empty string, distinct from the nullopt of a missing one.
    EXPECT_EQ(engine::ReadTextFile(Write("empty.txt", "")), std::string());
    EXPECT_EQ(engine::ReadTextFile(dir / "missing.txt"), std::nullopt);
}

TEST_F(TextFileTest, ParseErrorsNameTheFile) {
    std::string error;
    const fs::path good = Write("good.txt", "42");
    EXPECT_EQ(engine::ParseTextFile(good, error, &ParseNumber), 42);
    EXPECT_EQ(error, "");

    const fs::path bad = Write("bad.txt", "forty-two");
    EXPECT_EQ(engine::ParseTextFile(bad, error, &ParseNumber), std::nullopt);
    // The parser supplies only the reason; ParseTextFile puts the path in front.
    EXPECT_EQ(error, bad.string() + ": needs a number");

    bool parsed = false;
    const fs::path missing = dir / "missing.txt";
    auto value = engine::ParseTextFile(missing, error, [&](const std::string&, std::string&) {
        parsed = true;
        return std::optional<int>(1);
    });
    EXPECT_EQ(value, std::nullopt);
    EXPECT_FALSE(parsed) << "nothing to parse";
    EXPECT_EQ(error, missing.string() + ": cannot be read");
}

}  // namespace
