// The web client inside the frame loop: answers arrive before update, and a routine that
// waits on a request resumes in the frame the answer came in.
#include <gtest/gtest.h>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/routine/Routine.h"
#include "runtime/routine/RoutineHost.h"
#include "runtime/web/WebClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using runtime::WebRequestOptions;
using testsupport::LoopbackReply;
using testsupport::LoopbackServer;

// Filled in separately by the request's callback and by the coroutine. A frame of -1 means that
// side has not run, so a test can tell a delivered answer from a resumed routine.
struct Seen {
    std::int64_t deliveredFrame = -1;
    std::int64_t resumedFrame = -1;
    std::string text;
    bool resumed = false;
};

// The url is taken by value because the coroutine outlives the call that passed it. The client,
// engine and seen stay raw pointers and must outlive both the routine and the request.
runtime::Routine fetch(runtime::WebClient* client, runtime::Engine* engine, std::string url, Seen* seen) {
    auto options = WebRequestOptions::get(std::move(url));
    // Captures nothing from the coroutine frame, so it can still run after the routine is gone.
    options.onDone = [seen, engine](runtime::WebRequest&) { seen->deliveredFrame = engine->time().frameCount(); };
    const auto request = client->send(options);
    co_await runtime::until(*request);
    seen->resumedFrame = engine->time().frameCount();
    seen->text = request->text();
    seen->resumed = true;
}

// Returns on success and on the 20 second limit alike, so callers must check the outcome
// themselves. The limit turns an answer that never comes into a failed expectation instead of a
// hang.
void run(runtime::Engine& engine, runtime::WebClient& client, const std::function<bool()>& until) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!until() && std::chrono::steady_clock::now() < end) {
        client.waitForActivity(5ms);
        engine.step();
    }
}

TEST(WebRoutine, RoutineResumesInTheFrameTheAnswerArrives) {
    LoopbackServer server;
    LoopbackReply reply = LoopbackReply::text(200, "{\"time\":0}");
    reply.delay = 30ms;
    server.on("/sync/x", reply);
    runtime::Engine engine;
    engine.time().setFixedStep(1.0 / 60);
    runtime::WebClient client;
    client.attach(engine);
    auto* host = engine.scene().createObject("HttpUtil")->addComponent<runtime::RoutineHost>();
    Seen seen;
    host->startRoutine(fetch(&client, &engine, server.url("/sync/x"), &seen));
    run(engine, client, [&] { return seen.resumed; });

    // After a timeout both frames would still be -1 and would compare equal below, so the test has
    // to stop here.
    ASSERT_TRUE(seen.resumed);
    EXPECT_EQ(seen.text, "{\"time\":0}");
    EXPECT_GE(seen.deliveredFrame, 1);
    EXPECT_EQ(seen.resumedFrame, seen.deliveredFrame);
}

TEST(WebRoutine, AHostDestroyedMidRequestGetsNoResumeAndNothingCrashes) {
    LoopbackServer server;
    LoopbackReply reply = LoopbackReply::text(200, "late");
    reply.delay = 60ms;
    server.on("/late", reply);
    runtime::Engine engine;
    runtime::WebClient client;
    client.attach(engine);
    auto* object = engine.scene().createObject("panel");
    Seen seen;
    object->addComponent<runtime::RoutineHost>()->startRoutine(fetch(&client, &engine, server.url("/late"), &seen));
    // Waiting until the server has counted the request puts destroy() after the send, while the 60
    // ms delay still holds the reply back.
    run(engine, client, [&] { return server.requestCount() == 1; });
    object->destroy();
    // The request itself still finishes and calls back; only the routine is gone.
    run(engine, client, [&] { return seen.deliveredFrame >= 0; });
    EXPECT_GE(seen.deliveredFrame, 0);
    EXPECT_FALSE(seen.resumed);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(WebRoutine, CurrentIsTheNewestLiveClient) {
    // Holds only if no earlier test in the process left a client alive.
    EXPECT_EQ(runtime::WebClient::current(), nullptr);
    {
        runtime::WebClient outer;
        EXPECT_EQ(runtime::WebClient::current(), &outer);
        {
            runtime::WebClient inner;
            EXPECT_EQ(runtime::WebClient::current(), &inner);
        }
        EXPECT_EQ(runtime::WebClient::current(), &outer);
    }
    EXPECT_EQ(runtime::WebClient::current(), nullptr);
}

// A hook left pointing at a freed client would show under the address sanitizer.
TEST(WebRoutine, AClientThatGoesFirstLeavesTheEngineRunning) {
    runtime::Engine engine;
    {
        // The inner scope frees the client while the engine lives on. One step runs with the
        // client attached and two without it, which gives the 3 frames counted at the end.
        runtime::WebClient client;
        client.attach(engine);
        engine.step();
    }
    engine.step();
    engine.step();
    EXPECT_EQ(engine.time().frameCount(), 3);
}

}  // namespace
