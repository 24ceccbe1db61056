// Crash and error reports against the loopback server: a process killed by a segmentation
// fault leaves its report in the data folder, the next start uploads it in the multipart form
// and deletes it only after a 2xx answer; error lines upload once per stack trace.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "analytics/CrashHandler.h"
#include "runtime/crypto/Gzip.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Path = "/crash/report";

struct CrashReports : ::testing::Test {
    testsupport::LoopbackServer server;
    std::unique_ptr<GameRun> run;

    void startGame(int status, const std::filesystem::path& reports = {}) {
        server.on(Path, testsupport::LoopbackReply::text(status, "ok"));
        testsupport::Harness::Options options;
        options.settingsJson = R"({"hosts":{"crash":")" + server.url("") + R"("}})";
        run = std::make_unique<GameRun>(std::filesystem::path(), options);
        if (!reports.empty()) {
            std::filesystem::copy(reports, folder(), std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
        }
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->start();
    }
    std::filesystem::path folder() const { return run->h.persistentDir() / CrashHandler::ReportFolder; }
    std::vector<testsupport::LoopbackRequest> uploads() const {
        std::vector<testsupport::LoopbackRequest> out;
        for (const auto& r : server.requests())
            if (r.path == Path) out.push_back(r);
        return out;
    }
    // The uploads of fatal-signal reports only (error lines of the run go the same way).
    std::vector<testsupport::LoopbackRequest> crashUploads() const {
        std::vector<testsupport::LoopbackRequest> out;
        for (const auto& r : uploads())
            if (r.body.find("filename=") != std::string::npos && reportOf(r)["type"] == "Exception") out.push_back(r);
        return out;
    }
    // Answers come in real time.
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            run->h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void settle() {
        for (int i = 0; i < 30; ++i) {
            run->h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The report line inside an upload: one file part, gzip-packed, named as the server expects.
    static runtime::json::JsonValue reportOf(const testsupport::LoopbackRequest& r) {
        const auto type = r.header("Content-Type");
        EXPECT_TRUE(type && type->rfind("multipart/form-data; boundary=", 0) == 0);
        const auto parts = testsupport::parseMultipart(type.value_or(""), r.body);
        EXPECT_TRUE(parts && parts->size() == 1);
        if (!parts || parts->empty()) return {};
        const auto& part = parts->front();
        EXPECT_EQ(part.name, "uploadfile");
        EXPECT_EQ(part.fileName.value_or(""), CrashHandler::FileName);
        const auto text = runtime::crypto::gzipDecompress(
            std::span(reinterpret_cast<const std::uint8_t*>(part.data.data()), part.data.size()));
        EXPECT_TRUE(text);
        if (!text) return {};
        const std::string line(text->begin(), text->end());
        EXPECT_TRUE(line.size() > 2 && line.ends_with("\r\n")) << line;
        auto value = runtime::json::parseValue(line.substr(0, line.size() - 2));
        EXPECT_TRUE(value) << line;
        return value ? *value : runtime::json::JsonValue();
    }
};

// A child process that dies of a real segmentation fault, with the handlers armed for `folder`.
void CrashAChild(const std::filesystem::path& folder) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A plain process: whatever handled the fault before (a sanitizer) is not there.
        std::signal(SIGSEGV, SIG_DFL);
        CrashHandler::InstallSignalHandlers(folder);
        // An address no page is mapped at.
        volatile std::uintptr_t address = 16;
        *reinterpret_cast<volatile int*>(address) = 1;
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

TEST_F(CrashReports, AFatalSignalsReportIsUploadedAtTheNextStartAndKeptUntilAccepted) {
    testsupport::TempDir crashed;
    const auto reports = crashed.path() / CrashHandler::ReportFolder;
    CrashAChild(reports);
    const auto written = CrashHandler::PendingReports(reports);
    ASSERT_EQ(written.size(), 1u);
    const auto text = runtime::files::readText(written[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("signal 11\n", 0), 0u) << *text;
    EXPECT_NE(text->find("\nstack\n"), std::string::npos);

    // The next start: the server refuses, so the report stays.
    startGame(500, reports);
    ASSERT_TRUE(waitFor([&] { return crashUploads().size() == 1; }));
    settle();
    EXPECT_EQ(CrashHandler::PendingReports(folder()).size(), 1u) << "kept after a 500";
    const auto firstReport = reportOf(crashUploads()[0]);
    testsupport::TempDir kept;
    std::filesystem::copy(folder(), kept.path() / CrashHandler::ReportFolder, std::filesystem::copy_options::recursive);
    run.reset();

    // The start after: accepted and deleted.
    startGame(200, kept.path() / CrashHandler::ReportFolder);
    ASSERT_TRUE(waitFor([&] { return crashUploads().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return CrashHandler::PendingReports(folder()).empty(); })) << "deleted after a 200";
    const auto report = reportOf(crashUploads()[1]);
    for (const char* member : {"clientTime", "condition", "stackTrace", "subnum"})
        EXPECT_EQ(report[member], firstReport[member]) << "the same report both times: " << member;
    EXPECT_EQ(report["type"], "Exception");
    EXPECT_EQ(report["condition"], "Fatal signal 11 (SIGSEGV)");
    EXPECT_FALSE(report["stackTrace"].get<std::string>().empty());
    EXPECT_EQ(report["subnum"], 59372);
    EXPECT_TRUE(std::regex_match(report["clientTime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
        << report["clientTime"];
    run.reset();

    // Nothing more the start after that.
    startGame(200);
    settle();
    EXPECT_EQ(crashUploads().size(), 2u);
}

// Reported errors: the same place logging ten times (with different messages) uploads once;
// plain log lines never; another place uploads its own.
void LogFromOnePlace(const std::string& message) { runtime::logError("{}", message); }
void LogFromAnotherPlace() { runtime::logError("crash-test another place"); }

TEST_F(CrashReports, ErrorLinesUploadOncePerStackTrace) {
    startGame(200);
    settle();
    auto count = [&](const char* marker) {
        int n = 0;
        for (const auto& u : uploads()) n += reportOf(u)["condition"].get<std::string>().find(marker) != std::string::npos;
        return n;
    };
    for (int i = 0; i < 10; ++i) LogFromOnePlace("crash-test first place #" + std::to_string(i));
    for (int i = 0; i < 5; ++i) runtime::logInfo("crash-test a plain line");
    ASSERT_TRUE(waitFor([&] { return count("crash-test first place") >= 1; }));
    LogFromAnotherPlace();
    ASSERT_TRUE(waitFor([&] { return count("crash-test another place") >= 1; }));
    settle();
    int first = 0, second = 0;
    for (const auto& u : uploads()) {
        const auto report = reportOf(u);
        const std::string condition = report["condition"].get<std::string>();
        EXPECT_EQ(condition.find("plain line"), std::string::npos);
        if (condition.find("crash-test first place #") != std::string::npos) {
            ++first;
            EXPECT_NE(condition.find("#0"), std::string::npos) << "the first of the ten";
            EXPECT_EQ(report["type"], "Error");
        }
        second += condition.find("crash-test another place") != std::string::npos;
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace sudoku::shelltest
