/*
 * Sends each named event to the installed sink and, when anyone is listening, to EngineEvents as
 * well. The sink and the enabled flag sit in one static State shared by the Analytics methods.
 * LogEvent tests the flag first, so disabling collection silences both routes, while a null sink
 * leaves the EngineEvents route working.
 */
#include "engine/services/Analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/EngineEvents.h"

namespace ln {
namespace {
struct State {
    std::unique_ptr<AnalyticsSink> sink;
    bool enabled = true;
};
// Built on first use, so a call made during another file's static initialisation still finds it
// ready.
State& state() {
    static State s;
    return s;
}
nlohmann::json ParamsJson(const AnalyticsParams& params) {
    nlohmann::json p = nlohmann::json::object();
    // A parameter name that occurs twice keeps its last value, as the object holds one entry per
    // key.
    for (const auto& [k, v] : params) p[k] = v;
    return p;
}
}  // namespace

bool FileAnalyticsSink::Open(const std::string& path, std::string& err) {
    file_.reset(std::fopen(path.c_str(), "a"));
    if (!file_) {
        err = "cannot open the analytics log '" + path + "'";
        return false;
    }
    path_ = path;
    return true;
}

void FileAnalyticsSink::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!file_) return;
    const nlohmann::json line = {{"time", static_cast<long long>(std::time(nullptr))}, {"name", name}, {"params", ParamsJson(params)}};
    const std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_.get());
    // Flushed per event, so a later crash of the process does not lose lines still in the stdio
    // buffer.
    std::fflush(file_.get());
}

std::unique_ptr<AnalyticsSink> Analytics::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    // After the swap the parameter holds the old sink, and the caller becomes its owner.
    std::swap(state().sink, sink);
    return sink;
}

AnalyticsSink* Analytics::sink() { return state().sink.get(); }

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!state().enabled) return;
    if (state().sink) state().sink->LogEvent(name, params);
    if (EngineEvents::hasListeners())
        EngineEvents::Emit({{"event", "analytics"}, {"name", name}, {"params", ParamsJson(params)}});
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { state().enabled = enabled; }
bool Analytics::collectionEnabled() { return state().enabled; }

void Analytics::CheckAndFixDependenciesAsync(const std::function<void(bool ok)>& done) {
    if (done) done(true);
}

}  // namespace ln
