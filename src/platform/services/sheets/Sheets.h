#pragma once

#include "platform/requests/Requests.h"
#include "platform/services/SheetTexts.h"

namespace plink {

class SceneObject;

// Puts the services' sheets over the game, one at a time, as a phone switches to another app: the game is paused once
// the frame that asked has ended, and is resumed before it gets the sheet's result.
class Sheets : public Object {
public:
    // Fills the sheet's empty root. The sheet ends at its first call of `finish`.
    template <class Result>
    using Builder = std::function<void(SceneObject& root, Callback<Result> finish)>;

    explicit Sheets(Requests& requests) : m_Requests(requests) {}

    // From Present until the sheet has gone.
    bool IsBusy() const { return m_Build || m_Root; }

    // While another sheet is showing, answers `whenBusy` instead.
    template <class Result>
    void Present(Builder<Result> build, Callback<Result> reply, Result whenBusy) {
        if (IsBusy())
            return Decline(std::move(reply), std::move(whenBusy));
        const Callback<Result> finish(this, [this, reply = std::move(reply)](Result result) {
            if (!m_Answer)
                m_Answer = [reply, result] { reply(result); };
        });
        m_Build = [build = std::move(build), finish](SceneObject& root) { build(root, finish); };
    }

    // Answers in the next frame without showing anything.
    template <class Result>
    void Decline(Callback<Result> reply, Result result) {
        m_Requests.Deliver(std::move(reply), std::move(result));
    }

    // While a test has scripted results, takes the first and gives a sheet that shows nothing and ends with it.
    template <class Result>
    static Builder<Result> ScriptedOr(std::deque<Result>& script, Builder<Result> build) {
        if (script.empty())
            return build;
        const Result result = script.front();
        script.pop_front();
        return [result](SceneObject&, Callback<Result> finish) { finish(result); };
    }

    // At the end of each frame.
    void Update();
    SheetTexts& Texts() { return m_Texts; }

private:
    Requests& m_Requests;
    SheetTexts m_Texts;
    std::function<void(SceneObject&)> m_Build;
    Handle<SceneObject> m_Root;
    std::function<void()> m_Answer;
};

} // namespace plink
