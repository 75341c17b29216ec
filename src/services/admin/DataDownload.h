#pragma once

#include "engine/scene/Component.h"
#include "player_data/cloud/eHost.h"

#include <filesystem>
#include <set>

namespace plink {

class Button;
class ScrollView;
class Text;
struct CloudRead;

// Copies players' cloud user files to the operator's machine. It has a button for each list of user ids, in pages; a
// press downloads that list's users one after the other, and the latest lines are shown as they arrive. Until that
// ends, the panel ignores every press.
class DataDownload : public Component {
public:
    static constexpr const char* kName = "DataDownload";
    static constexpr int maxItem = 48;
    static void Build(SceneObject& root);

    void Init(eHost env);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPrevButtonClicked() { TurnPage(-1); }
    void OnNextButtonClicked() { TurnPage(1); }
    void TurnPage(int pages);
    void CheckPage();
    void InitIdButton();
    int FileIndexOf(int slot) const { return maxItem * (currentPage - 1) + slot; }
    void OnCloseButtonClicked();

    void OnIDButtonClicked(int index);
    void DownloadNext();
    void SaveUserLine(const CloudRead& read);
    void ShowUserLine(const std::string& uid, std::string_view line);

    Handle<Text> m_TitleText, m_StatusText;
    Handle<Button> closeButton, prevButton, nextButton;
    Handle<SceneObject> pageParent;
    Handle<Text> pageNumber;
    // Its icon marks a list as downloaded.
    std::array<Handle<Button>, maxItem> idButtonList;
    Handle<ScrollView> m_UserLines;

    eHost chosenEnv = eHost::DEVELOPMENT;
    std::vector<std::filesystem::path> fileArray;
    std::set<int> downloadedFileIndex;
    int currentPage = 1;
    int maxPage = 1;

    // The running download: its folder, its users, the position of the next, and how many have been saved.
    bool isDisableButton = false;
    std::filesystem::path source;
    std::vector<std::string> uidList;
    std::size_t loop = 0;
    int m_TotalSaved = 0;
};

} // namespace plink
