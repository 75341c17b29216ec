#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Widget;

// The frame of a sheet that asks something: a titled panel over the darkened game. Its close button and the back key
// both cancel.
class DialogSheet : public Component {
public:
    // Gives the panel's body, a column.
    static Widget& Build(SceneObject& root, const std::string& title, Callback<> cancel);

    explicit DialogSheet(Callback<> cancel) : m_Cancel(std::move(cancel)) {}

private:
    void OnFrame() override;

    Callback<> m_Cancel;
};

} // namespace plink
