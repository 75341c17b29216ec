/*
 * Fills, checks and hands on the form for one reward mail. Init puts the defaults in; after that,
 * a change to an input or to the reward type runs OnVerifyAllInput, which shows the first problem
 * FindProblem meets and enables Send just while there is none. Pressing Send checks again, copies
 * the inputs into a MailStruct and moves it into a new SendMailConfirmation panel, which does the
 * sending. OnEnable and OnDisable must stay in step, so that each handler added is also removed.
 */
#include "services/admin/SendMail.h"

#include "economy/rewards/RewardLimits.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Utf8.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/cloud/CloudNames.h"
#include "player_data/account/UserId.h"
#include "services/admin/AdminManager.h"
#include "services/admin/SendMailConfirmation.h"

#include <fmt/format.h>

namespace plink {

namespace {

constexpr std::size_t kLongestMessage = 60;
// In the order of MailStruct::kLanguages.
constexpr std::array kDefaultMessages{
    "Here's a reward for you.", "これがあなたへの報酬です",     "这是对你的奖励",
    "這是對你的獎勵",           "여기에 대한 보상이 있습니다.", "Ini hadiah untukmu."};

std::string Trimmed(const InputField& input) {
    return std::string(Strings::Trim(input.GetText()));
}

Picture LoadBuildingSprite(const std::string& name) {
    return Pictures::Find("UI/UIAssets/BuildingIcons/" + name);
}

Picture LoadTroopSprite(const std::string& name) {
    return Pictures::Find("UI/UIAssets/UnitIcons/" + name);
}

} // namespace

// Both OnEnable and OnDisable walk this list, so an input added here is subscribed and released
// alike. One left out would not trigger the check when it is edited.
std::vector<Handle<InputField>> SendMail::AllInputs() const {
    std::vector inputs{recipientInput, itemIDInput, amountInput, expiryInput};
    inputs.insert(inputs.end(), m_MessageInputs.begin(), m_MessageInputs.end());
    return inputs;
}

void SendMail::OnEnable() {
    closeButton->OnClicked.Add(this, &SendMail::OnCloseButtonClicked);
    sendButton->OnClicked.Add(this, &SendMail::OnSendButtonClicked);
    rewardTypeCombobox->OnValueChanged.Add(this, [this](int) { OnComboboxValueChanged(); });
    expiryInput->OnEndEdit.Add(this, [this](const std::string&) { OnExpiryEditEnded(); });
    for (const Handle<InputField>& input : AllInputs())
        input->OnValueChanged.Add(this, [this](const std::string&) { OnVerifyAllInput(); });
}

void SendMail::OnDisable() {
    closeButton->OnClicked.RemoveAll(this);
    sendButton->OnClicked.RemoveAll(this);
    rewardTypeCombobox->OnValueChanged.RemoveAll(this);
    expiryInput->OnEndEdit.RemoveAll(this);
    for (const Handle<InputField>& input : AllInputs())
        input->OnValueChanged.RemoveAll(this);
}

void SendMail::Init(std::string_view uid) {
    if (const std::string_view recipient = Strings::Trim(uid); !recipient.empty())
        recipientInput->SetText(recipient);
    // The toggle only displays the environment: it is locked on, and OnSendButtonClicked sets
    // DEVELOPMENT without reading it.
    envDev->SetOn(true);
    envDev->SetInteractable(false);
    amountInput->SetText("1");
    // Kept as a member as well as shown, because OnExpiryEditEnded falls back to it.
    calculatedExpiryDatetime = TimeUtility::ToDateText(
        TimeUtility::GetUnixTimeStampToDateTime(TimeUtility::GetCurrentUnixTimestamp() + SEVEN_DAYS));
    expiryInput->SetText(calculatedExpiryDatetime);
    for (std::size_t i = 0; i < m_MessageInputs.size(); ++i)
        m_MessageInputs[i]->SetText(kDefaultMessages[i]);
    // Runs last, so that the item row, the icon, the problem text and Send all match the contents
    // just filled in.
    OnComboboxValueChanged();
}

RewardTypeEnum SendMail::ChosenReward() const {
    return ParseEnum<RewardTypeEnum>(rewardTypeCombobox->SelectedOption()).value_or(RewardTypeEnum::NONE);
}

void SendMail::OnComboboxValueChanged() {
    m_ItemIDRow->SetActive(IsItemReward(ChosenReward()));
    OnVerifyAllInput();
}

// Only now, because a date passes through texts that are none while it is being typed.
void SendMail::OnExpiryEditEnded() {
    // Only a text that does not parse is replaced, and by the default from Init, not by the last
    // valid entry. A well-formed date in the past stays, and FindProblem reports it.
    if (MailStruct::ParseExpiry(expiryInput->GetText()))
        return;
    Logging::LogError("You have entered an invalid datetime! Reset to its original value");
    expiryInput->SetText(calculatedExpiryDatetime);
}

// --- Checking

void SendMail::OnVerifyAllInput() {
    const std::optional<std::string> problem = FindProblem();
    sendButton->SetInteractable(!problem);
    m_ProblemText->SetText(problem.value_or(""));
}

// Returns at the first failing test, so the order of the tests decides which message the operator
// sees. It also repaints the item icon through CheckItemID, which is why neither it nor IsAllPass
// is const.
std::optional<std::string> SendMail::FindProblem() {
    // First, so that the icon follows the id whatever else is wrong.
    const bool isItemKnown = CheckItemID();
    const bool needsItem = IsItemReward(ChosenReward());

    if (!IsUserIdShape(Trimmed(*recipientInput)))
        return Global_Localisation::GetText("ADMIN_MAIL_RECIPIENT_INVALID");
    // Text that is not a number becomes 0 and so fails the same test as a typed 0.
    const int amount = Strings::ParseInt(amountInput->GetText()).value_or(0);
    if (amount <= 0)
        return "The amount must be a whole number above 0.";
    // The cap holds for item rewards alone; other rewards have no upper limit here.
    if (needsItem && amount > kMostItemsInOneReward)
        return fmt::format("A mail holds at most {} items.", kMostItemsInOneReward);
    const std::optional<int> expiry = MailStruct::ParseExpiry(expiryInput->GetText());
    if (!expiry)
        return "The expiry must be month/day/year h:m:s, before 2038.";
    // An expiry equal to the current second already counts as past.
    if (*expiry <= TimeUtility::GetCurrentTimeStampInSeconds())
        return Global_Localisation::GetText("ADMIN_MAIL_EXPIRY_PAST");
    if (needsItem && !isItemKnown)
        return fmt::format("Enter the id of one of the {}.", Strings::ToLower(NameOf(ChosenReward())));
    for (std::size_t i = 0; i < m_MessageInputs.size(); ++i)
        if (!VerifyMessage(m_MessageInputs[i]->GetText()))
            return fmt::format("The {} message needs 1 to {} characters.", NameOf(MailStruct::kLanguages[i]),
                               kLongestMessage);
    return std::nullopt;
}

bool SendMail::VerifyMessage(std::string_view txt) {
    // Counts decoded characters, not bytes: 21 kana take 63 bytes in UTF-8 but count as 21. Spaces
    // at the ends count here too, so the trimmed text that goes into the mail can only be shorter.
    if (Utf8::Decode(txt).size() > kLongestMessage) {
        Logging::LogError("Message exceeded 60 chars!");
        return false;
    }
    return !Strings::Trim(txt).empty();
}

// An item is known by its having an icon.
bool SendMail::CheckItemID() {
    // Stays empty for a reward that is neither a building nor a troop, so the result is then
    // false. FindProblem heeds that result only when the reward needs an item.
    Picture icon;
    if (ChosenReward() == RewardTypeEnum::BUILDINGS)
        icon = LoadBuildingSprite(Trimmed(*itemIDInput));
    else if (ChosenReward() == RewardTypeEnum::TROOPS)
        icon = LoadTroopSprite(Trimmed(*itemIDInput));
    itemIcon->SetPicture(icon);
    itemIDInput->m_Label->SetColor(icon ? kit::kInk : kit::kBadInk);
    return bool(icon);
}

// --- Leaving

// As the game writes dates, however the operator typed it.
std::string SendMail::ExpiryText() const {
    const std::optional<int> expiry = MailStruct::ParseExpiry(expiryInput->GetText());
    return expiry ? TimeUtility::ToDateText(TimeUtility::GetUnixTimeStampToDateTime(*expiry)) : expiryInput->GetText();
}

void SendMail::OnSendButtonClicked() {
    // Checked again because time passes without an edit: an expiry that lay ahead at the last
    // change may be over by now. The check also refreshes the icon that is copied into the mail
    // below.
    if (!IsAllPass())
        return;
    MailStruct mail{.env = eHost::DEVELOPMENT,
                    .recipientId = Trimmed(*recipientInput),
                    .rewardType = ChosenReward(),
                    .technicalName = Trimmed(*itemIDInput),
                    .rewardAmount = Strings::ParseInt(amountInput->GetText()).value_or(0),
                    .expiryDatetime = ExpiryText(),
                    .itemSprite = itemIcon->GetPicture()};
    for (std::size_t i = 0; i < m_MessageInputs.size(); ++i)
        mail.message[i] = Trimmed(*m_MessageInputs[i]);

    // The mail is moved only once a panel exists. With none, the press has no further effect and
    // the form keeps its contents.
    if (auto* confirmation =
            AdminManager::Instance()->CreatePanel<SendMailConfirmation>(SendMailConfirmation::kName, *Owner().Parent()))
        confirmation->Init(std::move(mail));
}

void SendMail::OnCloseButtonClicked() {
    // Stops a second press from asking for another pop while the panel is still there.
    closeButton->SetInteractable(false);
    AdminManager::Instance()->PopPanel(kName);
}

} // namespace plink
