#pragma once

#include "engine/scene/Component.h"
#include "platform/cloud/CloudAnswers.h"
#include "player_data/cloud/eHost.h"

namespace plink {

struct MailObject;
struct MailStruct;

// The console's own client of the object store, for either environment: it reads and writes texts, lists folders a page
// at a time, and sends mails. Answers arrive in a later frame.
class Bucket : public Component {
public:
    using ProcessUploadData = Callback<bool>;
    // Only "missing" means that there is nothing; after "failed" the object may well exist.
    using ProcessDownloadData = Callback<const CloudRead&>;
    // Each entry is "folder/name/". A failure is logged, and gives an empty page.
    using ProcessListObject = Callback<const std::vector<std::string>&>;

    void UploadObject(eHost env, const std::string& filename, std::string content, ProcessUploadData action = {});
    void GetObject(eHost env, const std::string& filename, ProcessDownloadData processAction);

    // The first page of the folder's sub-folders.
    void GetObjectListByLimit(eHost env, const std::string& folder, int maxNumber, ProcessListObject action);
    // The page from the sub-folder named by the marker on, which comes back itself.
    void GetObjectListByMarkerAndLimit(eHost env, const std::string& folder, const std::string& marker, int maxNumber,
                                       ProcessListObject action);

    // Stores the mail's texts, then puts it at the head of the recipient's list and drops the mails that are over. A
    // list that cannot be read is left alone, and the mail fails.
    void SendSingleMail(const MailStruct& mail, ProcessUploadData action);
    void UploadMail(const std::string& uid, std::string content, eHost env, ProcessUploadData action);
    void UploadMailLocalisation(const std::string& messageId, std::string content, eHost env, ProcessUploadData action);

    static std::string GetRandomSingleMailId() { return RandomMailId('S'); }
    static std::string GetRandomMassMailId() { return RandomMailId('M'); }

private:
    static std::string RandomMailId(char kind);
    void AddToMailList(eHost env, const MailObject& mail, ProcessUploadData action);
};

} // namespace plink
