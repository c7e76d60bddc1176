#pragma once
// The key-value preference store. One JSON file:
//   {"int":{KEY:N,...},"float":{KEY:X,...},"string":{KEY:"...",...}}
// It loads whole on Open; Save() writes it atomically (temp file, fsync, rename, fsync folder).
// A file that cannot be read is kept aside as FILE.corrupt-<unix time> and a fresh store starts.
// A key has one type: setting it with another type replaces it, and a getter of another type
// returns its fallback. A leftover FILE.tmp (a save cut short) is never read.
#include <map>
#include <string>

namespace maz {

class PreferenceStore {
public:
    PreferenceStore() = default; // in memory only until Open
    // Loads the file (missing file: empty store). Returns false when the file was corrupt
    // and was moved aside (the store then starts empty).
    bool Open(const std::string& path);
    const std::string& Path() const { return _path; }

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void Clear();

    // Writes to disk at once. No-op (true) for a store without a path. False on an I/O failure
    // (logged); the previous file is then left as it was.
    bool Save();
    bool Dirty() const { return _dirty; }

    // The whole store as the file's JSON text, and back (tests, tools).
    std::string ToJsonText() const;
    bool FromJsonText(const std::string& text);

    // The store the game uses (the app opens it at start-up).
    static PreferenceStore& Global();

private:
    std::string _path;
    std::map<std::string, int> _ints;
    std::map<std::string, float> _floats;
    std::map<std::string, std::string> _strings;
    bool _dirty = false;
};

} // namespace maz
