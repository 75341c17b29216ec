#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace plink {

class Button;
class Image;
class InputField;
class SheetTexts;

// Asks for a profile name, and shows the picture that belongs to it while it is typed.
class SignInSheet : public Component {
public:
    // Gets the name, or nothing when the player cancels.
    using Finish = Callback<std::optional<std::string>>;

    static void Build(SceneObject& root, const SheetTexts& texts, const std::string& suggestedName, Finish finish);

    explicit SignInSheet(Finish finish) : m_Finish(std::move(finish)) {}

private:
    void OnStart() override;

    std::string TypedName() const;
    void Refresh();

    Finish m_Finish;
    Handle<Image> m_Portrait;
    Handle<InputField> m_Name;
    Handle<Button> m_Confirm;
};

} // namespace plink
