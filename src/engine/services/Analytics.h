// Analytics: named events with text parameters, sent to a sink. The application uses a JSON-lines
// file sink (analytics.jsonl in the profile folder); tests use the memory sink. Every event is
// also emitted to EngineEvents as {"event":"analytics","name":...,"params":{...}}.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ln {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

// Appends one JSON object a line: {"time":<unix seconds>,"name":...,"params":{...}}.
class FileAnalyticsSink : public AnalyticsSink {
public:
    // False when the file cannot be opened for appending (err names it).
    bool Open(const std::string& path, std::string& err);
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
};

// Keeps every event in memory, in order.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    void LogEvent(const std::string& name, const AnalyticsParams& params) override { events.push_back({name, params}); }
    std::vector<Event> events;
};

class Analytics {
public:
    // The sink events go to (null: events are only emitted to EngineEvents). Returns the old one.
    static std::unique_ptr<AnalyticsSink> SetSink(std::unique_ptr<AnalyticsSink> sink);
    static AnalyticsSink* sink();

    static void LogEvent(const std::string& name, const AnalyticsParams& params);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
        LogEvent(name, {{parameter, value}});
    }
    // Events logged while collection is disabled are dropped (it starts enabled).
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool collectionEnabled();
    // The service's dependency check: the local service has none, so it completes at once.
    static void CheckAndFixDependenciesAsync(const std::function<void(bool ok)>& done);
};

}  // namespace ln
