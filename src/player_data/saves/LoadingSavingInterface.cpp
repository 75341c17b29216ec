#include "player_data/saves/LoadingSavingInterface.h"

#include "platform/Platform.h"
#include "platform/device/Crypto.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFiles.h"

#include <cereal/archives/portable_binary.hpp>

#include <cmath>
#include <sstream>

namespace plink {

namespace {

struct ItemFile {
    // The preferences remember that there was a file, so that a missing one is not taken for a player without items.
    enum class State { Absent, Saved, Lost };

    const char* path;
    // Opens the file, so that one file is never taken for the other.
    const char* typeName;
    const char* stateKey;

    State GetState() const { return State{Platform::Preferences().GetInt(stateKey)}; }
    void SetState(State state) const { Platform::Preferences().SetInt(stateKey, static_cast<int>(state)); }
};
constexpr ItemFile kBuildingFile{"Data/building.dat", "UserBuildingsData", "local_ItemFile_BUILDINGS"};
constexpr ItemFile kTroopFile{"Data/troop.dat", "UserTroopsData", "local_ItemFile_TROOPS"};
constexpr std::array kItemFiles{&kBuildingFile, &kTroopFile};

// Opens the files that name their account; older ones open with the record's type name.
constexpr const char* kSignature = "PlinkItems";
constexpr const char* kOfAnotherAccount = "other-account";

// Null for a kind that is kept in the preferences alone.
const ItemFile* FileOf(SaveFileType kind) {
    if (kind == SaveFileType::BUILDINGS)
        return &kBuildingFile;
    return kind == SaveFileType::TROOPS ? &kTroopFile : nullptr;
}

// The fields of each record, in the file's order, for a Writer or a Reader.

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

void Fields(auto& archive, Is<BuildingCreatedData> auto& building) {
    archive(building.m_Placed, building.m_TechName, building.m_PosX, building.m_PosY, building.m_PosZ, building.m_Angle,
            building.m_Index);
}
void Fields(auto& archive, Is<BuildingQuantityData> auto& owned) {
    archive(owned.m_TechName, owned.m_QuantityOwned);
}
void Fields(auto& archive, Is<UserBuildingsData> auto& buildings) {
    archive(buildings.m_AllCreatedBuildingData, buildings.m_AllOwnedBuildings);
}
void Fields(auto& archive, Is<TroopCreatedData> auto& troop) {
    archive(troop.m_Placed, troop.m_TechName, troop.m_Index);
}
void Fields(auto& archive, Is<TroopQuantityData> auto& owned) {
    archive(owned.m_TechName, owned.m_QuantityOwned);
}
void Fields(auto& archive, Is<UserTroopsData> auto& troops) {
    archive(troops.m_AllCreatedTroopData, troops.m_AllOwnedTroops);
}

class Writer {
public:
    void operator()(const auto&... values) { (Write(values), ...); }
    std::string Bytes() const { return m_Stream.str(); }

private:
    void Write(int value) { m_Archive(std::int32_t{value}); }
    void Write(bool value) { m_Archive(std::uint8_t{value}); }
    // The reader refuses anything else, and one lost coordinate must not cost the whole file.
    void Write(float value) { m_Archive(std::isfinite(value) ? value : 0.0f); }
    void Write(const std::string& text) {
        m_Archive(static_cast<std::uint32_t>(text.size()), cereal::binary_data(text.data(), text.size()));
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        m_Archive(static_cast<std::uint32_t>(list.size()));
        for (const T& element : list)
            Write(element);
    }
    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        Write(*record);
    }
    void Write(const auto& record) { Fields(*this, record); }

    std::ostringstream m_Stream;
    cereal::PortableBinaryOutputArchive m_Archive{m_Stream};
};

// Throws cereal::Exception at whatever a Writer cannot have written. It never takes a length on trust, so the memory
// that it uses is bounded by the size of the file.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_Stream(bytes), m_Size(bytes.size()) {}

    void operator()(auto&... values) { (Read(values), ...); }
    bool IsAtEnd() { return BytesLeft() == 0; }

private:
    static void Require(bool condition) {
        if (!condition)
            throw cereal::Exception("not an item file");
    }
    std::size_t BytesLeft() { return m_Size - static_cast<std::size_t>(m_Stream.tellg()); }
    std::uint32_t ReadLength() {
        std::uint32_t length = 0;
        m_Archive(length);
        Require(length <= BytesLeft());
        return length;
    }

    void Read(int& value) { m_Archive(value); }
    void Read(bool& value) {
        std::uint8_t flag = 0;
        m_Archive(flag);
        Require(flag <= 1);
        value = flag == 1;
    }
    void Read(float& value) {
        m_Archive(value);
        Require(std::isfinite(value));
    }
    void Read(std::string& text) {
        text.resize(ReadLength());
        m_Archive(cereal::binary_data(text.data(), text.size()));
    }
    template <class T>
    void Read(std::vector<T>& list) {
        for (std::uint32_t left = ReadLength(); left > 0; --left)
            Read(list.emplace_back());
    }
    template <class T>
    void Read(std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(*record);
    }
    void Read(auto& record) { Fields(*this, record); }

    std::istringstream m_Stream;
    std::size_t m_Size;
    cereal::PortableBinaryInputArchive m_Archive{m_Stream};
};

template <class Record>
std::optional<Record> Decode(const std::string& bytes, const ItemFile& file) {
    try {
        Reader reader(bytes);
        std::string typeName;
        Record record;
        reader(typeName, record);
        if (typeName == file.typeName && reader.IsAtEnd())
            return record;
        return std::nullopt;
    } catch (const cereal::Exception&) {
        return std::nullopt;
    }
}

std::string Checksum(std::string_view account, std::string_view record) {
    return Crypto::ToHex(Crypto::Sha256(std::string(account) + '\n' + std::string(record)));
}

// The record's bytes, and the account for a file that names one.
struct Opened {
    std::string record;
    std::optional<std::string> account;
};

// Nothing when the checksum fails. A file without the signature is taken for an older one, which the decoding of its
// record then judges.
std::optional<Opened> Open(const std::string& bytes) {
    try {
        Reader reader(bytes);
        std::string signature;
        reader(signature);
        if (signature != kSignature)
            return Opened{bytes, std::nullopt};
        Opened opened;
        std::string checksum;
        reader(opened.account.emplace(), checksum, opened.record);
        if (!reader.IsAtEnd() || checksum != Checksum(*opened.account, opened.record))
            return std::nullopt;
        return opened;
    } catch (const cereal::Exception&) {
        return Opened{bytes, std::nullopt};
    }
}

void Save(const ItemFile& file, const auto& record, std::string_view account) {
    Writer bytes;
    bytes(std::string(file.typeName), record);
    const std::string recordBytes = bytes.Bytes();
    Writer signedFile;
    signedFile(std::string(kSignature), std::string(account), Checksum(account, recordBytes), recordBytes);
    // A write that the disk refuses is reported and repeated by the platform.
    Platform::Files().Write(file.path, signedFile.Bytes());
    if (file.GetState() == ItemFile::State::Absent)
        file.SetState(ItemFile::State::Saved);
}

template <class Record>
std::optional<Record> Load(const ItemFile& file, std::string_view account) {
    const std::optional<std::string> bytes = Platform::Files().Read(file.path);
    const std::optional<Opened> opened = bytes ? Open(*bytes) : std::nullopt;
    std::optional<Record> record;
    if (opened && opened->account && *opened->account != account) {
        Platform::Files().SetAside(file.path, kOfAnotherAccount);
    } else {
        record = opened ? Decode<Record>(opened->record, file) : std::nullopt;
        if (bytes && !record)
            Platform::Files().SetAside(file.path);
        else if (record && !opened->account)
            Save(file, *record, account);
    }
    // The cloud may still have the account's own.
    if (!record && file.GetState() == ItemFile::State::Saved)
        file.SetState(ItemFile::State::Lost);
    return record;
}

void Delete(const ItemFile& file) {
    Platform::Files().Delete(file.path);
    Platform::Preferences().DeleteKey(file.stateKey);
}

} // namespace

std::optional<UserBuildingsData> LoadingSavingInterface::LoadBuildingData(std::string_view account) {
    return Load<UserBuildingsData>(kBuildingFile, account);
}

void LoadingSavingInterface::SaveBuildingData(const UserBuildingsData& buildingData, std::string_view account) {
    Save(kBuildingFile, buildingData, account);
}

void LoadingSavingInterface::DeleteBuildingData() {
    Delete(kBuildingFile);
}

std::optional<UserTroopsData> LoadingSavingInterface::LoadTroopData(std::string_view account) {
    return Load<UserTroopsData>(kTroopFile, account);
}

void LoadingSavingInterface::SaveTroopData(const UserTroopsData& troopData, std::string_view account) {
    Save(kTroopFile, troopData, account);
}

void LoadingSavingInterface::DeleteTroopData() {
    Delete(kTroopFile);
}

void LoadingSavingInterface::SetAsideLeftovers() {
    for (const ItemFile* file : kItemFiles) {
        if (Platform::Files().Read(file->path))
            Platform::Files().SetAside(file->path, kOfAnotherAccount);
    }
}

bool LoadingSavingInterface::IsLost(SaveFileType kind) {
    const ItemFile* file = FileOf(kind);
    return file && file->GetState() == ItemFile::State::Lost;
}

void LoadingSavingInterface::ForgetLoss(SaveFileType kind) {
    if (IsLost(kind))
        FileOf(kind)->SetState(ItemFile::State::Saved);
}

} // namespace plink
