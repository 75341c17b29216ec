#include "services/mail/MailObject.h"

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

// Reads a list straight from its text, a member at a time, since an inbox can be large enough for the whole document to
// cost a frame. It gives what reading the document would: one wrong member spoils the list, and whatever lies deeper
// than a member is passed over, unread.
class MailListReader : public nlohmann::json_sax<Json> {
public:
    std::optional<MailList> Take() {
        if (m_IsSpoilt || !m_IsList)
            return std::nullopt;
        return std::move(m_Mails);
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
        if (m_Depth != kMailDepth)
            return Spoil();
        m_Mails.emplace_back();
        ++m_Depth;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t /*elements*/) override {
        if (m_Skipped > 0 || m_Depth == kMemberDepth)
            return Skip();
        if (m_Depth != kListDepth)
            return Spoil();
        m_IsList = true;
        ++m_Depth;
        return true;
    }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return Spoil();
    }

private:
    static constexpr int kListDepth = 0;
    static constexpr int kMailDepth = 1;
    static constexpr int kMemberDepth = 2;

    bool Scalar(const Json& value) {
        if (m_Skipped > 0)
            return true;
        if (m_Depth != kMemberDepth)
            return Spoil();
        bool isSound = true;
        kMailMembers(m_Mails.back(), [&](const char* name, auto& member) {
            if (m_Key == name && !value.is_null())
                isSound = mail_json::ReadValue(value, member);
        });
        return isSound || Spoil();
    }
    // A member that holds an array or an object: wrong for every member that is read.
    bool Skip() {
        bool isRead = false;
        kMailMembers(m_Mails.back(), [&](const char* name, auto&) { isRead |= m_Key == name; });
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

    MailList m_Mails;
    std::string m_Key;
    int m_Depth = kListDepth;
    int m_Skipped = 0;
    bool m_IsList = false;
    bool m_IsSpoilt = false;
};

} // namespace

bool MailObject::HasSoundId() const {
    return IsSafeSegment(mailId);
}

std::optional<MailList> ReadMailList(const CloudRead& read) {
    if (read.IsFailed())
        return std::nullopt;
    MailList mails;
    if (Strings::Trim(read.text).empty())
        return mails;

    MailListReader reader;
    Json::sax_parse(read.text, &reader);
    return reader.Take();
}

std::string MailListToJson(std::span<const MailObject> mails) {
    Json entries = Json::array();
    for (const MailObject& mail : mails)
        entries.push_back(mail_json::Write(mail, kMailMembers));
    return JsonText(entries);
}

} // namespace plink
