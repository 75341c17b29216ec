#include "platform/storage/SaveFiles.h"

#include "platform/storage/Files.h"
#include "platform/storage/StorageProblems.h"

namespace plink {

SaveFiles::SaveFiles(std::filesystem::path folder, Durability durability, StorageProblems& problems)
    : m_Folder(std::move(folder)), m_Durability(durability), m_Problems(problems) {}

std::optional<std::string> SaveFiles::Read(const std::string& name) {
    if (const auto waiting = m_Waiting.find(name); waiting != m_Waiting.end())
        return waiting->second;
    std::optional<std::string> bytes = ReadWholeFile(m_Folder / name);
    if (std::error_code ignored; !bytes && std::filesystem::exists(m_Folder / name, ignored))
        SetAside(name);
    return bytes;
}

bool SaveFiles::Write(const std::string& name, std::string bytes) {
    if (Store(name, bytes)) {
        m_Waiting.erase(name);
        return true;
    }
    m_Waiting[name] = std::move(bytes);
    return false;
}

void SaveFiles::Delete(const std::string& name) {
    m_Waiting.erase(name);
    std::error_code error;
    std::filesystem::remove(m_Folder / name, error);
    if (error)
        m_Problems.ReportWriteFailed(name, error.message());
}

void SaveFiles::SetAside(const std::string& name) {
    const std::optional<std::filesystem::path> aside = MoveAside(m_Folder / name);
    m_Problems.ReportDamaged(name, aside ? "it is kept as " + aside->filename().string() : "it cannot be moved aside");
}

bool SaveFiles::Flush() {
    std::erase_if(m_Waiting, [this](const auto& file) { return Store(file.first, file.second); });
    return m_Waiting.empty();
}

bool SaveFiles::Store(const std::string& name, const std::string& bytes) {
    const std::error_code error = ReplaceFile(m_Folder / name, bytes, m_Durability);
    if (error)
        m_Problems.ReportWriteFailed(name, error.message());
    else
        m_Problems.ReportWritten(name);
    return !error;
}

} // namespace plink
