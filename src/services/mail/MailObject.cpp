#include "services/mail/MailObject.h"

#include "foundation/Logging.h"
#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"
#include "services/mail/MailJson.h"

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

// Reads one mail straight from its text, a member at a time, since an inbox can be large enough for a whole document to
// cost a frame. Whatever lies deeper than a member is passed over, unread. The amount and the expiry must be there: a
// mail without them would pay nothing, or go as expired.
class MailReader : public nlohmann::json_sax<Json> {
public:
    std::optional<MailObject> Take() {
        if (m_IsSpoilt || !m_IsMail || !m_HasAmount || !m_HasExpiry)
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
        bool isSound = true;
        kMailMembers(m_Mail, [&](const char* name, auto& member) {
            if (m_Key == name && !value.is_null())
                isSound = mail_json::ReadValue(value, member);
        });
        m_HasAmount |= m_Key == "rewardAmount" && !value.is_null();
        m_HasExpiry |= m_Key == "expiryTimestamp" && !value.is_null();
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
    bool m_HasAmount = false;
    bool m_HasExpiry = false;
    bool m_IsSpoilt = false;
};

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// The entries of a JSON array, told apart by brackets and strings alone, so that an entry that is not JSON (a NaN, a
// number too large for a double) is still one entry, and the others can be read. None unless the text is one array
// whose brackets pair up.
std::optional<std::vector<std::string_view>> SplitEntries(std::string_view text) {
    const auto rest = std::ranges::find_if_not(text, IsBlank);
    if (rest == text.end() || *rest != '[')
        return std::nullopt;
    std::vector<std::string_view> entries;
    // The closing brackets that the current entry still owes.
    std::string owed;
    std::size_t entryStart = std::size_t(rest - text.begin()) + 1;
    bool isInString = false;
    for (std::size_t at = entryStart; at < text.size(); ++at) {
        const char character = text[at];
        if (isInString) {
            if (character == '\\')
                ++at;
            else if (character == '"')
                isInString = false;
            continue;
        }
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
            isInString = true;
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
    MailReader reader;
    Json::sax_parse(entry, &reader);
    return reader.Take();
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
    for (const std::string_view entry : *entries) {
        if (std::optional<MailObject> mail = ReadMail(entry))
            inbox.mails.push_back(std::move(*mail));
        else
            inbox.unreadable.emplace_back(entry);
    }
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
