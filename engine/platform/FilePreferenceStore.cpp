#include "engine/platform/FilePreferenceStore.h"

#include "engine/assets/PathRules.h"
#include "engine/assets/TextNumbers.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <fcntl.h>
#include <unistd.h>

namespace engine::platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* HEADER_TAG = "pref1";

uint64_t Fnv1a64(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex16(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string Encode(const std::string& value) {
    return std::string(HEADER_TAG) + " " + std::to_string(value.size()) + " " + Hex16(Fnv1a64(value)) + "\n" + value;
}

enum class ReadStatus { Missing, Good, Damaged };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string value;
    std::string problem;
};

struct Header {
    uint64_t length = 0;
    std::string_view checksum;
};

// "<tag> <length> <checksum>", as Encode writes it.
std::optional<Header> ReadHeader(std::string_view line) {
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.substr(0, first) != HEADER_TAG) return std::nullopt;
    const std::optional<uint64_t> length = assets::ParseUnsigned(line.substr(first + 1, second - first - 1));
    if (!length) return std::nullopt;
    return Header{*length, line.substr(second + 1)};
}

ReadResult ReadRecord(const fs::path& path) {
    ReadResult r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return r;
        r.status = ReadStatus::Damaged;
        r.problem = std::strerror(errno);
        return r;
    }
    std::string bytes;
    char buf[8192];
    bool tooBig = false;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.problem = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
        if (bytes.size() > FilePreferenceStore::MAX_FILE_BYTES) {
            tooBig = true;
            break;
        }
    }
    ::close(fd);
    r.status = ReadStatus::Damaged;
    if (!r.problem.empty()) return r;
    if (tooBig) {
        r.problem = "file is larger than the store reads";
        return r;
    }
    const size_t eol = bytes.find('\n');
    if (eol == std::string::npos || eol > 64) {
        r.problem = bytes.empty() ? "file is empty" : "header is missing";
        return r;
    }
    const std::optional<Header> header = ReadHeader(std::string_view(bytes).substr(0, eol));
    if (!header) {
        r.problem = "header is not readable";
        return r;
    }
    std::string value = bytes.substr(eol + 1);
    if (value.size() != header->length) {
        r.problem = "text is " + std::to_string(value.size()) + " bytes, header says " + std::to_string(header->length);
        return r;
    }
    if (Hex16(Fnv1a64(value)) != header->checksum) {
        r.problem = "checksum does not match";
        return r;
    }
    r.status = ReadStatus::Good;
    r.value = std::move(value);
    return r;
}

// Writes the bytes and syncs them to the device before returning.
bool WriteSynced(const fs::path& path, const std::string& bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Makes renames and removals in the folder durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

fs::path DamagedCopy(const fs::path& file, int slot) {
    return fs::path(file.string() + ".damaged." + std::to_string(slot));
}

// Moves a damaged file aside under its own name, newest as ".damaged.1", so whatever is written next
// cannot take the player's bytes with it. Older copies move up a slot; the oldest beyond KEPT_DAMAGED is
// dropped, so a run of bad files cannot fill the device. Returns where the bytes are, or empty.
fs::path KeepDamagedAside(const fs::path& file) {
    ::unlink(DamagedCopy(file, FilePreferenceStore::KEPT_DAMAGED).c_str());
    for (int slot = FilePreferenceStore::KEPT_DAMAGED; slot > 1; --slot)
        ::rename(DamagedCopy(file, slot - 1).c_str(), DamagedCopy(file, slot).c_str());
    const fs::path target = DamagedCopy(file, 1);
    if (::rename(file.c_str(), target.c_str()) != 0) {
        Log::Error("Preference store: cannot move the damaged {} aside: {}", file.string(), std::strerror(errno));
        return {};
    }
    SyncFolder(file.parent_path());
    return target;
}

// Makes the good main file the backup. A hard link keeps the main file in place until the caller
// renames the new text over it.
void KeepBackup(const std::string& key, const fs::path& main, const fs::path& backup, const std::string& mainText) {
    const fs::path backupTemp = WithSuffix(main, ".bak.tmp");
    ::unlink(backupTemp.c_str());
    std::string error;
    bool linked = ::link(main.c_str(), backupTemp.c_str()) == 0;
    if (!linked) linked = WriteSynced(backupTemp, Encode(mainText), error);
    if (!linked || ::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        Log::Warning("Preference '{}': could not keep a backup of {}", key, main.string());
        ::unlink(backupTemp.c_str());
    }
}

} // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder) : _folder(std::move(folder)) {}

std::string FilePreferenceStore::FileNameFor(const std::string& key) {
    // Only [A-Za-z0-9_-] survive, so no key can name a parent folder, an absolute path or a hidden file;
    // the hash keeps keys apart that differ only in dropped characters or in case.
    std::string readable;
    for (unsigned char c : key) {
        if (readable.size() >= 48) break;
        const bool safe = assets::IsPlainNameChar(static_cast<char>(c)) || c == '-';
        readable.push_back(safe ? static_cast<char>(c) : '_');
    }
    return readable + "-" + Hex16(Fnv1a64(key)) + ".pref";
}

fs::path FilePreferenceStore::FileFor(const std::string& key) const { return _folder / FileNameFor(key); }

std::optional<std::string> FilePreferenceStore::Get(const std::string& key) const {
    if (key.empty()) return std::nullopt;
    const fs::path main = FileFor(key);
    ReadResult r = ReadRecord(main);
    if (r.status == ReadStatus::Good) return std::move(r.value);
    if (r.status == ReadStatus::Missing) return std::nullopt;

    const fs::path backup = WithSuffix(main, ".bak");
    ReadResult b = ReadRecord(backup);
    if (b.status == ReadStatus::Good) {
        Log::Warning("Preference '{}': {} is damaged ({}); using the backup {}", key, main.string(), r.problem,
                     backup.string());
        return std::move(b.value);
    }
    const fs::path kept = KeepDamagedAside(main);
    Log::Error("Preference '{}': {} is damaged ({}) and no good backup exists; its bytes are kept as {}", key,
               main.string(), r.problem, kept.empty() ? main.string() : kept.string());
    return std::nullopt;
}

bool FilePreferenceStore::Set(const std::string& key, const std::string& value) {
    if (key.empty()) {
        Log::Error("Preference store: refusing to store text under an empty key");
        return false;
    }
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) {
        Log::Error("Preference '{}': cannot create the folder {}: {}", key, _folder.string(), ec.message());
        return false;
    }
    const fs::path main = FileFor(key);
    const fs::path temp = WithSuffix(main, ".tmp");
    const fs::path backup = WithSuffix(main, ".bak");

    // The same text already kept whole is not written again: services save the same record several
    // times while the game starts, and each write waits for the device twice. The backup still ends as
    // a write would leave it (the text before this one, which is this one).
    const ReadResult current = ReadRecord(main);
    if (current.status == ReadStatus::Good && current.value == value) {
        const ReadResult kept = ReadRecord(backup);
        if (kept.status == ReadStatus::Good && kept.value == value) return true;
        KeepBackup(key, main, backup, current.value);
        SyncFolder(_folder);
        return true;
    }

    std::string error;
    if (!WriteSynced(temp, Encode(value), error)) {
        Log::Error("Preference '{}': cannot write {}: {}; the previous value is kept", key, temp.string(), error);
        ::unlink(temp.c_str());
        return false;
    }

    // The current file becomes the backup only if it is good; a damaged one must not replace the last
    // good copy, and its bytes are moved aside rather than written over. A hard link keeps the main file
    // in place until the rename below.
    const ReadStatus status = current.status;
    if (status == ReadStatus::Damaged) {
        const fs::path kept = KeepDamagedAside(main);
        if (!kept.empty())
            Log::Warning("Preference '{}': {} was damaged; its bytes are kept as {}", key, main.string(),
                         kept.string());
    } else if (status == ReadStatus::Good) {
        KeepBackup(key, main, backup, current.value);
    }

    if (::rename(temp.c_str(), main.c_str()) != 0) {
        Log::Error("Preference '{}': cannot rename {} to {}: {}; the previous value is kept", key, temp.string(),
                   main.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(_folder);
    return true;
}

bool FilePreferenceStore::Delete(const std::string& key) {
    if (key.empty()) return true;
    const fs::path main = FileFor(key);
    // Backup first: a crash in between must not bring an old value back.
    bool ok = true;
    for (const fs::path& p : {WithSuffix(main, ".bak"), main, WithSuffix(main, ".tmp")}) {
        if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
            Log::Error("Preference '{}': cannot remove {}: {}", key, p.string(), std::strerror(errno));
            ok = false;
        }
    }
    SyncFolder(_folder);
    return ok;
}

} // namespace engine::platform
