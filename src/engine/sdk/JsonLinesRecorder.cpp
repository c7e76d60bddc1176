#include "engine/sdk/JsonLinesRecorder.hpp"

#include "engine/platform/FileIo.hpp"
#include "engine/platform/Log.hpp"

namespace maz {

void JsonLinesRecorder::Record(std::string line) {
    if (!_path.empty()) {
        std::string error;
        if (!FileIo::AppendLine(_path, line, error) && !_reportedFailure) {
            _reportedFailure = true; // once: a full disk must not flood the log
            Log::Warning(_what + ": " + error + "; events are kept in memory only");
        }
    }
    _lines.push_back(std::move(line));
}

} // namespace maz
