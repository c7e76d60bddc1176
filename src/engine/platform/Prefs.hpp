#pragma once
// The key-value preference store. One JSON file:
//   {"int":{KEY:N,...},"float":{KEY:X,...},"string":{KEY:"...",...}}
// It loads whole on Open; Save() writes it atomically (temp file, fsync, rename, fsync folder).
// A file that cannot be read is kept aside as FILE.corrupt-<unix time> and a fresh store starts;
// a file with some bad entries loads without them, and its original is kept aside the same way
// (the newest few such files are kept). A folder or a special file is never read nor moved.
//
// Saves are coalesced: RequestSave() asks for one write, which the frame loop makes at the end of
// the frame (SaveIfRequested), so a frame writes at most once however many safe points it passed.
// Writers registered with AddWriter put their latest values in before every write.
// A key has one type: setting it with another type replaces it, and a getter of another type
// returns its fallback. A leftover FILE.tmp (a save cut short) is never read.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace maz {

class PreferenceStore {
public:
    PreferenceStore() = default; // in memory only until Open
    // Loads the file (missing file: empty store). Returns false when the file was corrupt
    // and was moved aside (the store then starts empty).
    bool Open(const std::string& path);
    const std::string& Path() const { return _path; }

    bool HasKey(const std::string& key) const;
    bool IsString(const std::string& key) const { return _strings.count(key) != 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void Clear();
    void Remove(const std::string& key);
    // The keys that begin with `prefix`, in order.
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const;
    // The value of `key` as the file writes it (a number, or the string's text); "" when absent.
    std::string ValueText(const std::string& key) const;

    // Writes to disk at once. No-op (true) for a store without a path. False on an I/O failure
    // (logged); the previous file is then left as it was.
    bool Save();
    bool Dirty() const { return _dirty; }

    // A safe point: the store is written once at the end of this frame.
    void RequestSave() { _saveRequested = true; }
    bool SaveRequested() const { return _saveRequested; }
    // The frame loop's end-of-frame write: saves when one was requested. False on a failed save.
    bool SaveIfRequested() { return !_saveRequested || Save(); }

    // Called before every write to store the caller's latest values. Returns an id for RemoveWriter.
    int AddWriter(std::function<void()> writer);
    void RemoveWriter(int id);

    // Appends "saving HASH" before and "saved HASH" after every write to this file (the crash
    // test reads it to tell which save the disk must hold). "" stops it.
    static void SetSaveTrace(const std::string& path);
    // The hash the trace names: FNV-1a 64 of the text, in hex.
    static std::string TextHash(const std::string& text);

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
    bool _saveRequested = false;
    std::map<int, std::function<void()>> _writers;
    int _nextWriter = 1;
};

} // namespace maz
