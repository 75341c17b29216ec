#include "platform/storage/SaveFiles.h"

#include "engine/core/Log.h"
#include "platform/device/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageProblems.h"

#include <fmt/format.h>

#include <set>

namespace plink {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftSuffix = ".next";

std::string DigestOf(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes));
}

fs::path DraftOf(const fs::path& file) {
    return file.string() + std::string(kDraftSuffix);
}

} // namespace

SaveFiles::SaveFiles(fs::path folder, Durability durability, StorageProblems& problems, Digests committed)
    : m_Folder(std::move(folder)), m_Durability(durability), m_Problems(problems), m_Committed(std::move(committed)) {
    for (const auto& [name, digest] : m_Committed)
        Recover(name, digest);
}

fs::path SaveFiles::Path(std::string_view name) const {
    return m_Folder / name;
}

void SaveFiles::Recover(const std::string& name, const std::string& digest) {
    const fs::path file = Path(name), draft = DraftOf(file);
    std::error_code error;
    const std::optional<std::string> drafted = ReadWholeFile(draft);
    if (drafted && !digest.empty() && DigestOf(*drafted) == digest) {
        // Killed after the commit point: the draft is the saved file.
        fs::rename(draft, file, error);
        if (!error && m_Durability == Durability::SurvivesPowerCut)
            SyncFolder(file.parent_path());
    } else {
        if (digest.empty())
            fs::remove(file, error);
        // Killed before the commit point, or a draft left by a write that never became one.
        fs::remove(draft, error);
    }
    if (error)
        m_Problems.ReportWriteFailed(name, error.message());
}

std::optional<std::string> SaveFiles::Read(const std::string& name) {
    if (const auto change = m_Changes.find(name); change != m_Changes.end())
        return change->second;
    const auto committed = m_Committed.find(name);
    if (committed != m_Committed.end() && committed->second.empty())
        return std::nullopt;
    std::optional<std::string> bytes = ReadWholeFile(Path(name));
    std::error_code ignored;
    const bool isWrong = bytes ? committed != m_Committed.end() && DigestOf(*bytes) != committed->second
                               : fs::exists(Path(name), ignored);
    if (!isWrong)
        return bytes;
    SetAside(name);
    return std::nullopt;
}

void SaveFiles::Write(const std::string& name, std::string bytes) {
    m_Changes[name] = std::move(bytes);
}

void SaveFiles::Delete(const std::string& name) {
    m_Changes[name] = std::nullopt;
}

void SaveFiles::SetAside(const std::string& name, std::string_view why) {
    const std::optional<fs::path> aside = MoveAside(Path(name), why);
    // The committed content is no longer on the disk, so the same content saved again must be written.
    m_Committed.erase(name);
    const std::string detail = aside ? "it is kept as " + aside->filename().string() : "it cannot be moved aside";
    if (why == kDamaged)
        m_Problems.ReportDamaged(name, detail);
    else
        Log::Warning(fmt::format("[Storage] {} is not loaded ({}): {}.", name, why, detail));
}

bool SaveFiles::Prepare() {
    m_Prepared.clear();
    // A file saved again as it is needs no step on the disk.
    std::erase_if(m_Changes, [this](const auto& change) {
        const auto committed = m_Committed.find(change.first);
        return committed != m_Committed.end() && committed->second == (change.second ? DigestOf(*change.second) : "");
    });
    for (const auto& [name, bytes] : m_Changes) {
        if (!bytes) {
            m_Prepared.emplace(name, "");
        } else if (const std::error_code error = WriteWholeFile(DraftOf(Path(name)), *bytes, m_Durability)) {
            m_Problems.ReportWriteFailed(name, error.message());
            m_Prepared.clear();
            return false;
        } else {
            m_Prepared.emplace(name, DigestOf(*bytes));
        }
    }
    return true;
}

void SaveFiles::Finish() {
    std::set<fs::path> folders;
    for (const auto& [name, digest] : m_Prepared) {
        const fs::path file = Path(name);
        std::error_code error;
        if (digest.empty())
            fs::remove(file, error);
        else
            fs::rename(DraftOf(file), file, error);
        m_Committed[name] = digest;
        // A step that failed here is taken again at the next commit, or at the next start; meanwhile reads see the
        // content that was committed.
        if (error) {
            m_Problems.ReportWriteFailed(name, error.message());
            continue;
        }
        m_Problems.ReportWritten(name);
        m_Changes.erase(name);
        folders.insert(file.parent_path());
    }
    m_Prepared.clear();
    if (m_Durability == Durability::SurvivesPowerCut)
        std::ranges::for_each(folders, SyncFolder);
}

} // namespace plink
