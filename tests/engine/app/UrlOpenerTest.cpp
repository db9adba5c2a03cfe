// Opening a web page: only web addresses are handed on; without a window the request is recorded
// as an engine event and a log line instead of starting a browser.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/UrlOpener.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Log.h"

namespace {

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // Each refused row breaks one rule: no host after the slashes, another scheme, no scheme at
    // all, or a space or line break inside an otherwise good address. HTTP in capitals still
    // passes, so the scheme is matched without regard to case.
    for (const Case c : {Case{"https://lantern-ninja.example/privacy", true}, Case{"HTTP://example.org/a?b=c", true},
                         Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                         Case{"mailto:me@example.org", false}, Case{"https://example.org/a b", false},
                         Case{"https://example.org/\n--flag", false}, Case{"", false}, Case{"example.org", false}})
        EXPECT_EQ(ln::UrlOpener::IsWebAddress(c.url), c.web) << c.url;
}

TEST(UrlOpenerTest, WithoutAWindowTheRequestIsRecordedAndARefusalIsLogged) {
    std::vector<std::string> opened;
    // Engine events of other kinds are filtered out, and the default values keep a missing key
    // from throwing. The lambda writes into the local vector by reference, so it must be removed
    // before the test returns.
    const int id = ln::EngineEvents::AddListener([&](const nlohmann::json& e) {
        if (e.value("event", "") == "url") opened.push_back(e.value("url", ""));
    });
    ln::Log::Capture log;
    EXPECT_TRUE(ln::UrlOpener::Open("https://lantern-ninja.example/privacy"));
    EXPECT_FALSE(ln::UrlOpener::Open("file:///tmp/x.html"));
    ln::EngineEvents::RemoveListener(id);
    // Comparing the whole list also proves that the refused file address raised no event.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://lantern-ninja.example/privacy"}));
    EXPECT_TRUE(log.Contains("open url: https://lantern-ninja.example/privacy"));
    EXPECT_TRUE(log.Contains("'file:///tmp/x.html' is not a web address"));
}

}  // namespace
