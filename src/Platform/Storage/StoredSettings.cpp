/*
 * Holds typed settings in memory and keeps them in a JSON file in the profile folder. Open resets
 * the one static Store, loads the file and registers a save for when the application quits. The
 * setters and deletions change the map and mark it dirty, and Save writes the whole map back when
 * it is dirty. A file that can't be read blocks saving for that session, while a readable but
 * damaged one is renamed and the store starts empty.
 */
#include "Platform/Storage/StoredSettings.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"

namespace Platform {

namespace {

constexpr const char* FileName = "settings.json";
// Parse refuses any other number, and its message spells out the 1, so a change here must be made
// there as well.
constexpr int FormatVersion = 1;

using Value = std::variant<int32_t, float, std::string>;

struct Store
{
    std::filesystem::path folder;
    // std::less<> lets find and contains take a string_view without building a string. The sorted
    // order also carries into the file, so equal contents give equal text.
    std::map<std::string, Value, std::less<>> values;
    bool opened = false;
    bool dirty = false;
    // The file exists but could not be read: saving would replace contents we never saw.
    bool blocked = false;
    // The id from the last Add. Notice hands out ids from 1, so 0 matches no live listener and the
    // first Remove in Open does nothing.
    int quitListener = 0;
};

Store& TheStore()
{
    static Store store;
    return store;
}

std::filesystem::path SettingsFile(const Store& s)
{
    return s.folder / FileName;
}

// Kept in the same folder as the target, because a rename replaces a file atomically only within
// one file system.
std::filesystem::path TemporaryFile(const Store& s)
{
    return s.folder / (std::string(FileName) + ".tmp");
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

// Wraps each value in an object that names its type, such as "volume": {"float": 0.5}. Without the
// name, a float 2.0 and an int 2 could not be told apart reliably on reading, and the getters
// depend on the type.
std::string Serialize(const Store& s)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : s.values) {
        nlohmann::ordered_json entry;
        if (const auto* i = std::get_if<int32_t>(&value))
            entry["int"] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            entry["float"] = static_cast<double>(*f);
        else
            entry["text"] = std::get<std::string>(value);
        values[key] = std::move(entry);
    }
    nlohmann::ordered_json document;
    document["format"] = FormatVersion;
    document["values"] = std::move(values);
    return document.dump(1) + "\n";
}

// Parses the file's text; returns a description of the damage, or an empty text when it was read.
std::string Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return std::string("malformed JSON: ") + error.what();
    }
    // The order of the tests matters: `contains` comes before each `[]`, which on this non-const
    // document would insert a null for a missing key.
    if (!document.is_object() || !document.contains("values") || !document["values"].is_object())
        return "expected an object with \"values\"";
    if (!document.contains("format") || !document["format"].is_number_integer() ||
        document["format"].get<int64_t>() != FormatVersion)
        return "expected \"format\": 1";
    for (const auto& [key, entry] : document["values"].items()) {
        if (!entry.is_object() || entry.size() != 1)
            return "the value of '" + key + "' is not one typed value";
        if (entry.contains("int") && entry["int"].is_number_integer()) {
            // Read as 64 bits so that the range can be checked before narrowing: 3000000000 is
            // refused here instead of wrapping to a negative int.
            const int64_t v = entry["int"].get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return "the whole number of '" + key + "' is out of range";
            // Entries before a damaged one are already in `out` when Parse fails, so the caller
            // must discard the map on a non-empty result. Load parses into a local map for this
            // reason.
            out[key] = static_cast<int32_t>(v);
        } else if (entry.contains("float") && entry["float"].is_number()) {
            // Any JSON number is accepted here, so a hand-edited {"float": 2} reads as 2.0.
            out[key] = static_cast<float>(entry["float"].get<double>());
        } else if (entry.contains("text") && entry["text"].is_string()) {
            out[key] = entry["text"].get<std::string>();
        } else {
            return "the value of '" + key + "' is not an int, a float or a text";
        }
    }
    return {};
}

// Moves a damaged file out of the way under a name that is not taken yet; never replaces a file.
void SetAside(const std::filesystem::path& file, const std::string& problem)
{
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        // With RENAME_NOREPLACE the kernel checks the name and renames in one step, so no existing
        // file can be overwritten in between.
        int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without an exclusive rename: a new link fails as well when the name is taken.
            moved = ::link(file.c_str(), aside.c_str());
            // The link gives the file a second name, and removing the first one completes the
            // move. The contents have a name throughout.
            if (moved == 0)
                ::unlink(file.c_str());
        }
        if (moved == 0) {
            Log::Error("The stored settings in {} are damaged ({}); the file was set aside as {} and the settings "
                       "start empty",
                       file.string(), problem, aside.filename().string());
            return;
        }
        // Only a taken name is worth another number: if .damaged-1 exists, .damaged-2 is tried.
        // Any other error would repeat, so the loop ends and errno is reported below.
        if (errno != EEXIST)
            break;
    }
    Log::Error("The stored settings in {} are damaged ({}) and could not be set aside: {}", file.string(), problem,
               ErrorText(errno));
}

// write may accept fewer bytes than asked: if 4096 of 10000 are taken, the next call starts at
// 4096 with 5904 left. An interrupted call is repeated. On false, errno holds the reason.
bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The one place the file is written: temporary file, flush, rename, flush the folder.
bool WriteAtomically(const Store& s, const std::string& text, std::string& failure)
{
    const std::filesystem::path temporary = TemporaryFile(s);
    const std::filesystem::path target = SettingsFile(s);
    // Until the rename below, only the temporary file is touched, so a failure up to that point
    // leaves the previous settings file as it was.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "can't create " + temporary.string() + ": " + ErrorText(errno);
        return false;
    }
    const bool written = WriteAll(fd, text);
    // errno is copied after each step because the later fsync and close may overwrite it before
    // the message is built.
    const int writeError = errno;
    // The data must reach the disk before the rename. Otherwise a power loss could leave the new
    // name on an incomplete file.
    const bool flushed = written && ::fsync(fd) == 0;
    const int flushError = errno;
    // Runs even after a failed write or flush, so the descriptor is not leaked.
    const bool closed = ::close(fd) == 0;
    if (!written || !flushed || !closed) {
        failure = std::string(!written   ? "can't write "
                              : !flushed ? "can't flush "
                                         : "can't close ") +
                  temporary.string() + ": " +
                  ErrorText(!written  ? writeError
                            : flushed ? errno
                                      : flushError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "can't rename " + temporary.string() + " to " + target.filename().string() + ": " + ErrorText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself durable. If this fails, the new file is already
    // in place, but the false result keeps the store dirty and the next Save writes it again.
    const int dir = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        failure = "can't flush the folder " + s.folder.string() + ": " + ErrorText(errno);
        if (dir >= 0)
            ::close(dir);
        return false;
    }
    ::close(dir);
    return true;
}

// Expects an empty, unblocked store, which Open prepares. A missing file leaves it so, an
// unreadable one sets `blocked`, and a damaged one is handed to SetAside with the map still empty.
void Load(Store& s)
{
    const std::filesystem::path file = SettingsFile(s);
    // A temporary file left by an interrupted save is never the store's contents.
    ::unlink(TemporaryFile(s).c_str());
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist is the normal first run, so it is neither logged nor blocked.
        if (errno != ENOENT) {
            Log::Error("The stored settings in {} can't be read ({}); they will not be saved this run", file.string(),
                       ErrorText(errno));
            s.blocked = true;
        }
        return;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Log::Error("The stored settings in {} can't be read ({}); they will not be saved this run", file.string(),
                       ErrorText(errno));
            // Text read so far is dropped: parsing part of a file would make an intact one look
            // damaged and have it renamed.
            s.blocked = true;
            ::close(fd);
            return;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    std::map<std::string, Value, std::less<>> values;
    const std::string problem = Parse(text, values);
    if (!problem.empty()) {
        SetAside(file, problem);
        return;
    }
    s.values = std::move(values);
}

// Every setter ends here. Setting an equal value does not mark the store dirty, which spares a
// file write.
void Touch(std::string_view key, Value value)
{
    Store& s = TheStore();
    auto it = s.values.find(key);
    // Comparing variants compares the type first, so storing int 1 over float 1.0 counts as a
    // change and replaces the type.
    if (it != s.values.end() && it->second == value)
        return;
    if (it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
    s.dirty = true;
}

} // namespace

// Starts over for the given folder: values from an earlier Open that were not saved are dropped,
// so call Save first to keep them. After a false result the getters and setters still work in
// memory.
bool StoredSettings::Open(const std::filesystem::path& folder)
{
    Store& s = TheStore();
    s.values.clear();
    s.folder = folder;
    s.opened = true;
    s.dirty = false;
    s.blocked = false;
    // Removes the listener of an earlier Open, so that repeated opening does not pile up saves at
    // quit.
    Application::quitting().Remove(s.quitListener);
    s.quitListener = Application::quitting().Add([] {
        // Close leaves this listener registered, so it has to check for itself that a folder is
        // open.
        if (TheStore().opened)
            Save();
    });
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("The profile folder {} can't be used ({}); stored settings will not be saved", folder.string(),
                   error ? error.message() : "not a folder");
        return false;
    }
    Load(s);
    return true;
}

std::filesystem::path StoredSettings::FilePath()
{
    const Store& s = TheStore();
    return s.opened ? SettingsFile(s) : std::filesystem::path();
}

int32_t StoredSettings::GetInt(std::string_view key, int32_t defaultValue)
{
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end())
        return defaultValue;
    // get_if yields null when the key holds another type, and there is no conversion: after
    // SetFloat("a", 2), GetInt("a", 7) returns 7.
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue)
{
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end())
        return defaultValue;
    // An int is not widened either: a key holding int 3 gives the default, not 3.0.
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

// Returns a copy, so the result outlives later changes to the store.
std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue)
{
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end())
        return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int32_t value)
{
    Touch(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value)
{
    // JSON has no NaN or infinity; a store that could not be read back would be set aside.
    if (!std::isfinite(value)) {
        Log::Warning("Stored setting '{}' not changed: {} is not a finite number", key, value);
        return;
    }
    Touch(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value)
{
    Touch(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key)
{
    return TheStore().values.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key)
{
    Store& s = TheStore();
    auto it = s.values.find(key);
    // Deleting a missing key leaves the store clean, so it causes no write.
    if (it == s.values.end())
        return;
    s.values.erase(it);
    s.dirty = true;
}

void StoredSettings::DeleteAll()
{
    Store& s = TheStore();
    if (s.values.empty())
        return;
    s.values.clear();
    s.dirty = true;
}

bool StoredSettings::HasUnsavedChanges()
{
    return TheStore().dirty;
}

bool StoredSettings::Save()
{
    Store& s = TheStore();
    // Tested before the folder checks, so saving with nothing changed succeeds even when no folder
    // is open or saving is blocked.
    if (!s.dirty)
        return true;
    if (!s.opened) {
        Log::Error("The stored settings could not be saved: no profile folder was opened");
        return false;
    }
    if (s.blocked) {
        Log::Error("The stored settings were not saved: {} could not be read at start, and saving would replace it",
                   SettingsFile(s).string());
        return false;
    }
    std::string failure;
    if (!WriteAtomically(s, Serialize(s), failure)) {
        Log::Error("The stored settings could not be saved: {}", failure);
        return false;
    }
    // Cleared only after a complete write, so a failed save keeps its changes pending for the next
    // call.
    s.dirty = false;
    return true;
}

// Discards unsaved changes without writing them, so call Save first if they matter. The quit
// listener's id is kept, and the next Open uses it to remove that listener.
void StoredSettings::Close()
{
    Store& s = TheStore();
    s.values.clear();
    s.folder.clear();
    s.opened = false;
    s.dirty = false;
    s.blocked = false;
}

} // namespace Platform
