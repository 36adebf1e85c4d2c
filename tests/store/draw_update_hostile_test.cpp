// The update against hostile replies and hostile addresses: chunked, gzip
// and endless replies, a compressed flood, a redirect whose Location
// carries terminal escapes, a NUL in the settings' source, credentials and a
// 100 KB --source, and three updates at once on one database.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_run.h"
#include "draw_update_fixture.h"
#include "platform/net/draw_updater.h"
#include "platform/net/fetch_address.h"
#include "test_paths.h"

namespace n3::testing {
namespace {

using namespace std::string_literals;

HttpOptions Quick() {
    HttpOptions o;
    o.minInterval = std::chrono::milliseconds(0);
    return o;
}

// No byte below 0x20 but the line break, and no DEL.
bool Clean(const std::string& text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\n') || b == 0x7F) return false;
    }
    return true;
}

class HostileUpdateTest : public DrawUpdateTest {
protected:
    UpdateOutcome Run() {
        HttpClient http(Quick());
        const auto database = Database::Open(db_, false);
        UpdateRequest request;
        request.today = "2026-09-01";
        return UpdateDraws(*database, server_->base(), http, {}, request);
    }
};

struct Reply {
    const char* name;
    const char* rule;  // for /A1007056.CSV
    bool stored;       // the draw gets stored
};
void PrintTo(const Reply& c, std::ostream* out) { *out << c.name; }

class ServerReply : public HostileUpdateTest, public ::testing::WithParamInterface<Reply> {};

TEST_P(ServerReply, IsReadOrRefusedWithinItsBound) {
    server_->rules(std::string(R"({"/A1007056.CSV": )") + GetParam().rule + "}");
    const UpdateOutcome out = Run();
    EXPECT_TRUE(Clean(out.message)) << out.message;
    if (GetParam().stored) {
        EXPECT_EQ(out.status, UpdateOutcome::Status::Stored) << out.message;
        EXPECT_EQ(Stored().at(7056), "902");
        EXPECT_EQ(FindResult(StoredResults(), 7056)->date, "2026-08-25");
        return;
    }
    EXPECT_TRUE(out.failed());
    EXPECT_NE(out.message.find("第7056回で止まりました：応答が大きすぎます（256 KBを超えています）"), std::string::npos)
        << out.message;
    EXPECT_EQ(out.storedDraws, (std::vector<int>{7054, 7055}));
    EXPECT_EQ(Stored().count(7056), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, ServerReply,
                         ::testing::Values(Reply{"Chunked", R"({"chunked": true})", true},
                                           Reply{"Gzip", R"({"gzip": true})", true},
                                           Reply{"GzipChunked", R"({"gzip": true, "chunked": true})", true},
                                           Reply{"Endless", R"({"endless": true})", false},
                                           Reply{"GzipOf64MegabytesOfZeros", R"({"gzip_zeros": 64})", false}),
                         [](const ::testing::TestParamInfo<Reply>& p) { return std::string(p.param.name); });

TEST_F(HostileUpdateTest, ARedirectsLocationReachesTheMessageWithoutItsEscapes) {
    for (const std::string& location :
         {"http://evil\x1b[2J\x1b[1;1H/A1007056.CSV"s, "http://evil/\x1b]52;c;ZWNobyBwd25lZA==\x07"s}) {
        std::string json;
        for (const char c : location) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += static_cast<unsigned char>(c) < 0x20 ? std::string(escaped) : std::string(1, c);
        }
        server_->rules(R"({"/A1007056.CSV": {"redirect": ")" + json + R"("}})");
        const UpdateOutcome out = Run();
        EXPECT_TRUE(out.failed());
        EXPECT_NE(out.message.find("第7056回で止まりました"), std::string::npos) << out.message;
        EXPECT_TRUE(Clean(out.message)) << out.message;
        EXPECT_EQ(Stored().count(7056), 0u);
    }
}

TEST(FetchAddress, LibcurlReadsTheAddressOnceAndItsNormalFormIsWhatIsFetched) {
    const FetchAddress a = ReadFetchAddress("HTTPS://Example.COM:443/a/../csv/");
    ASSERT_TRUE(a.ok()) << a.reason;
    EXPECT_EQ(a.url, "https://Example.COM:443/csv/");
    EXPECT_EQ(a.host, "example.com");
    const FetchAddress relative = ReadFetchAddress("../other/A1007056.CSV", &a);
    ASSERT_TRUE(relative.ok()) << relative.reason;
    EXPECT_EQ(relative.url, "https://Example.COM:443/other/A1007056.CSV");
    EXPECT_TRUE(relative.sameServer(a));
    // The reproducer: the text after the NUL never reaches libcurl.
    const FetchAddress nul = ReadFetchAddress("http://10.255.255.1\0@127.0.0.1:9/"s);
    EXPECT_FALSE(nul.ok());
    EXPECT_TRUE(nul.url.empty());
    EXPECT_NE(nul.reason.find("制御文字"), std::string::npos) << nul.reason;
    for (const char* refused : {"http://10.255.255.1/", "https://user:secret@example.com/", "https://user@example.com/",
                                "ftp://127.0.0.1/", "file:///etc/passwd", "https://[::1/"}) {
        const FetchAddress r = ReadFetchAddress(refused);
        EXPECT_FALSE(r.ok()) << refused << " " << r.url;
        EXPECT_EQ(r.reason.find("secret"), std::string::npos) << r.reason;
    }
    EXPECT_TRUE(ReadFetchAddress("http://localhost:8080/csv/").ok());
}

class HostileSourceTest : public DrawUpdateTest {};

TEST_F(HostileSourceTest, ANulInTheSettingsSourceIsRefusedBeforeAnyRequest) {
    // 更新元=http://10.255.255.1<NUL>@127.0.0.1:PORT/ : the host after "@" is
    // the local server, so a request there would show in its log.
    const std::string settings = dir_.file("settings.ini");
    std::ofstream(settings, std::ios::binary)
        << "更新元=http://10.255.255.1\0@127.0.0.1:"s << server_->port() << "/\r\n";
    const CliRun run = Cli("--db " + db_ + " update --settings " + settings);
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_TRUE(Clean(run.out)) << run.out;
    EXPECT_TRUE(server_->requests().empty());
    EXPECT_EQ(Stored().count(7054), 0u);
    // The reproducer's exact string, as the settings dialog or a caller
    // would hand it to the updater.
    HttpClient http(HttpOptions{});
    const auto database = Database::Open(db_, false);
    const UpdateOutcome out =
        UpdateDraws(*database, "http://10.255.255.1\0@127.0.0.1:"s + std::to_string(server_->port()) + "/", http);
    EXPECT_TRUE(out.failed());
    EXPECT_NE(out.message.find("制御文字"), std::string::npos) << out.message;
    EXPECT_EQ(http.requestCount(), 0);
}

TEST_F(HostileSourceTest, TheReproducerOnTheCommandLineIsRefusedBeforeAnyRequest) {
    // A command line cannot carry the NUL itself: the program gets the text
    // before it (http to 10.255.255.1), or the other control characters.
    for (const std::string& source : {"$'http://10.255.255.1\\x00@127.0.0.1:" + std::to_string(server_->port()) + "/'",
                                      "$'http://127.0.0.1:" + std::to_string(server_->port()) + "/\\x1b[2J/'",
                                      "$'http://127.0.0.1:" + std::to_string(server_->port()) + "/\\x01/'"}) {
        const CliRun run = RunShell("bash -c \"" + std::string(n3::testing::kCliPath) + " --db " + db_ +
                                    " update --source " + source + " 2>&1\"");
        EXPECT_EQ(run.status, 2) << source << "\n" << run.out;
        EXPECT_TRUE(Clean(run.out)) << run.out;
    }
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(HostileSourceTest, APasswordIsNeverPrintedAndAHugeSourceIsCut) {
    const CliRun secret = Cli("--db " + db_ + " update --source https://me:hunter2@example.com/csv/");
    EXPECT_EQ(secret.status, 2) << secret.out;
    EXPECT_EQ(secret.out.find("hunter2"), std::string::npos) << secret.out;
    EXPECT_NE(secret.out.find("ユーザー名やパスワード"), std::string::npos) << secret.out;
    const CliRun local =
        Cli("--db " + db_ + " update --source http://me:hunter2@127.0.0.1:" + std::to_string(server_->port()) + "/");
    EXPECT_EQ(local.status, 2) << local.out;
    EXPECT_EQ(local.out.find("hunter2"), std::string::npos) << local.out;
    EXPECT_TRUE(server_->requests().empty());

    const CliRun huge =
        Cli("--db " + db_ + " update --source https://example.com/" + std::string(100 * 1024, 'a') + "\\\"");
    EXPECT_EQ(huge.status, 2);
    EXPECT_LT(huge.out.size(), 2000u) << huge.out.substr(0, 400);
}

TEST_F(HostileSourceTest, ThreeUpdatesAtOnceEachReportOnlyWhatThatRunStored) {
    std::string line;
    for (int i = 0; i < 3; ++i)
        line += std::string(n3::testing::kCliPath) + " --db " + db_ + " update --source " + server_->base() + " > " +
                dir_.file("run" + std::to_string(i)) + " 2>&1 & ";
    RunShell(line + "wait");
    std::map<int, int> reported;  // draw → how many runs said they stored it
    for (int i = 0; i < 3; ++i) {
        std::ifstream in(dir_.file("run" + std::to_string(i)));
        const std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (int no = 7054; no <= 7060; ++no)
            if (out.find("第" + std::to_string(no) + "回 2026-") != std::string::npos) ++reported[no];
        const bool storedSome = out.find("を取り込みました") != std::string::npos;
        const bool nothing = out.find("新しい当選データはありません") != std::string::npos;
        EXPECT_NE(storedSome, nothing) << out;
    }
    for (int no = 7054; no <= 7060; ++no) EXPECT_EQ(reported[no], 1) << no;
    for (int no = 7054; no <= 7060; ++no) EXPECT_EQ(Stored().at(no), FetchableDraw(no).digits);
}

}  // namespace
}  // namespace n3::testing
