#include "services/mail/MailObject.h"

#include "engine/core/Utf8.h"
#include "foundation/Logging.h"
#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"
#include "services/mail/MailJson.h"

#include <array>
#include <charconv>

namespace plink {

namespace {

constexpr auto kMailMembers = [](auto& mail, auto visit) {
    visit("mailId", mail.mailId);
    visit("senderId", mail.senderId);
    visit("senderName", mail.senderName);
    visit("recipientId", mail.recipientId);
    visit("rewardType", mail.rewardType);
    visit("rewardTechnicalName", mail.rewardTechnicalName);
    visit("rewardAmount", mail.rewardAmount);
    visit("expiryTimestamp", mail.expiryTimestamp);
    visit("messageId", mail.messageId);
    visit("status", mail.status);
    visit("message", mail.message);
    visit("language", mail.language);
};

// What identifies a mail, what it pays, to whom, and whether it was paid. A mail must have each of them once, and not
// null: a default in the place of one would make it another mail, or pay it again.
constexpr std::array<std::string_view, 6> kGuardedMembers{"mailId",       "recipientId",     "rewardType",
                                                          "rewardAmount", "expiryTimestamp", "status"};
constexpr unsigned kEveryGuardedMember = (1u << kGuardedMembers.size()) - 1;

// The bit of a guarded member; none for any other.
unsigned GuardedBit(std::string_view key) {
    const auto found = std::ranges::find(kGuardedMembers, key);
    return found == kGuardedMembers.end() ? 0 : 1u << std::size_t(found - kGuardedMembers.begin());
}

// The texts that the player reads, and the only ones that a read repairs, or takes the last of when a mail has one
// twice. Any other member twice leaves the mail unread: which of two item ids it pays is anybody's guess.
constexpr std::array<std::string_view, 2> kReadTexts{"senderName", "message"};

bool IsReadText(std::string_view key) {
    return std::ranges::find(kReadTexts, key) != kReadTexts.end();
}

// Reads one mail straight from its text, a member at a time, since an inbox can be large enough for a whole document to
// cost a frame. Whatever lies deeper than a member is passed over, unread, and so is a member that is not a mail's.
class MailReader : public nlohmann::json_sax<Json> {
public:
    std::optional<MailObject> Take() {
        if (m_IsSpoilt || !m_IsMail || m_Guarded != kEveryGuardedMember)
            return std::nullopt;
        return std::move(m_Mail);
    }

    bool null() override { return Scalar(Json()); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Scalar(value); }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return Spoil(); }
    bool key(string_t& name) override {
        m_Key = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*members*/) override {
        if (m_Skipped > 0 || m_Depth == kMemberDepth)
            return Skip();
        m_IsMail = true;
        ++m_Depth;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t /*elements*/) override {
        if (m_Skipped > 0 || m_Depth == kMemberDepth)
            return Skip();
        return Spoil();
    }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return Spoil();
    }

private:
    static constexpr int kMemberDepth = 1;

    bool Scalar(const Json& value) {
        if (m_Skipped > 0)
            return true;
        if (m_Depth != kMemberDepth)
            return Spoil();
        if (const unsigned guarded = GuardedBit(m_Key); guarded != 0) {
            if (value.is_null())
                return Spoil();
            m_Guarded |= guarded;
        }
        bool isSound = true;
        unsigned bit = 1;
        kMailMembers(m_Mail, [&](const char* name, auto& member) {
            if (m_Key == name) {
                isSound = IsReadText(m_Key) || (m_Seen & bit) == 0;
                m_Seen |= bit;
                if (isSound && !value.is_null())
                    isSound = mail_json::ReadValue(value, member);
            }
            bit <<= 1;
        });
        return isSound || Spoil();
    }
    // A member that holds an array or an object: wrong for every member that is read.
    bool Skip() {
        bool isRead = false;
        kMailMembers(m_Mail, [&](const char* name, auto&) { isRead |= m_Key == name; });
        if (isRead && m_Skipped == 0)
            return Spoil();
        ++m_Skipped;
        return true;
    }
    bool Leave() {
        if (m_Skipped > 0)
            --m_Skipped;
        else
            --m_Depth;
        return true;
    }
    bool Spoil() {
        m_IsSpoilt = true;
        return false;
    }

    MailObject m_Mail;
    std::string m_Key;
    int m_Depth = 0;
    int m_Skipped = 0;
    bool m_IsMail = false;
    // A bit for each member met, in the stored order.
    unsigned m_Seen = 0;
    // A bit for each guarded member read.
    unsigned m_Guarded = 0;
    bool m_IsSpoilt = false;
};

constexpr std::size_t kMemberCount = 12;

// The keys of the members, in the stored order.
const std::array<std::string_view, kMemberCount> kMemberNames = [] {
    std::array<std::string_view, kMemberCount> names;
    std::size_t index = 0;
    MailObject mail;
    kMailMembers(mail, [&](const char* name, auto&) { names.at(index++) = name; });
    return names;
}();

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t before = text.size();
        if (Utf8::TakeFirst(text) == Utf8::kReplacement && before - text.size() == 1)
            return false;
    }
    return true;
}

// Reads a mail in the form that the game and the console write: no blanks, each member one of the mail's and there
// once, holding null, a whole number or a text in UTF-8 without escapes. It reads in one pass at a fraction of what the
// general reader costs, which a large inbox feels in the frame that reads it. Any other entry, even a sound one, gives
// none and goes to the general reader: everything read here reads the same there.
class PlainMailReader {
public:
    explicit PlainMailReader(std::string_view entry) : m_Rest(entry) {}

    std::optional<MailObject> Read() {
        if (!Take('{'))
            return std::nullopt;
        do {
            const std::optional<std::string_view> key = TakeText();
            if (!key || !Take(':') || !TakeMember(*key))
                return std::nullopt;
        } while (Take(','));
        const bool isWhole = Take('}') && m_Rest.empty() && m_Guarded == kEveryGuardedMember;
        return isWhole ? std::optional(std::move(m_Mail)) : std::nullopt;
    }

private:
    // So many digits always fit a long long.
    static constexpr std::size_t kMostDigits = 18;

    bool Take(char character) {
        const bool isThere = m_Rest.starts_with(character);
        if (isThere)
            m_Rest.remove_prefix(1);
        return isThere;
    }

    std::optional<std::string_view> TakeText() {
        if (!Take('"'))
            return std::nullopt;
        const std::size_t end = m_Rest.find('"');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view text = m_Rest.substr(0, end);
        bool isAscii = true;
        for (const char character : text) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte == '\\' || byte < 0x20)
                return std::nullopt;
            isAscii = isAscii && byte < 0x80;
        }
        if (!isAscii && !IsUtf8(text))
            return std::nullopt;
        m_Rest.remove_prefix(end + 1);
        return text;
    }

    // Only as JSON writes a whole number: no plus, no leading zero, no point, no exponent.
    std::optional<long long> TakeWholeNumber() {
        const std::size_t first = m_Rest.starts_with('-') ? 1 : 0;
        std::size_t end = first;
        while (end < m_Rest.size() && m_Rest[end] >= '0' && m_Rest[end] <= '9')
            ++end;
        const std::size_t digits = end - first;
        const bool endsHere = end == m_Rest.size() || m_Rest[end] == ',' || m_Rest[end] == '}';
        if (digits == 0 || digits > kMostDigits || (digits > 1 && m_Rest[first] == '0') || !endsHere)
            return std::nullopt;
        long long number = 0;
        std::from_chars(m_Rest.data(), m_Rest.data() + end, number);
        m_Rest.remove_prefix(end);
        return number;
    }

    bool TakeMember(std::string_view key) {
        const auto index = std::size_t(std::ranges::find(kMemberNames, key) - kMemberNames.begin());
        const unsigned bit = 1u << index;
        if (index == kMemberCount || (m_Seen & bit) != 0)
            return false;
        m_Seen |= bit;
        // A null keeps the default, and counts as absent.
        if (m_Rest.starts_with("null")) {
            m_Rest.remove_prefix(std::string_view("null").size());
            return true;
        }
        std::size_t visited = 0;
        bool isRead = false;
        kMailMembers(m_Mail, [&](const char* /*name*/, auto& member) {
            if (visited++ != index)
                return;
            if (m_Rest.starts_with('"')) {
                const std::optional<std::string_view> text = TakeText();
                isRead = text && mail_json::ReadValue(*text, member);
            } else {
                const std::optional<long long> number = TakeWholeNumber();
                isRead = number && mail_json::ReadValue(*number, member);
            }
        });
        m_Guarded |= isRead ? GuardedBit(key) : 0;
        return isRead;
    }

    std::string_view m_Rest;
    MailObject m_Mail;
    // A bit for each member read, in the stored order.
    unsigned m_Seen = 0;
    // A bit for each guarded member that is not null.
    unsigned m_Guarded = 0;
};

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// The entries of a JSON array, told apart by brackets and strings alone, so that an entry that is not JSON (a NaN, a
// number too large for a double) is still one entry, and the others can be read. None unless the text is one array
// whose brackets pair up.
std::optional<std::vector<std::string_view>> SplitEntries(std::string_view text) {
    // What a text editor may put first, which is no part of the list.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const auto rest = std::ranges::find_if_not(text, IsBlank);
    if (rest == text.end() || *rest != '[')
        return std::nullopt;
    std::vector<std::string_view> entries;
    // The closing brackets that the current entry still owes.
    std::string owed;
    std::size_t entryStart = std::size_t(rest - text.begin()) + 1;
    for (std::size_t at = entryStart; at < text.size(); ++at) {
        const char character = text[at];
        const bool endsEntry = owed.empty() && (character == ',' || character == ']');
        if (endsEntry) {
            const std::string_view entry = Strings::Trim(text.substr(entryStart, at - entryStart));
            const bool isEmptyList = character == ']' && entries.empty() && entry.empty();
            if (entry.empty() && !isEmptyList)
                return std::nullopt;
            if (!entry.empty())
                entries.push_back(entry);
            entryStart = at + 1;
            if (character == ']') {
                const bool isTheEnd = std::ranges::all_of(text.substr(at + 1), IsBlank);
                return isTheEnd ? std::optional(std::move(entries)) : std::nullopt;
            }
        } else if (character == '"') {
            at = mail_json::StringEnd(text, at + 1);
            if (at == std::string_view::npos)
                return std::nullopt;
        } else if (character == '[' || character == '{') {
            owed.push_back(character == '[' ? ']' : '}');
        } else if (character == ']' || character == '}') {
            if (owed.empty() || owed.back() != character)
                return std::nullopt;
            owed.pop_back();
        }
    }
    return std::nullopt;
}

std::optional<MailObject> ReadMail(std::string_view entry) {
    if (std::optional<MailObject> mail = PlainMailReader(entry).Read())
        return mail;
    MailReader reader;
    Json::sax_parse(entry, &reader);
    return reader.Take();
}

// A mail whose texts are not UTF-8 reads with their bytes replaced, so that it still shows and pays. Such bytes
// anywhere else leave it unread.
std::optional<MailObject> ReadMailReplacing(std::string_view entry) {
    const std::optional<std::string> replaced = mail_json::WithCharactersReplaced(entry, kReadTexts);
    return replaced ? ReadMail(*replaced) : std::nullopt;
}

} // namespace

bool MailObject::HasSoundId() const {
    return IsSafeSegment(mailId);
}

std::optional<MailInbox> ReadMailInbox(const CloudRead& read) {
    if (read.IsFailed())
        return std::nullopt;
    MailInbox inbox;
    if (Strings::Trim(read.text).empty())
        return inbox;

    const std::optional<std::vector<std::string_view>> entries = SplitEntries(read.text);
    if (!entries)
        return std::nullopt;
    inbox.mails.reserve(entries->size());
    int replaced = 0;
    for (const std::string_view entry : *entries) {
        std::optional<MailObject> mail = ReadMail(entry);
        if (!mail && (mail = ReadMailReplacing(entry)))
            ++replaced;
        if (mail)
            inbox.mails.push_back(std::move(*mail));
        else
            inbox.unreadable.emplace_back(entry);
    }
    if (replaced > 0)
        Logging::LogWarning(Strings::Format(
            "[MailObject] {0} of {1} mails have text that is not UTF-8; it shows with replacement characters.",
            replaced, entries->size()));
    if (!inbox.unreadable.empty())
        Logging::LogWarning(Strings::Format("[MailObject] {0} of {1} mails cannot be read; they are left in the list.",
                                            inbox.unreadable.size(), entries->size()));
    return inbox;
}

std::optional<MailList> ReadMailList(const CloudRead& read) {
    std::optional<MailInbox> inbox = ReadMailInbox(read);
    return inbox ? std::optional(std::move(inbox->mails)) : std::nullopt;
}

std::string MailListToJson(std::span<const MailObject> mails, std::span<const std::string> unreadable) {
    std::string text = "[";
    for (const MailObject& mail : mails) {
        if (text.size() > 1)
            text += ',';
        text += JsonText(mail_json::Write(mail, kMailMembers));
    }
    for (const std::string& entry : unreadable) {
        if (text.size() > 1)
            text += ',';
        text += entry;
    }
    return text + "]";
}

} // namespace plink
