// Whether a fetched draw fits the stored draws around it (io/draw_fit.h),
// the gap and range rules of the update's plan, and the checks of the
// source address, with the inputs that got implausible draws stored.
#include <gtest/gtest.h>

#include "io/draw_fit.h"
#include "io/draw_update_index.h"
#include "io/echo_text.h"
#include "make_result.h"

using namespace n3;

namespace {

using n3::testing::Dated;

// 7053 drawn 2026-08-19 and 7055 drawn 2026-08-24 are stored; 7054 is not.
const ResultHistory kAround = {Dated(7052, "2026-08-18"), Dated(7053, "2026-08-19"), Dated(7055, "2026-08-24"),
                               Dated(7056, "2026-08-25")};

TEST(DrawNeighbours, TheNearestDatedDrawsOnEitherSidePassingOverTheDrawItself) {
    const DrawNeighbours around = NeighboursOf(kAround, 7054);
    EXPECT_EQ(around.previousNo, 7053);
    EXPECT_EQ(around.previousDate, "2026-08-19");
    EXPECT_EQ(around.nextNo, 7055);
    EXPECT_EQ(around.nextDate, "2026-08-24");
    const DrawNeighbours self = NeighboursOf(kAround, 7055);
    EXPECT_EQ(self.previousNo, 7053);
    EXPECT_EQ(self.nextNo, 7056);
    const DrawNeighbours first = NeighboursOf(kAround, 1);
    EXPECT_EQ(first.previousNo, 0);
    EXPECT_EQ(first.nextNo, 7052);
}

// A typed draw's date worked out from the schedule bounds nothing: the
// fetched file is what corrects it.
TEST(DrawNeighbours, EstimatedDatesArePassedOver) {
    ResultHistory around = kAround;
    around[2].dateEstimated = true;  // 7055
    const DrawNeighbours n = NeighboursOf(around, 7054);
    EXPECT_EQ(n.nextNo, 7056);
    EXPECT_EQ(n.nextDate, "2026-08-25");
    EXPECT_TRUE(CheckDrawFits(7054, "2026-08-24", n, "2026-09-01").ok());
}

struct Implausible {
    const char* name;
    std::string date;
    std::string today;
    const char* word;
};
void PrintTo(const Implausible& c, std::ostream* out) { *out << c.name; }

class ImplausibleDate : public ::testing::TestWithParam<Implausible> {};

TEST_P(ImplausibleDate, IsRefusedWithTheReason) {
    const DrawFit fit = CheckDrawFits(7054, GetParam().date, NeighboursOf(kAround, 7054), GetParam().today);
    EXPECT_FALSE(fit.ok());
    EXPECT_NE(fit.refusal.find("第7054回の抽せん日 " + GetParam().date), std::string::npos) << fit.refusal;
    EXPECT_NE(fit.refusal.find(GetParam().word), std::string::npos) << fit.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, ImplausibleDate,
    ::testing::Values(
        Implausible{"Year2099", "2099-12-31", "2026-09-01", "後の第7055回（2026-08-24）"},
        Implausible{"Year2099AfterTheSuccessor", "2099-12-31", "2100-01-01", "後の第7055回（2026-08-24）"},
        Implausible{"Year2027AfterTheSuccessor", "2027-01-05", "2030-01-01", "後の第7055回（2026-08-24）"},
        Implausible{"FirstDrawDayBeforeThePreviousDraw", "1994-10-07", "2026-09-01", "前の第7053回（2026-08-19）"},
        Implausible{"BeforeTheFirstDraw", "1994-10-06", "2026-09-01", "最初の抽せん"},
        Implausible{"TheSuccessorsOwnDate", "2026-08-24", "2026-09-01", "後の第7055回"},
        Implausible{"ThePreviousDrawsOwnDate", "2026-08-19", "2026-09-01", "前の第7053回"}),
    [](const ::testing::TestParamInfo<Implausible>& p) { return std::string(p.param.name); });

TEST(DrawFit, TomorrowIsTheLatestDateAndADateBetweenTheNeighboursPasses) {
    // Draw 30000 dated 2099-12-31 past every stored draw: only the calendar stops it.
    const DrawFit far = CheckDrawFits(30000, "2099-12-31", NeighboursOf(kAround, 30000), "2026-09-01");
    EXPECT_EQ(far.refusal, "第30000回の抽せん日 2099-12-31 はまだ来ていない日です（今日は 2026-09-01）");
    EXPECT_TRUE(CheckDrawFits(7057, "2026-08-26", NeighboursOf(kAround, 7057), "2026-08-25").ok());
    EXPECT_FALSE(CheckDrawFits(7057, "2026-08-27", NeighboursOf(kAround, 7057), "2026-08-25").ok());
    EXPECT_TRUE(CheckDrawFits(7054, "2026-08-20", NeighboursOf(kAround, 7054), "2026-09-01").ok());
    EXPECT_TRUE(CheckDrawFits(7054, "", NeighboursOf(kAround, 7054), "2026-09-01").ok());  // no date, nothing to fit
    EXPECT_EQ(DayAfter("2026-12-31"), "2027-01-01");
    EXPECT_EQ(DayAfter("2028-02-28"), "2028-02-29");
}

TEST(DrawFit, ADateOffTheScheduleIsNamedForTheQuestion) {
    // After Wednesday 2026-08-19 the schedule gives Thursday 2026-08-20.
    const DrawFit onSchedule = CheckDrawFits(7054, "2026-08-20", NeighboursOf(kAround, 7054), "2026-09-01");
    EXPECT_TRUE(onSchedule.ok());
    EXPECT_EQ(onSchedule.note, "");
    const DrawFit friday = CheckDrawFits(7054, "2026-08-21", NeighboursOf(kAround, 7054), "2026-09-01");
    EXPECT_TRUE(friday.ok());
    EXPECT_TRUE(friday.offSchedule());
    EXPECT_EQ(friday.note, "第7054回の抽せん日 2026-08-21 は予定の抽せん日（2026-08-20）と違います");
    // Past undated draws the schedule is counted on from the nearest
    // published date: 7056 on Tuesday the 25th, so 7060 on Monday the 31st.
    const DrawFit saturday = CheckDrawFits(7060, "2026-08-29", NeighboursOf(kAround, 7060), "2026-09-01");
    EXPECT_TRUE(saturday.ok());
    EXPECT_EQ(saturday.note, "第7060回の抽せん日 2026-08-29 は予定の抽せん日（2026-08-31）と違います");
    // Without a published draw before it, a Saturday is named as no draw day.
    const DrawFit first = CheckDrawFits(7060, "2026-08-29", {}, "2026-09-01");
    EXPECT_NE(first.note.find("2026-08-29 は予定の抽せん日（月〜金"), std::string::npos) << first.note;
}

TEST(DrawUpdatePlan, ADrawFarPastTheNewestIsAGap) {
    EXPECT_EQ(FirstGapInPlan({30000}, 7053), 0u);  // the index listing 第30000回
    EXPECT_EQ(FirstGapInPlan({7054, 7055, 30000}, 7053), 2u);
    EXPECT_EQ(FirstGapInPlan({7054, 7064}, 7053), 2u);  // ten past the one before it
    EXPECT_EQ(FirstGapInPlan({7054, 7065}, 7053), 1u);
    EXPECT_EQ(FirstGapInPlan({100, 7063}, 7053), 2u);  // a missing older draw is no gap
    EXPECT_EQ(DrawGapText(7053, 30000), "データベースの最新の第7053回の次が第30000回です（10回より先の回です）");
    EXPECT_EQ(kMaxFilesPerUpdate, 60);
}

TEST(DrawUpdatePlan, RecheckRanges) {
    EXPECT_EQ(ParseDrawRange("7050..7060"), (std::pair{7050, 7060}));
    EXPECT_EQ(ParseDrawRange("7055"), (std::pair{7055, 7055}));
    for (const char* bad : {"", "7060..7050", "0..3", "1..40000", "a..b", "7050..", "..7050", "7050...7060"})
        EXPECT_FALSE(ParseDrawRange(bad).has_value()) << bad;
}

TEST(UpdateSourceText, AControlCharacterOrNulAnywhereIsRefused) {
    using namespace std::string_literals;
    const std::string nul = "http://10.255.255.1\0@127.0.0.1:9/"s;  // the reproducer, NUL and all
    ASSERT_EQ(nul.size(), 33u);
    const auto refused = CheckUpdateSource(nul);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("制御文字"), std::string::npos) << *refused;
    EXPECT_EQ(refused->find('\0'), std::string::npos);
    for (const std::string& bad : {"https://example.com/\x1b[2J/"s, "https://example.com/\x7f/"s,
                                   "https://exa\tmple.com/"s, "https://example.com/\r\n"s})
        EXPECT_NE(CheckUpdateSource(bad).value_or("").find("制御文字"), std::string::npos) << bad;
}

TEST(UpdateSourceText, AUserNameOrPasswordIsRefusedAndNeverEchoed) {
    const auto refused = CheckUpdateSource("https://user:hunter2@example.com/csv/");
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("ユーザー名やパスワード"), std::string::npos) << *refused;
    EXPECT_EQ(refused->find("hunter2"), std::string::npos) << *refused;
    EXPECT_NE(refused->find("https://***@example.com/csv/"), std::string::npos) << *refused;
    EXPECT_TRUE(CheckUpdateSource("http://a@127.0.0.1:9/").has_value());
}

TEST(EchoAddress, HidesCredentialsCutsAndCleans) {
    EXPECT_EQ(EchoAddress("https://u:p@h.example/x?y=@z"), "https://***@h.example/x?y=@z");
    EXPECT_EQ(EchoAddress("https://h.example/a@b"), "https://h.example/a@b");
    EXPECT_EQ(EchoAddress("http://evil\x1b[2J/"), "http://evil?[2J/");
    const std::string huge = "https://example.com/" + std::string(100 * 1024, 'a') + "/";
    const std::string shown = EchoAddress(huge);
    EXPECT_LE(shown.size(), kEchoedAddressChars + 3);
    EXPECT_TRUE(shown.ends_with("…"));
    const std::string secret = "https://me:" + std::string(100 * 1024, 's') + "@example.com/";
    EXPECT_EQ(EchoAddress(secret), "https://***@example.com/");
}

}  // namespace

TEST(UpdateSource, ALongAddressIsRefusedBeforeAnyRequest) {
    const std::string folder = "https://example.com/";
    const std::string atLimit = folder + std::string(kMaxUpdateSourceLength - folder.size() - 1, 'a') + "/";
    EXPECT_EQ(CheckUpdateSource(atLimit), std::nullopt);
    const std::string over = folder + std::string(kMaxUpdateSourceLength - folder.size(), 'a') + "/";
    const auto refused = CheckUpdateSource(over);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("長すぎます"), std::string::npos);
    EXPECT_LT(refused->size(), 400u);  // the address is cut in the message
}
