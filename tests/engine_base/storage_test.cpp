#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "engine/base/utf8.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(Settings, SurviveARestartInAPrivateFile) {
    const Testing::TempFolder folder;
    Settings written(folder / "settings.json");
    written.SetFloat("volume", -3);
    written.SetString("empty", "");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");

    const Settings read(folder / "settings.json");
    EXPECT_EQ(read.GetFloat("volume"), -3);
    EXPECT_EQ(read.GetString("empty"), "");
    EXPECT_EQ(read.GetString("absent"), std::nullopt);
    EXPECT_EQ(read.GetInt("gone", 7), 7);
    EXPECT_EQ(fs::status(folder / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, DamagedFilesAreSetAsideAndNeverOverwritten) {
    const Testing::TempFolder folder;
    Testing::LogCapture log;
    for (const char* damaged : {"{\"id\": \"secret", "[1]"}) {
        WriteFileAtomically(folder / "s", damaged);
        Settings(folder / "s").SetInt("a", 1);
    }
    EXPECT_EQ(ReadFile(folder / "s.damaged-1"), "{\"id\": \"secret");
    EXPECT_EQ(ReadFile(folder / "s.damaged-2"), "[1]");
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(Settings, AFailedWriteIsReportedAndMadeUpFor) {
    const Testing::TempFolder folder;
    Testing::LogCapture log;
    Settings settings(folder / "later/s");
    settings.SetInt("a", 1);
    EXPECT_FALSE(settings.IsSaved());
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("Cannot write")));

    fs::create_directory(folder / "later");
    settings.SetInt("a", 1);
    EXPECT_EQ(Settings(folder / "later/s").GetInt("a"), 1);
}

TEST(Json, RefusesDeepNestingAndHugeNumbers) {
    EXPECT_TRUE(TryParseJson(std::string(100000, '[') + std::string(100000, ']')).is_discarded());
    EXPECT_TRUE(TryParseJson("1e999").is_discarded());
    EXPECT_EQ(ToText(ParseJson("{\"b\": 1, /* kept in order */ \"a\": 2}")), R"({"b":1,"a":2})");
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, {0}, {0, 255}, {1, 2, 0}}) {
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    }
    for (const char* text : {"A", "AA=A", "A===", " AAA", "AA*A"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Utf8, CutsOnCharactersAndRepairsInvalidBytes) {
    EXPECT_EQ(Utf8::Truncate("é€🏁x", 3), "é€🏁");
    EXPECT_EQ(Utf8::Truncate("a\xc0\xaf\xe2\x82", 9), "a\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Clock, CanBeReplacedForAScope) {
    VirtualClock clock(0);
    {
        const ScopedClock scope(clock);
        clock.Advance(32 * 86400);
        EXPECT_EQ(Clock().LocalDayOfYear(), 33);
    }
    EXPECT_GT(Clock().UtcMs(), clock.UtcMs());
}

}  // namespace
}  // namespace Engine
