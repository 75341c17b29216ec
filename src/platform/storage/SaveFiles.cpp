#include "platform/storage/SaveFiles.h"

#include "engine/core/Log.h"
#include "platform/device/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageFault.h"
#include "platform/storage/StorageProblems.h"

#include <fmt/format.h>

#include <set>
#include <vector>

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
    : m_Folder(std::move(folder)), m_Durability(durability), m_Problems(problems) {
    for (const auto& [name, digest] : committed)
        Recover(name, digest);
    DropUnknownDrafts();
}

// A draft of a file that no commit has recorded was written before a commit point that it never reached.
void SaveFiles::DropUnknownDrafts() {
    std::error_code error;
    std::vector<fs::path> drafts;
    for (fs::recursive_directory_iterator entry(m_Folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.extension() != kDraftSuffix || !entry->is_regular_file(error))
            continue;
        const std::string name = path.lexically_relative(m_Folder).replace_extension().generic_string();
        if (!m_Committed.contains(name) && !m_Changes.contains(name))
            drafts.push_back(path);
    }
    for (const fs::path& draft : drafts) {
        if (fs::remove(draft, error); error)
            m_Problems.ReportWriteFailed(draft.lexically_relative(m_Folder).generic_string(), error.message(),
                                         FaultOfSystemError(error.value()));
    }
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
        // Until it is in its place, the draft is a change that the next commit takes again; the file there is not
        // the one committed.
        if (error)
            m_Changes[name] = *drafted;
    } else {
        // A deletion that the disk refuses now is taken again at the next commit.
        if (digest.empty()) {
            fs::remove(file, error);
            if (error)
                m_Changes[name] = std::nullopt;
        }
        // Killed before the commit point, or a draft left by a write that never became one.
        std::error_code draftError;
        fs::remove(draft, draftError);
        if (draftError)
            m_Problems.ReportWriteFailed(DraftOf(name).string(), draftError.message(),
                                         FaultOfSystemError(draftError.value()));
    }
    if (error)
        m_Problems.ReportWriteFailed(name, error.message(), FaultOfSystemError(error.value()));
    else
        m_Committed[name] = digest;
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
            m_Problems.ReportWriteFailed(name, error.message(), FaultOfSystemError(error.value()));
            m_Prepared.clear();
            return false;
        } else {
            m_Prepared.emplace(name, DigestOf(*bytes));
        }
    }
    // The drafts' names too must be on the disk before the commit point that names their digests.
    if (m_Durability == Durability::SurvivesPowerCut) {
        std::set<fs::path> folders;
        for (const auto& [name, digest] : m_Prepared) {
            if (!digest.empty())
                folders.insert(Path(name).parent_path());
        }
        std::ranges::for_each(folders, SyncFolder);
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
        // A step that failed here is taken again at the next commit, or at the next start; meanwhile reads see the
        // change, which stays waiting.
        if (error) {
            m_Problems.ReportWriteFailed(name, error.message(), FaultOfSystemError(error.value()));
            // Whatever stands there now is neither content, so that the next commit takes this one again even when
            // it has gone back to the older.
            m_Committed.erase(name);
            continue;
        }
        m_Committed[name] = digest;
        m_Problems.ReportWritten(name);
        m_Changes.erase(name);
        folders.insert(file.parent_path());
    }
    m_Prepared.clear();
    if (m_Durability == Durability::SurvivesPowerCut)
        std::ranges::for_each(folders, SyncFolder);
}

} // namespace plink
