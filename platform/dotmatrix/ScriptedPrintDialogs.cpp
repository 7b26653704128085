/*
 * Plays back queued answers in the order they were given, with separate queues for set-up and
 * preview. Each call is recorded before an answer is looked up, so a dialog that throws still
 * shows in the counts.
 */
#include "platform/dotmatrix/ScriptedPrintDialogs.h"

#include <stdexcept>

namespace platform::dotmatrix {

void ScriptedPrintDialogs::AnswerSetup(bool confirm, std::optional<PrintOptions> chosen)
{
    setupAnswers_.push_back({confirm, std::move(chosen)});
}

void ScriptedPrintDialogs::AnswerPreview(bool print) { previewAnswers_.push_back(print); }

bool ScriptedPrintDialogs::Setup(const QString& caption, PrintOptions& options)
{
    ++setupCount_;
    lastCaption_ = caption;
    if (setupAnswers_.empty())
        throw std::logic_error("printer set-up shown without a scripted answer");
    const SetupAnswer answer = setupAnswers_.front();
    setupAnswers_.pop_front();
    // Options change only on a confirmed answer that carries some; a plain confirmation keeps the
    // caller's values.
    if (answer.confirm && answer.chosen)
        options = *answer.chosen;
    return answer.confirm;
}

bool ScriptedPrintDialogs::Preview(const QStringList& pages)
{
    previews_.push_back(pages);
    if (previewAnswers_.empty())
        throw std::logic_error("print preview shown without a scripted answer");
    const bool print = previewAnswers_.front();
    previewAnswers_.pop_front();
    return print;
}

}  // namespace platform::dotmatrix
